// The notice renderer under fuzzing: the bytes are a CP932 notice, parsed,
// laid out with the fixed-width measurer, swept over with the mouse
// (following links into cells), and painted when a painter is given.
#pragma once

#include <functional>

#include "downloader/notice/core/mini_html.h"
#include "tools/fuzz/fuzz_targets.h"

namespace ruv::fuzz {

// Draws what the renderer laid out; the Qt programs pass one.
using NoticePainter = std::function<void(const notice::TMhMiniHtml2&)>;

// Paints after the layout and again after the mouse sweep, which changes
// what links and hover show.
void RunNoticeInput(FuzzInput input, const NoticePainter& paint = {});

}  // namespace ruv::fuzz
