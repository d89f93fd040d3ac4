// The result icons, drawn once.
#include "downloader/pages/result_icons.h"

#include <QPainter>
#include <array>
#include <functional>

namespace pelmora {
namespace {

// Every icon is kSize pixels square; BoughtEarlier's rounded box spans 0.5 to 15.5 so its edge
// stays inside the picture.
constexpr int kSize = 16;

// A transparent 16 x 16 picture with `draw` painted on it, antialiased.
QPixmap Drawn(const std::function<void(QPainter&)>& draw) {
  QPixmap picture(kSize, kSize);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  return picture;
}

// Polylines in `colour`.
QPixmap Lines(const QColor& colour, const std::vector<QPolygonF>& strokes) {
  return Drawn([&](QPainter& painter) {
    // A 2.5-pixel pen with round caps and joins, shared by the tick, cross and arrow strokes.
    painter.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF& stroke : strokes) painter.drawPolyline(stroke);
  });
}

QPixmap BoughtEarlier() {
  return Drawn([](QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x15, 0x65, 0xC0));
    painter.drawRoundedRect(QRectF(0.5, 0.5, kSize - 1, kSize - 1), 3, 3);
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The glyph is centred on the whole square, over the filled box.
    painter.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, QStringLiteral("済"));
  });
}

}  // namespace

const QPixmap& ResultIconPicture(int index) {
  // This function-local static builds the four pictures on the first call and hands out references
  // to them afterwards, in StepResult order: tick, cross, arrow, then the 済 box.
  static const std::array<QPixmap, kResultIconCount> pictures = {
      Lines(QColor(0x2E, 0x7D, 0x32), {{{3, 8.5}, {6.5, 12}, {13, 4}}}),                 // a tick
      Lines(QColor(0xC6, 0x28, 0x28), {{{4, 4}, {12, 12}}, {{12, 4}, {4, 12}}}),         // a cross
      Lines(QColor(0x75, 0x75, 0x75), {{{3, 8}, {12, 8}}, {{9, 5}, {12, 8}, {9, 11}}}),  // past
      BoughtEarlier(),
  };
  // at() throws std::out_of_range for an index outside 0 to 3 instead of reading past the array.
  return pictures.at(size_t(index));
}

}  // namespace pelmora
