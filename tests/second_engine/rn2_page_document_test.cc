// Vistrok's page document: the three-generation pedigree page of a generated
// RN2 pedigree with its shorter cell limit, and drawing that skips the kinds
// the configuration does not have, inside grid cells too.
#include "viewer/second/rn2_page_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/golden_file.h"
#include "support/sample_members.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/page/page_render.h"
#include "viewer/engine/pages/pedigree/pedigree_page.h"
#include "viewer/engine/testing/page_dump.h"
#include "viewer/engine/testing/recording_canvas.h"

namespace ruv::rn2 {
namespace {

// Width at which members_.Of splits the ruv_ket.rn2 member into records, so pedigrees_[0] is its
// first 839 bytes.
constexpr size_t kPedRecordSize = 839;

// Scans rows, then each row's items in order, and returns the first three-generation block, or
// nullptr if the page has none; the pointer lives only as long as the doc.
const PedigreeBlock3* BlockOf(const PageDoc& doc) {
  for (const PageRow& row : doc.rows) {
    for (const auto& item : row.items) {
      if (const auto* block = std::get_if<PedigreeBlock3>(item.get())) return block;
    }
  }
  return nullptr;
}

// Built from the race-day preset and default seed, so every test sees the same generated bytes;
// pedigrees_ is declared after members_ and so is initialised after it, which it needs because it
// reads from members_.
class Rn2PedigreeSample : public ::testing::Test {
 protected:
  Rn2PedigreeSample()
      : members_(samples::Preset::kRaceDay, samples::kDefaultSeed, samples::BuildRn2SampleMembers),
        pedigrees_(members_.Of("ruv_ket.rn2", kPedRecordSize)) {}

