// The final odds page of the generated minimal race drawn with the real page
// fonts into a PNG in the artefact folder, for people to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "support/gui_app.h"
#include "support/sample_odds.h"
#include "viewer/engine/frame_colours.h"
#include "viewer/engine/page_layout.h"
#include "viewer/engine/page_render.h"
#include "viewer/engine/qt/qt_colour.h"
#include "viewer/engine/qt/qt_page_canvas.h"
#include "viewer/engine/qt/qt_page_fonts.h"

namespace ruv {
namespace {

TEST(OddsScreenshot, FinalOddsOfTheMinimalRace) {
  test_support::EnsureGuiApp();
  CreatePageFonts();  // pages built from here on are measured with the real fonts
  const testing_support::SampleOdds sample(samples::Preset::kMinimal);
  const auto doc = sample.Page(OddsMode::kFinal, 0);
  ASSERT_NE(doc, nullptr);

  const int width = PageDocWidth(doc.get()), height = PageDocHeight(doc.get());
  ASSERT_GT(width, 0);
  ASSERT_GT(height, 0);
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  QtPageCanvas canvas(painter);
  RenderPageDoc(canvas, {0, 0, width, height}, {0, 0}, true, doc.get());
  painter.end();
  DeletePageFonts();

  // Runner 3's heading in the grid sits on the colour of frame 3.
  const PageTable& grid = std::get<PageTable>(*doc->rows[1].items[0]);
  const PageRect& cell = grid.Cell(0, 5).rect;
  EXPECT_EQ(FromQColor(QColor(image.pixel(cell.left + 2, cell.top + 2))), FrameColour(3));

  const QString dir = QString::fromUtf8(RUV_ARTIFACT_DIR) + "/pages";
  QDir().mkpath(dir);
  EXPECT_TRUE(image.save(dir + "/odds_final.png"));
}

}  // namespace
}  // namespace ruv
