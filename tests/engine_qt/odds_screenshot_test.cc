// The final odds page of the generated minimal race drawn with the real page
// fonts into a PNG in the artefact folder, for people to look at.
#include <gtest/gtest.h>

#include <QImage>

#include "support/gui_app.h"
#include "support/page_image.h"
#include "support/sample_odds.h"
#include "viewer/engine/pages/shared/frame_colours.h"
#include "viewer/engine/qt/qt_colour.h"
#include "viewer/engine/qt/qt_page_fonts.h"

namespace ruv {
namespace {

TEST(OddsScreenshot, FinalOddsOfTheMinimalRace) {
  test_support::EnsureGuiApp();
  CreatePageFonts();  // pages built from here on are measured with the real fonts
  const testing_support::SampleOdds sample(samples::Preset::kMinimal);
  const auto doc = sample.Page(OddsMode::kFinal, 0);
  ASSERT_NE(doc, nullptr);
  const QImage image = test_support::RenderWholePage(doc.get());
  DeletePageFonts();
  ASSERT_FALSE(image.isNull());

  // Runner 3's heading in the grid sits on the colour of frame 3.
  const PageTable& grid = std::get<PageTable>(*doc->rows[1].items[0]);
  const PageRect& cell = grid.Cell(0, 5).rect;
  EXPECT_EQ(FromQColor(QColor(image.pixel(cell.left + 2, cell.top + 2))), FrameColour(3));
  EXPECT_TRUE(test_support::SavePageImage(image, "odds_final.png"));
}

}  // namespace
}  // namespace ruv
