// Painting of each item class.
#include "downloader/notice/notice_painter.h"

namespace notice {
namespace {

// Face and shadow are the colours of submit and button elements. Grey is a checkbox outline and
// the fill of a noshade rule.
constexpr Colour kButtonFace = 0xF0F0F0;
constexpr Colour kButtonShadow = 0xA0A0A0;
constexpr Colour kGrey = 0x808080;
// Text may stand above or below its line (superscript, subscript).
constexpr int kTextOverhang = 2 * kMaxFontSize;

// Paints one renderer's items in list order, skipping those outside the clip. A table cell paints
// its child renderer with a nested ItemPainter in the cell's own coordinates.
class ItemPainter {
 public:
  ItemPainter(QPainter& painter, const TMhMiniHtml2& renderer, const QRect& clip,
              const QColor& transparent, const PaintContext& context)
      : p_(painter), r_(renderer), clip_(clip), transparent_(transparent), c_(context) {}

  // Body and paragraph starts are always painted, because their fills extend beyond their own item
  // rectangle.
  void PaintAll() {
    for (const auto& item : r_.items()) {
      if (Touches(*item)) Paint(*item);
    }
  }

 private:
  // Both the transparent colour and "no colour" show the host's colour, or the enclosing cell's
  // background inside a nested painter.
  QColor Resolve(Colour colour) const {
    return colour == kTransparent || colour == kNoColour ? transparent_ : QColor::fromRgb(colour);
  }

  // The classic Rectangle: outline in the pen colour, inside in the brush.
  void Rectangle(const QRect& rect, Colour pen, Colour brush) {
    // The whole rect is filled with the pen colour first. The brush covers all but a one-pixel
    // border only when the rect is wider and taller than 2, so a 2x2 rect is all pen.
    if (rect.width() <= 0 || rect.height() <= 0) return;
    p_.fillRect(rect, Resolve(pen));
    if (rect.width() > 2 && rect.height() > 2)
      p_.fillRect(rect.adjusted(1, 1, -1, -1), Resolve(brush));
  }
  // With a one-pixel pen, drawRect covers one extra pixel to the right and below, so the rect is
  // shrunk by one to stay inside.
  void Frame(const QRect& rect, Colour pen) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    p_.setPen(Resolve(pen));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(rect.adjusted(0, 0, -1, -1));
  }
  // The box is the last line_height rows above the item's bottom edge, y + height.
  static QRect ItemBox(const atag& item) {
    return QRect(item.x, item.y + item.height - item.line_height, item.width, item.line_height);
  }

  // A margin of twice the largest font size above and below lets raised or lowered text still be
  // painted when its item lies just outside the clip.
  bool Touches(const atag& item) const {
    switch (item.kind()) {
      case ItemKind::kBodyStart:
      case ItemKind::kPStart:
        return true;
      default:
        return item.y + item.height + kTextOverhang >= clip_.top() &&
               item.y - item.line_height - kTextOverhang <= clip_.bottom();
    }
  }

