// A generated direct index page (the edge preset's eighteen runners) drawn
// with the real page fonts into a PNG in the artefact folder, for people to
// look at; the frame and past-run colours reach the picture.
#include <gtest/gtest.h>

#include <QImage>

#include "support/gui_app.h"
#include "support/page_image.h"
#include "support/sample_members.h"
#include "viewer/engine/pages/direct_index/direct_index_page.h"
#include "viewer/engine/qt/qt_colour.h"
#include "viewer/engine/qt/qt_page_fonts.h"

namespace ruv {
namespace {

// The colour at a cell's corner, clear of its text.
ColourRef PixelIn(const QImage& image, const PageTableCell& cell) {
  return FromQColor(QColor(image.pixel(cell.rect.left + 1, cell.rect.top + 1)));
}

TEST(DirectIndexScreenshot, EdgeRace) {
  test_support::EnsureGuiApp();
  CreatePageFonts();  // pages built from here on are measured with the real fonts
  const testing_support::SampleMembers members(samples::Preset::kEdge);
  const auto doc = BuildIndexPage(members.Of("ruv_tyo.rn3", kDciEntrySize));
  ASSERT_NE(doc, nullptr);
  const QImage image = test_support::RenderWholePage(doc.get());
  ASSERT_FALSE(image.isNull());
  DeletePageFonts();

  const PageTable& table = std::get<PageTable>(*doc->rows[1].items[0]);
  EXPECT_EQ(PixelIn(image, table.Cell(0, 0)), 0xC0C0C0u) << "heading row";
  EXPECT_EQ(PixelIn(image, table.Cell(18, 0)), 0xD3D3FFu) << "frame 8";
  EXPECT_EQ(PixelIn(image, table.Cell(1, 6)), table.Cell(1, 6).background) << "a past run";
  EXPECT_NE(table.Cell(1, 6).background, 0xFFFFFFu) << "the sample run has a colour";

  EXPECT_TRUE(test_support::SavePageImage(image, "direct_index.png"));
}

}  // namespace
}  // namespace ruv
