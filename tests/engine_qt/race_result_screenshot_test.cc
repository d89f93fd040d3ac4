// A generated G1 race result drawn with the real page fonts into a PNG in
// the artefact folder, for people to look at.
#include <gtest/gtest.h>

#include <QImage>

#include "support/gui_app.h"
#include "support/page_image.h"
#include "support/sample_race_results.h"
#include "viewer/engine/pages/race_result/race_result_page.h"
#include "viewer/engine/pages/shared/frame_colours.h"
#include "viewer/engine/pages/shared/race_heading_fields.h"
#include "viewer/engine/qt/qt_colour.h"
#include "viewer/engine/qt/qt_page_fonts.h"

namespace ruv {
namespace {

TEST(RaceResultScreenshot, FullG1Race) {
  test_support::EnsureGuiApp();
  CreatePageFonts();  // pages built from here on are measured with the real fonts
  testing_support::SampleRaceResults results(samples::Preset::kRaceDay);
  const std::string_view race = results.RaceWith(kResultRaceHeading.grade, '0');
  const auto doc = BuildRaceResultPage(race, results.RunnersOf(race), results.NoteOf(race));
  ASSERT_NE(doc, nullptr);

  const QImage image = test_support::RenderWholePage(doc.get());
  ASSERT_FALSE(image.isNull());
  DeletePageFonts();

  // The winner's first cell sits on its frame colour, at its corner clear of the text.
  const PageTable& runners = std::get<PageTable>(*doc->rows[1].items[0]);
  const PageTableCell& winner = runners.Cell(1, 0);
  EXPECT_EQ(FromQColor(QColor(image.pixel(winner.rect.left + 1, winner.rect.top + 1))),
            winner.background);
  EXPECT_NE(winner.background, 0xFFFFFFu) << "the sample winner has a coloured frame";

  EXPECT_TRUE(test_support::SavePageImage(image, "race_result.png"));
}

}  // namespace
}  // namespace ruv