  // Writes `text` with its top at (x, y) in `font`; `background`, when
  // given, fills the text's cell first.
  void WriteText(int x, int y, const QString& text, const QFont& font, const QColor& colour,
                 const QColor* background = nullptr) {
    // The optional background covers the text's advance and full line height from the top.
    // drawText wants the baseline, so the ascent is added to y.
    const QFontMetrics metrics(font);
    if (background)
      p_.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), *background);
    p_.setFont(font);
    p_.setPen(colour);
    p_.drawText(x, y + metrics.ascent(), text);
  }

  // The word's text at (x, y), raised or lowered by half the font size for
  // superscript and subscript, which are drawn at half the size.
  void DrawTextPart(const aText& item, int x, int y, const QString& text, QFont font,
                    const QColor& colour, const QColor* background = nullptr) {
    // For example, a 9-point superscript is drawn at 4 points and 4 pixels higher. A link's
    // underline survives the font change.
    const int half = item.font.size / 2;
    if (item.script_position != kScriptNormal) {
      NoticeFont small = item.font;
      small.size = std::max(1, half);
      const bool underline = font.underline();
      font = c_.fonts->Font(small);
      font.setUnderline(underline);
      y += item.script_position == kScriptSup ? -half : half;
    }
    WriteText(x, y, text, font, colour, background);
  }

  void Paint(const atag& item) {
    switch (item.kind()) {
      case ItemKind::kText:
        return PaintText(static_cast<const aText&>(item));
      case ItemKind::kSpace:
        return PaintSpace(static_cast<const aSpace&>(item));
      case ItemKind::kPicture:
        return PaintPicture(static_cast<const aPicture&>(item));
      case ItemKind::kHorizontalRule:
        return PaintRule(static_cast<const aHorizontalRule&>(item));
      case ItemKind::kLIStart:
        return PaintBullet(static_cast<const aLISTag&>(item));
      case ItemKind::kPStart:
        return PaintBand(static_cast<const aPSTag&>(item));
      case ItemKind::kTDStart:
      case ItemKind::kTHStart:
        return PaintCell(static_cast<const aTDSTag&>(item));
      case ItemKind::kBodyStart:
        return PaintBody(static_cast<const aBodySTag&>(item));
      case ItemKind::kFormElement:
        return PaintFormElement(static_cast<const aFormElement&>(item));
      case ItemKind::kUserDefined:
        // Without user_draw, user-defined items stay blank.
        if (c_.user_draw) {
          c_.user_draw(static_cast<const aUserDefined&>(item), p_,
                       QRect(item.x, item.y, item.width, item.height));
        }
        return;
      default:
        return;
    }
  }

  // Text outside a link keeps its own colour. A link uses the hover colour while the mouse is over
  // it.
  Colour LinkColour(const aVisTag& item) const {
    if (item.href.empty()) return item.text_colour;
    return item.hovered ? item.hover_colour : item.link_colour;
  }

  void PaintText(const aText& item) {
    if (!item.visible) return;
    QFont font = c_.fonts->Font(item.font);
    const Colour colour = LinkColour(item);
    // A colour that differs from the text colour marks a link and underlines it. A link whose
    // colour equals its text colour is therefore not underlined.
    if (colour != item.text_colour) font.setUnderline(true);
    // The pen is transparent, so the outline shows the host or cell colour and only the inside
    // gets the item's background.
    Rectangle(ItemBox(item), kTransparent, item.background);
    const QString word = QString::fromStdU16String(WithoutLineBreaks(item.word()));
    DrawTextPart(item, item.x, item.y, word, font, Resolve(colour));
    // A selected word is drawn a second time on the highlight, in the renderer's background
    // colour, over the first drawing.
    if (item.selected) {
      const QColor highlight = Resolve(kHighlight);
      DrawTextPart(item, item.x, item.y, word, font, Resolve(r_.background), &highlight);
    }
  }

  void PaintSpace(const aSpace& item) {
    // Only underlined spaces are drawn, as a blank in the underlined font. A missing background
    // falls back to the state's background, and selection swaps the colours.
    if (!item.visible || !(item.font.style & kUnderline)) return;
    QFont font = c_.fonts->Font(item.font);
    Colour background = item.background == kNoColour ? r_.state().background : item.background;
    Colour colour = LinkColour(item);
    if (item.selected) {
      colour = background;
      background = kHighlight;
    }
    const QColor fill = Resolve(background);
    WriteText(item.x, item.y, QStringLiteral(" "), font, Resolve(colour), &fill);
  }

  // Pictures from "res" are drawn at their natural size. A width or height attribute scales the
  // image to the item's box. Otherwise the image is cut to the box from its top-left corner.
  void PaintPicture(const aPicture& item) {
    if (!item.visible || item.path.empty() || !c_.pictures) return;
    const QImage& image = c_.pictures->Image({item.scheme, item.path});
    if (image.isNull()) return;
    if (item.scheme == u"res") {
      p_.drawImage(item.x, item.y, image);
    } else if (item.attributes.Has(u"width") || item.attributes.Has(u"height")) {
      p_.drawImage(QRect(item.x, item.y, item.width, item.height), image);
    } else {
      p_.drawImage(QPoint(item.x, item.y), image, QRect(0, 0, item.width, item.height));
    }
  }

  // The line's band is filled first, then the rule is centred with margin = (layout width - rule
  // width) / 2. For example, with layout 400, rule 200 and x 0, the margin is 100 and the rule
  // spans pixels 100 to 294. It starts 5 pixels below the item's top and is thickness rows high.
  void PaintRule(const aHorizontalRule& item) {
    if (!item.visible) return;
    Colour pen = kBlack;
    Colour brush = item.background;
    if (item.selected) {
      Rectangle(ItemBox(item), kHighlight, kHighlight);
      pen = item.background;
      brush = kHighlight;
    } else {
      Rectangle(ItemBox(item), item.background, item.background);
    }
    if (item.noshade) brush = kGrey;
    const int32_t width = r_.layout_width;
    const int32_t margin = (width - item.rule_width) / 2;
    Rectangle(QRect(QPoint(margin, item.y + 5),
                    QPoint(width + item.x - margin - 5 - 1, item.y + 5 + item.thickness - 1)),
              pen, brush);
  }

  // The band reaches 20 pixels past the item's width. The mark sits 25 pixels in and 4 down, as
  // wide and tall as the font's point size. List types other than number, round, square and disk
  // draw only the band.
  void PaintBullet(const aLISTag& item) {
    if (!item.visible) return;
    Colour background = item.background == kNoColour ? r_.background : item.background;
    if (item.selected) background = kHighlight;
    Rectangle(
        QRect(item.x, item.y + item.height - item.line_height, item.width + 20, item.line_height),
        background, background);
    const int size = item.font.size;
    const QRect mark(item.x + 25, item.y + 4, size, size);
    if (item.list_type == u"number") {
      WriteText(item.x + 25, item.y, QString::number(item.number) + QLatin1Char('.'),
                c_.fonts->Font(item.font), Qt::black);
    } else if (item.list_type.empty() || item.list_type == u"round") {
      p_.setPen(Resolve(background));
      p_.setBrush(Qt::black);
      p_.drawEllipse(mark.adjusted(0, 0, -1, -1));
    } else if (item.list_type == u"square" || item.list_type == u"disk") {
      Rectangle(mark, background, kBlack);
    }
  }

  // Drawn only when the paragraph has a bgcolor and its band has height. It spans the layout
  // width, leaving 5 pixels on each side.
  void PaintBand(const aPSTag& item) {
    if (!item.attributes.Has(u"bgcolor") || item.band_bottom <= item.band_top) return;
    Rectangle(
        QRect(QPoint(5, item.band_top), QPoint(r_.layout_width - 5 - 1, item.band_bottom - 1)),
        item.background, item.background);
  }

  // The cell's background fills the cell first. The child document is then painted clipped to the
  // cell, translated into its own coordinates, with the clip moved the same way and cut to the
  // cell. The cell background becomes the child's transparent colour. The black frame is drawn
  // last, over the child.
  void PaintCell(const aTDSTag& item) {
    if (item.width <= 0 || item.height <= 0) return;
    const QRect cell(item.x, item.y, item.width, item.height);
    const QColor background = Resolve(item.background);
    p_.fillRect(cell, background);
    if (const TMhMiniHtml2* child = r_.Child(item.child_index)) {
      p_.save();
      p_.setClipRect(cell, Qt::IntersectClip);
      p_.translate(item.x, item.y);
      ItemPainter(p_, *child,
                  clip_.translated(-item.x, -item.y) & QRect(0, 0, item.width, item.height),
                  background, c_)
          .PaintAll();
      p_.restore();
    }
    Frame(cell, kBlack);
  }

  // Only an explicit bgcolor fills the body, across the whole document cut to the clip. Otherwise
  // the host colour already painted shows through.
  void PaintBody(const aBodySTag& item) {
    if (!item.attributes.Has(u"bgcolor") || item.background == kNoColour) return;
    p_.fillRect(QRect(0, 0, r_.buffer_width, r_.buffer_height) & clip_, Resolve(item.background));
  }

  // A button centres its value in the default font, with the first letter upper-cased. A checkbox
  // draws a square on the smaller side, with a tick when checked. Other types draw nothing.
  void PaintFormElement(const aFormElement& item) {
    const QRect rect(item.x, item.y, item.width, item.height);
    if (item.type == u"submit" || item.type == u"button") {
      Rectangle(rect, kButtonShadow, kButtonFace);
      QString caption = QString::fromStdU16String(item.value);
      if (!caption.isEmpty()) caption[0] = caption[0].toUpper();
      p_.setFont(c_.fonts->Font(NoticeFont{}));
      p_.setPen(Qt::black);
      p_.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, caption);
    } else if (item.type == u"checkbox") {
      p_.fillRect(rect, Resolve(item.background));
      const int side = std::min(rect.width(), rect.height());
      const QRect box(rect.x(), rect.y(), side, side);
      Rectangle(box, kGrey, kWhite);
      if (item.checked) {
        p_.setPen(QPen(Qt::black, 2));
        p_.drawLine(box.left() + 2, box.center().y(), box.center().x(), box.bottom() - 2);
        p_.drawLine(box.center().x(), box.bottom() - 2, box.right() - 2, box.top() + 2);
      }
    }
  }

  QPainter& p_;
  const TMhMiniHtml2& r_;
  QRect clip_;
  QColor transparent_;
  const PaintContext& c_;
};

}  // namespace

// Antialiasing is off so fills and outlines land on whole pixels. Save and restore leave the
// caller's painter state unchanged.
void PaintNotice(QPainter& painter, const TMhMiniHtml2& renderer, const QRect& clip,
                 const QColor& transparent, const PaintContext& context) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  ItemPainter(painter, renderer, clip, transparent, context).PaintAll();
  painter.restore();
}

// A null area means the whole buffer, and an empty document still yields a 1x1 image. For example,
// area (0, 100, 300, 200) gives a 300x200 image whose top row is document row 100.
QImage RenderNoticeImage(const TMhMiniHtml2& renderer, const QColor& host_colour,
                         const PaintContext& context, QRect area) {
  if (area.isNull()) area = QRect(0, 0, renderer.buffer_width, renderer.buffer_height);
  QImage image(area.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.fill(host_colour);
  QPainter painter(&image);
  painter.translate(-area.topLeft());
  PaintNotice(painter, renderer, area, host_colour, context);
  return image;
}

}  // namespace notice
