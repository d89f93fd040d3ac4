// Vistrok's drawing and pedigree page.
#include "viewer/second/rn2_page_document.h"

#include "viewer/engine/page/page_render.h"
#include "viewer/engine/pages/pedigree/pedigree_page.h"

namespace ruv::rn2 {

// Passing kLastDrawnKind leaves every item kind after the grid undrawn.
void RenderPage(PageCanvas& canvas, const PageRect& area, PagePoint scroll, bool use_background,
                const PageDoc* doc) {
  ruv::RenderPageDoc(canvas, area, scroll, use_background, doc, kLastDrawnKind);
}

// The shared pedigree builder, with only the per-cell text limit changed.
PageDocPtr BuildPedPage(std::string_view record) {
  return BuildPedPageWithCellLimit(record, kPedigreeTextMaxRn2);
}

}  // namespace ruv::rn2