  testing_support::SampleMembers members_;
  RecordSpan pedigrees_;
};

TEST_F(Rn2PedigreeSample, FirstPedigreeMatchesItsGolden) {
  ASSERT_GT(pedigrees_.size(), 0u);
  const auto doc = BuildPedPage(pedigrees_[0]);
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(test_support::MatchesGoldenFile(
      DumpPageDoc(doc.get()),
      std::filesystem::path(RUV_TEST_DATA_DIR) / "page_dumps" / "rn2_pedigree3_full.txt"));
}

// The generated texts stay below the limit, so every cell reads as Vistrel
// shows it; a longer text is cut at the limit between characters.
TEST_F(Rn2PedigreeSample, CellsKeepAtMost127Bytes) {
  ASSERT_GT(pedigrees_.size(), 0u);
  const auto doc = BuildPedPage(pedigrees_[0]);
  // The qualified call goes to the outer namespace's builder, whose cell texts serve as the
  // reference the RN2 cells must equal.
  const auto rn3 = ruv::BuildPedPage(pedigrees_[0]);
  ASSERT_NE(doc, nullptr);
  ASSERT_NE(rn3, nullptr);
  const PedigreeBlock3* block = BlockOf(*doc);
  const PedigreeBlock3* rn3_block = BlockOf(*rn3);
  ASSERT_NE(block, nullptr);
  ASSERT_NE(rn3_block, nullptr);
  // A three-generation block has 2 + 4 + 8 = 14 ancestor cells.
  ASSERT_EQ(block->cells.size(), 14u);
  for (size_t i = 0; i < block->cells.size(); ++i) {
    EXPECT_EQ(block->cells[i].text, rn3_block->cells[i].text) << "cell " << i;
    EXPECT_LE(block->cells[i].text.size(), kPedigreeTextMaxRn2) << "cell " << i;
  }

  // 126 ASCII bytes, then a double-byte character across byte 127, then more.
  const std::string long_text = std::string(126, 'a') + "\x8a\xbf" + std::string(72, 'b');
  ASSERT_EQ(long_text.size(), 200u);
  // BlockOf only gives a const view; the block itself belongs to the non-const PageDoc reached
  // through doc.get().
  auto* rn2_block = const_cast<PedigreeBlock3*>(block);
  ASSERT_EQ(
      SetPedigreeCell3(doc.get(), rn2_block, nullptr, PageColour(19), PageColour(0), 3, long_text),
      1);
  // The double-byte character takes bytes 127 and 128, so keeping it would give 128 bytes, over
  // the limit; it is dropped whole, leaving 126 bytes rather than a split character.
  EXPECT_EQ(rn2_block->cells[3].text, std::string(126, 'a'));
  auto* wide_block = const_cast<PedigreeBlock3*>(rn3_block);
  SetPedigreeCell3(rn3.get(), wide_block, nullptr, PageColour(19), PageColour(0), 3, long_text);
  EXPECT_EQ(wide_block->cells[3].text, long_text) << "Vistrel's cells keep 255 bytes";
}

// A page holding a text, a five-generation block and a grid whose cell holds
// another five-generation block.
PageDocPtr PageWithEveryKind() {
  // A row is opened before each item and once more after the last, at the top level and inside the
  // grid cell alike.
  PageDocPtr doc = NewPageDoc(0xF6F6F6, 0xC0C0C0, 0xF6F6F6);
  NewPageRow(doc.get());
  AddPageText(doc.get(), "top", PageColour(19), PageFont(1, 0, 0, 1));
  NewPageRow(doc.get());
  PedigreeBlock5* five = NewPedigreeBlock5(doc.get(), PageFont(1, 0, 0, 1));
  SetPedigreeCell5(doc.get(), five, nullptr, PageColour(19), PageColour(0), 0, "five");
  NewPageRow(doc.get());
  PageGrid* grid = NewPageGrid(doc.get());
  PageGridRow* row = AddGridRow(grid);
  PageGridCell* cell = AddGridCell(row, PageColour(0), PageColour(3), PageColour(3));
  PageDoc* cell_doc = GetGridCellDoc(cell);
  NewPageRow(cell_doc);
  AddPageText(cell_doc, "cell", PageColour(19), PageFont(1, 0, 0, 1));
  NewPageRow(cell_doc);
  PedigreeBlock5* inner = NewPedigreeBlock5(cell_doc, PageFont(1, 0, 0, 1));
  SetPedigreeCell5(cell_doc, inner, nullptr, PageColour(19), PageColour(0), 0, "inner");
  NewPageRow(cell_doc);
  // The cell, then the row, are closed, and the grid is laid out before the outer page opens its
  // next row.
  EndGridCell(cell);
  EndGridRow(row);
  LayoutPageGrid(grid);
  NewPageRow(doc.get());
  return doc;
}

// Keeps only text-drawing calls, in the order the canvas recorded them.
std::vector<std::string> DrawnTexts(const RecordingCanvas& canvas) {
  std::vector<std::string> texts;
  for (const CanvasCall& call : canvas.calls()) {
    if (call.op == CanvasCall::Op::kText) texts.push_back(call.text);
  }
  return texts;
}

// True only for an exact match with a whole drawn text.
bool Drew(const std::vector<std::string>& texts, std::string_view text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(Rn2Drawing, SkipsTheFiveGenerationBlockEverywhere) {
  const auto doc = PageWithEveryKind();
  // The area covers the whole page, so nothing is left out by clipping.
  const PageRect area{0, 0, PageDocWidth(doc.get()), PageDocHeight(doc.get())};

  RecordingCanvas everything;
  // Drawing every kind first shows that both five-generation texts are on the page, so their
  // absence below comes from skipping and not from building.
  ruv::RenderPageDoc(everything, area, {0, 0}, true, doc.get());
  const auto all = DrawnTexts(everything);
  EXPECT_TRUE(Drew(all, "five"));
  EXPECT_TRUE(Drew(all, "inner"));

  RecordingCanvas rn2;
  RenderPage(rn2, area, {0, 0}, true, doc.get());
  const auto drawn = DrawnTexts(rn2);
  EXPECT_TRUE(Drew(drawn, "top"));
  // "cell" and "inner" sit in the same grid cell, so the grid is drawn while the block inside it
  // is still skipped.
  EXPECT_TRUE(Drew(drawn, "cell")) << "the grid is drawn";
  EXPECT_FALSE(Drew(drawn, "five"));
  EXPECT_FALSE(Drew(drawn, "inner"));
}

}  // namespace
}  // namespace ruv::rn2
