// Drawing a laid-out notice with QPainter, by the renderer's old rules:
// rectangles are drawn as the classic canvas drew them (a one-pixel outline
// in the pen colour inside the right and bottom edges left out), text is
// placed by its top, and the transparent colour #F1FEEF shows whatever the
// host stands for (its colour, or a table cell's background).
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>

#include "downloader/notice/core/mini_html.h"
#include "downloader/notice/picture_loader.h"
#include "downloader/notice/qt_fonts.h"

namespace notice {

struct PaintContext {
  const QtFonts* fonts = nullptr;     // required
  PictureLoader* pictures = nullptr;  // none: pictures stay empty boxes
  // Draws a "user" item into its rectangle, when set.
  std::function<void(const aUserDefined& item, QPainter& painter, const QRect& rect)> user_draw;
};

inline Colour ToColour(const QColor& colour) { return Colour(colour.rgb() & 0xFFFFFF); }

// The caption colour of an active window: the highlight of selected text.
inline constexpr Colour kHighlight = 0x99B4D1;

// Paints the items of `renderer` that touch `clip` (document coordinates) in
// list order; the painter's transform maps document coordinates to the device.
// `transparent` is what #F1FEEF becomes.
void PaintNotice(QPainter& painter, const TMhMiniHtml2& renderer, const QRect& clip,
                 const QColor& transparent, const PaintContext& context);

// The whole document (or `area` of it) as an image on `host_colour`.
QImage RenderNoticeImage(const TMhMiniHtml2& renderer, const QColor& host_colour,
                         const PaintContext& context, QRect area = {});

}  // namespace notice
