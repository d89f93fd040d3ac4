// Drawing a pedigree block: the block's frame in the page colour, then every
// cell in a sunken frame, filled and lettered when it has a text. Cell texts
// may hold line feeds; each line is drawn below the one before it.
#include <string_view>

#include "viewer/engine/page/page_render.h"
#include "viewer/engine/page/page_render_internal.h"

namespace ruv::render {
namespace {

// Draws `text` line by line from the top of `box`, each line clipped to the
// box. CR LF, LF and CR each end a line.
void DrawLines(PageCanvas& canvas, const PageRect& box, PageFontHandle font, ColourRef colour,
               std::string_view text) {
  const int32_t line_height = canvas.Measure(font, {}).height;
  int32_t top = box.top;
  while (top < box.bottom) {
    const size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    if (!line.empty()) canvas.DrawText({box.left, top, box.right, box.bottom}, font, colour, line);
    if (end == std::string_view::npos) return;
    const size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    text.remove_prefix(next);
    top += line_height;
  }
}

}  // namespace

void DrawPedigreeItem(const DrawContext& ctx, const PedigreeBlock& block) {
  if (!ctx.Shows(block.rect)) return;
  PageCanvas& canvas = ctx.canvas;
  DrawRaisedFrame(canvas, ctx.doc.background, ctx.doc.background, ctx.ToDevice(block.rect));
  for (const PedigreeCell& cell : block.cells) {
    const PageRect area = ctx.ToDevice(cell.rect);
    DrawSunkenFrame(canvas, ctx.doc.dark, ctx.doc.dark, area.Inflated(2));
    if (cell.text.empty()) continue;
    canvas.FillRect(area, cell.background);
    DrawLines(canvas, area, cell.font, cell.text_colour, cell.text);
  }
}

}  // namespace ruv::render
