// What Vistrok's configuration changes in the page document: its
// three-generation pedigree cells keep at most kPedigreeTextMaxRn2 bytes, it
// has no five-generation pedigree, and it draws the item kinds up to the
// grid only (a five-generation block in a document is skipped).
#pragma once

#include <string_view>

#include "viewer/engine/page/page_canvas.h"
#include "viewer/engine/page/page_doc.h"

namespace ruv::rn2 {

// The last item kind Vistrok draws.
inline constexpr PageItemKind kLastDrawnKind = PageItemKind::kGrid;

// RenderPageDoc (page_render.h) with the kinds Vistrok draws. Its windows
// draw their pages through this.
void RenderPage(PageCanvas& canvas, const PageRect& area, PagePoint scroll, bool use_background,
                const PageDoc* doc);

// The three-generation pedigree page of a ruv_ket.rn2 record (839 bytes, the
// RN3 layout) with Vistrok's cell limit; nullptr for an empty record.
PageDocPtr BuildPedPage(std::string_view record);

}  // namespace ruv::rn2
