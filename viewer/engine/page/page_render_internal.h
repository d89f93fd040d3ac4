// What the item drawers of page_render.cc, page_render_table.cc and
// page_render_pedigree.cc share. Not for other code.
#pragma once

#include "viewer/engine/page/page_canvas.h"
#include "viewer/engine/page/page_doc.h"

namespace ruv::render {

// One document being drawn: where, at which scroll offset, and the painted
// area in document coordinates.
struct DrawContext {
  PageCanvas& canvas;
  const PageDoc& doc;
  PagePoint scroll;
  PageRect clip;
  // Items of a later kind are not drawn.
  PageItemKind last_kind = PageItemKind::kPedigree5;

  PageRect ToDevice(const PageRect& r) const { return r.Offset(-scroll.x, -scroll.y); }
  bool Shows(const PageRect& r) const;  // RectInClip against this context's clip
};

void DrawTableItem(const DrawContext& ctx, const PageTable& table);
void DrawPedigreeItem(const DrawContext& ctx, const PedigreeBlock& block);

}  // namespace ruv::render
