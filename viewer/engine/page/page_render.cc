// RenderPageDoc, the frames and lines, and the drawers of texts, rules,
// bitmaps and grids. Tables and pedigree blocks have files of their own.
#include "viewer/engine/page/page_render.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <variant>

#include "viewer/engine/page/page_render_internal.h"

namespace ruv {
namespace render {
namespace {

void DrawItem(const DrawContext& ctx, const PageText& text) {
  if (!ctx.Shows(text.rect)) return;
  ctx.canvas.DrawText(ctx.ToDevice(text.rect), text.font, text.colour, text.text);
}

// The rule spans the document that holds it, from its margin to its width
// less the margin, two pixels high.
void DrawItem(const DrawContext& ctx, const PageRule& rule) {
  const PageDoc& doc = ctx.doc;
  const PageRect rect{doc.margin, rule.y, doc.width - doc.margin, rule.y + 2};
  if (!ctx.Shows(rect)) return;
  const PageRect at = ctx.ToDevice(rect);
  DrawDoubleLine(ctx.canvas, doc.light, doc.dark, at.left, at.top, rect.Width());
}

void DrawItem(const DrawContext& ctx, const PageTable& table) { DrawTableItem(ctx, table); }

void DrawItem(const DrawContext& ctx, const PageBitmap& bitmap) {
  if (!ctx.Shows(bitmap.rect)) return;
  ctx.canvas.DrawImage(ctx.ToDevice(bitmap.rect), bitmap.image);
}

void DrawItem(const DrawContext& ctx, const PedigreeBlock3& block) { DrawPedigreeItem(ctx, block); }
void DrawItem(const DrawContext& ctx, const PedigreeBlock5& block) { DrawPedigreeItem(ctx, block); }

// Each cell document is drawn in its own background inside its cell, and
// clipped to it: a cell document may be smaller than its cell, never larger.
void DrawItem(const DrawContext& ctx, const PageGrid& grid) {
  if (!ctx.Shows(grid.rect)) return;
  DrawRaisedFrame(ctx.canvas, ctx.doc.light, ctx.doc.dark, ctx.ToDevice(grid.rect));
  for (int32_t j = 0; j < grid.row_count; ++j) {
    const PageGridRow& row = grid.rows[size_t(j)];
    for (int32_t i = 0; i < row.cell_count; ++i) {
      const PageGridCell& cell = row.cells[size_t(i)];
      if (cell.doc == nullptr || !cell.rect.Intersects(ctx.clip)) continue;
      const PageRect at = ctx.ToDevice(cell.rect);
      ctx.canvas.PushClip(at);
      RenderPageDoc(ctx.canvas, at, {ctx.scroll.x - cell.rect.left, ctx.scroll.y - cell.rect.top},
                    true, cell.doc.get(), ctx.last_kind);
      ctx.canvas.PopClip();
      DrawSunkenFrame(ctx.canvas, ctx.doc.light, ctx.doc.dark, at);
    }
  }
}

}  // namespace

bool DrawContext::Shows(const PageRect& r) const { return RectInClip(clip, r); }

}  // namespace render

void RenderPageDoc(PageCanvas& canvas, const PageRect& area, PagePoint scroll, bool use_background,
                   const PageDoc* doc) {
  RenderPageDoc(canvas, area, scroll, use_background, doc, PageItemKind::kPedigree5);
}

void RenderPageDoc(PageCanvas& canvas, const PageRect& area, PagePoint scroll, bool use_background,
                   const PageDoc* doc, PageItemKind last_kind) {
  if (doc == nullptr) return;
  const render::DrawContext ctx{canvas, *doc, scroll, area.Offset(scroll.x, scroll.y), last_kind};
  canvas.FillRect(area, use_background ? doc->background : ColourRef{0xFFFFFF});

  // Every item starts at its row's top and ends above the row's reach, so the
  // rows that can meet the area form one run found by binary search.
  const auto first =
      std::partition_point(doc->rows.begin(), doc->rows.end(),
                           [&](const PageRow& row) { return row.reach <= ctx.clip.top - 1; });
  for (auto row = first; row != doc->rows.end() && row->top < ctx.clip.bottom + 1; ++row) {
    for (const auto& item : row->items) {
      if (KindOf(*item) > last_kind) continue;
      std::visit([&](const auto& it) { render::DrawItem(ctx, it); }, *item);
    }
  }
}

bool RectInClip(const PageRect& clip, const PageRect& rect) {
  return rect.Intersects(clip.Inflated(1));
}

PageRect AlignTextRect(const PageRect& cell, int32_t text_width, int32_t align) {
  PageRect aligned = cell;
  if (align == 1) {
    const int32_t d = (cell.Width() - text_width) / 2;
    if (d >= 0) {
      aligned.left += d;
      aligned.right -= d;
    }
  } else if (align == 2) {
    const int32_t d = cell.Width() - text_width;
    if (d >= 0) aligned.left += d;
  }
  return aligned;
}

void DrawRaisedFrame(PageCanvas& canvas, ColourRef light, ColourRef dark, const PageRect& r) {
  canvas.DrawLine({r.left, r.top}, {r.right + 1, r.top}, light);
  canvas.DrawLine({r.left, r.top}, {r.left, r.bottom + 1}, light);
  canvas.DrawLine({r.right, r.top}, {r.right, r.bottom + 1}, dark);
  canvas.DrawLine({r.left, r.bottom}, {r.right + 1, r.bottom}, dark);
}

void DrawSunkenFrame(PageCanvas& canvas, ColourRef light, ColourRef dark, const PageRect& r) {
  DrawRaisedFrame(canvas, dark, light, r);
}

void DrawDoubleLine(PageCanvas& canvas, ColourRef lower, ColourRef upper, int32_t x, int32_t y,
                    int32_t length) {
  canvas.DrawLine({x, y}, {x + length, y}, upper);
  canvas.DrawLine({x, y + 1}, {x + length, y + 1}, lower);
}

int BarPercent(std::string_view text) {
  size_t i = 2;  // after "##"
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = std::min(value * 10 + (text[i] - '0'), 1000);  // past 100 is 100 anyway
  }
  if (negative) return 0;
  return std::min(value, 100);
}

}  // namespace ruv
