// Drawing a laid-out page document (page_layout.h) through a page canvas at
// any scroll offset. Nothing is laid out or changed while drawing; only what
// meets the painted area is drawn, and the rows and table rows that do are
// found directly, so the cost of a paint follows the painted area rather
// than the length of the document.
#pragma once

#include "viewer/engine/page/page_canvas.h"
#include "viewer/engine/page/page_doc.h"

namespace ruv {

// Paints `area` of the canvas (device pixels) with the part of `doc` that
// lies there when the document is scrolled by `scroll` (document pixel at
// scroll + device pixel). The area is first filled with the document's
// background, or with white when `use_background` is false; then every item
// meeting the area is drawn, row by row and item by item in the order they
// were added. Nothing happens for a null document.
void RenderPageDoc(PageCanvas& canvas, const PageRect& area, PagePoint scroll, bool use_background,
                   const PageDoc* doc);

// The same, drawing only the items of kinds up to `last_kind` (in grid cells
// too) and skipping the others: a configuration without a kind does not
// draw it, whatever a document holds.
void RenderPageDoc(PageCanvas& canvas, const PageRect& area, PagePoint scroll, bool use_background,
                   const PageDoc* doc, PageItemKind last_kind);

// True when `rect` meets `clip` widened by one pixel on every side.
bool RectInClip(const PageRect& clip, const PageRect& rect);

// A text `text_width` wide placed in `cell` by `align` (1 centre, 2 right,
// anything else left): the cell with its left edge (and for centring its
// right edge) moved in. A text wider than the cell leaves the cell as it is,
// so the text starts at the left edge. Text always starts at the cell's top.
PageRect AlignTextRect(const PageRect& cell, int32_t text_width, int32_t align);

// Frames of 1-pixel lines around `rect`, end points included: raised is
// light on the top and left and dark on the right and bottom, sunken the
// other way round.
void DrawRaisedFrame(PageCanvas& canvas, ColourRef light, ColourRef dark, const PageRect& rect);
void DrawSunkenFrame(PageCanvas& canvas, ColourRef light, ColourRef dark, const PageRect& rect);

// Two lines `length` long from (x, y) to the right, end points left out:
// `upper` at y and `lower` at y + 1.
void DrawDoubleLine(PageCanvas& canvas, ColourRef lower, ColourRef upper, int32_t x, int32_t y,
                    int32_t length);

// The percentage of a bar cell ("##" and a number): the number as atoi reads
// it, kept to 0..100.
int BarPercent(std::string_view cell_text);

}  // namespace ruv
