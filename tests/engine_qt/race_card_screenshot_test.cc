// A generated G1 race card drawn with the real page fonts into a PNG in the
// artefact folder, for people to look at.
#include <gtest/gtest.h>

#include <QImage>

#include "support/gui_app.h"
#include "support/page_image.h"
#include "support/sample_race_cards.h"
#include "viewer/engine/pages/race_card/race_card_page.h"
#include "viewer/engine/pages/shared/race_heading_fields.h"
#include "viewer/engine/qt/qt_colour.h"
#include "viewer/engine/qt/qt_page_fonts.h"

namespace ruv {
namespace {

TEST(RaceCardScreenshot, FullG1Race) {
  test_support::EnsureGuiApp();
  CreatePageFonts();  // pages built from here on are measured with the real fonts
  const testing_support::SampleRaceCards cards(samples::Preset::kRaceDay);
  const std::string_view race = cards.RaceWith(kDenmaRaceHeading.grade, '0');
  const auto doc = BuildRaceCardPage(race, cards.RunnersOf(race));
  ASSERT_NE(doc, nullptr);

  const QImage image = test_support::RenderWholePage(doc.get());
  ASSERT_FALSE(image.isNull());
  DeletePageFonts();

  // The heading's first cell is white on the grey page, 4 pixels in.
  EXPECT_EQ(FromQColor(QColor(image.pixel(0, 0))), 0xF6F6F6u);
  const PageTable& heading = std::get<PageTable>(*doc->rows[0].items[0]);
  EXPECT_EQ(FromQColor(QColor(image.pixel(heading.rect.left + 4, heading.rect.top + 4))),
            0xFFFFFFu);

  EXPECT_TRUE(test_support::SavePageImage(image, "race_card.png"));
}

}  // namespace
}  // namespace ruv
