// Drawing a table: each used cell is filled and framed 2 pixels beyond its
// text area (the frame takes in the right and bottom edges of that
// rectangle), which leaves a line of the page background between cells, then
// gets its text or its bar. Only the table rows that meet the painted area
// are visited, found by arithmetic since every row has the same pitch.
#include <algorithm>
#include <cstdint>

#include "viewer/engine/page/page_render.h"
#include "viewer/engine/page/page_render_internal.h"

namespace ruv::render {
namespace {

constexpr int32_t kCellBleed = 2;  // fill and frame reach this far beyond the text area

int32_t FloorDiv(int32_t a, int32_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

bool IsBar(const std::string& text) { return text.size() >= 2 && text[0] == '#' && text[1] == '#'; }

// What a cell covers: its text area widened by the bleed, frame edges included.
PageRect Framed(const PageTableCell& cell) {
  const PageRect framed = cell.rect.Inflated(kCellBleed);
  return {framed.left, framed.top, framed.right + 1, framed.bottom + 1};
}

void DrawCell(const DrawContext& ctx, const PageTableCell& cell) {
  PageCanvas& canvas = ctx.canvas;
  const PageRect area = ctx.ToDevice(cell.rect);
  const PageRect framed = area.Inflated(kCellBleed);
  switch (cell.border) {
    case kBorderRaised:
      canvas.FillRect(framed, cell.background);
      DrawRaisedFrame(canvas, ctx.doc.light, ctx.doc.dark, framed);
      break;
    case kBorderSunken:
      canvas.FillRect(framed, cell.background);
      DrawSunkenFrame(canvas, ctx.doc.light, ctx.doc.dark, framed);
      break;
    default:
      // A flat frame is the background's colour: one fill takes in the
      // frame's right and bottom edges too.
      canvas.FillRect(ctx.ToDevice(Framed(cell)), cell.background);
      break;
  }
  if (IsBar(cell.text)) {
    const int percent = BarPercent(cell.text);
    if (percent <= 0) return;
    PageRect bar = area;
    bar.right = area.left + int32_t(int64_t(area.Width()) * percent / 100);
    canvas.FillRect(bar, cell.text_colour);
    return;
  }
  if (cell.text.empty()) return;
  const int32_t width = canvas.Measure(cell.font, cell.text).width;
  canvas.DrawText(AlignTextRect(area, width, cell.align), cell.font, cell.text_colour, cell.text);
}

}  // namespace

void DrawTableItem(const DrawContext& ctx, const PageTable& table) {
  if (!ctx.Shows(table.rect) || table.rows <= 0 || table.cols <= 0) return;
  // Row r's cells span top(r) = rect.top + 4 + r * pitch to top(r) + height;
  // a row is drawn while its cells, widened by 2, reach into the clip (the
  // frames' bottom edges below that too: the division rounds up).
  const int32_t pitch = table.cell_height + kCellGap;
  const int32_t first_top = table.rect.top + kCellInset;
  const int32_t first =
      std::max(0, -FloorDiv(first_top + table.cell_height + kCellBleed - ctx.clip.top, pitch));
  const int32_t last =
      std::min(table.rows - 1, FloorDiv(ctx.clip.bottom + kCellBleed - first_top, pitch));
  for (int32_t r = first; r <= last; ++r) {
    for (int32_t c = 0; c < table.cols; ++c) {
      const PageTableCell& cell = table.Cell(r, c);
      if (cell.used && Framed(cell).Intersects(ctx.clip)) DrawCell(ctx, cell);
    }
  }
}

}  // namespace ruv::render
