// Where a picture of the notice comes from. The src attribute names a local
// file (plain, or "file:" with "|" for ":"), with "%app%" for the program's
// folder and one environment variable in "%" signs, or a bitmap resource of
// the program with the scheme "res". Any other scheme (a web address) names
// no file, and the picture keeps its empty box.
#pragma once

#include <functional>
#include <optional>

#include "downloader/notice/core/text.h"

namespace notice {

struct PicturePath {
  Text scheme;  // the text before the first ":", empty when none
  Text path;    // the file path, or for "res" the resource name
};

using EnvironmentLookup = std::function<std::optional<Text>(TextView name)>;

// `program_folder` ends in a separator. Only the first "%name%" is looked up;
// every occurrence of it (case ignored) is replaced, by nothing when unset.
PicturePath ResolvePicturePath(TextView src, TextView program_folder,
                               const EnvironmentLookup& environment);

}  // namespace notice
