// Generated G1 race cards drawn with the real page fonts into PNGs in the
// artefact folder, for people to look at: the runner table, and the
// per-horse grid of each format.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "support/gui_app.h"
#include "support/page_image.h"
#include "support/sample_race_cards.h"
#include "tests/engine/page_items.h"
#include "viewer/engine/pages/race_card/race_card_page.h"
#include "viewer/engine/pages/shared/race_heading_fields.h"
#include "viewer/engine/qt/qt_colour.h"
#include "viewer/engine/qt/qt_page_canvas.h"
#include "viewer/engine/qt/qt_page_fonts.h"
#include "viewer/second/rn2_page_document.h"
#include "viewer/second/rn2_race_card_fields.h"
#include "viewer/second/rn2_race_card_page.h"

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

// The first past race in the grid that the horse won: its cell is drawn on
// the winner's background.
const PageGridCell* FirstWinCell(const PageGrid& grid) {
  for (int32_t j = 0; j < grid.row_count; ++j) {
    const PageGridRow& row = grid.rows[size_t(j)];
    for (int32_t i = 6; i < row.cell_count; ++i) {
      if (row.cells[size_t(i)].doc && row.cells[size_t(i)].doc->background == 0xEEEEFF) {
        return &row.cells[size_t(i)];
      }
    }
  }
  return nullptr;
}

// The grid drawn as Vistrok draws it: a win's cell shows its background
// below its last line.
void ExpectWinCellDrawn(const QImage& image, const PageDoc& doc) {
  const PageGrid* grid = engine_test::FirstPageGrid(doc);
  ASSERT_NE(grid, nullptr);
  const PageGridCell* win = FirstWinCell(*grid);
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(FromQColor(QColor(image.pixel(win->rect.left + 4, win->rect.bottom - 3))), 0xEEEEFFu);
}

TEST(RaceCardScreenshot, GridOfTheRn3Format) {
  test_support::EnsureGuiApp();
  CreatePageFonts();
  const testing_support::SampleRaceCards cards(samples::Preset::kRaceDay);
  const std::string_view race = cards.RaceWith(kDenmaRaceHeading.grade, '0');
  const auto doc = BuildRaceCardPage(race, cards.RunnersOf(race), cards.horses());
  ASSERT_NE(doc, nullptr);
  const QImage image = test_support::RenderWholePage(doc.get());
  ASSERT_FALSE(image.isNull());
  DeletePageFonts();
  ExpectWinCellDrawn(image, *doc);
  EXPECT_TRUE(test_support::SavePageImage(image, "race_card_grid.png"));
}

TEST(RaceCardScreenshot, GridOfTheRn2Format) {
  test_support::EnsureGuiApp();
  CreatePageFonts();
  const testing_support::SampleRaceCards cards(samples::Preset::kRaceDay, samples::kDefaultSeed,
                                               testing_support::kRn2Cards);
  const std::string_view race = cards.RaceWith(rn2::kDenmaRaceHeading.grade, '0');
  const auto doc = rn2::BuildRaceCardPage(race, cards.RunnersOf(race), cards.horses());
  ASSERT_NE(doc, nullptr);
  const int width = PageDocWidth(doc.get()), height = PageDocHeight(doc.get());
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  QtPageCanvas canvas(painter);
  rn2::RenderPage(canvas, {0, 0, width, height}, {0, 0}, true, doc.get());
  painter.end();
  DeletePageFonts();
  ExpectWinCellDrawn(image, *doc);
  EXPECT_TRUE(test_support::SavePageImage(image, "rn2_race_card_grid.png"));
}

}  // namespace
}  // namespace ruv
