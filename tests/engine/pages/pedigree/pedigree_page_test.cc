// The three- and five-generation pedigree pages built from hand-made
// records: the title, every kind of cell text, the import mark, the notes,
// the colours by parity, and short records.
#include "viewer/engine/pages/pedigree/pedigree_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>

#include "common/cp932.h"
#include "tests/engine/cp932_literal.h"
#include "tests/engine/page_items.h"
#include "tests/engine/record_builder.h"
#include "viewer/engine/page/page_layout.h"

namespace ruv {
namespace {

// True when every lead byte of `text` has its trail byte after it.
bool IsWholeCp932(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (!cp932::IsLeadByte(text[i])) continue;
    if (++i == text.size()) return false;
    const auto trail = static_cast<unsigned char>(text[i]);
    if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return false;
  }
  return true;
}

using engine_test::CellText;
using engine_test::Cp932;
using engine_test::ExactBuffer;
using engine_test::PageTables;
using engine_test::PageTexts;
using engine_test::RecordBuilder;

constexpr size_t kPedSize = 839, kPed5Size = 4002;

template <typename Block>
const Block* FindBlock(const PageDoc& doc) {
  for (const PageRow& row : doc.rows) {
    for (const auto& item : row.items) {
      if (const auto* block = std::get_if<Block>(item.get())) return block;
    }
  }
  return nullptr;
}

RecordBuilder Ped() {
  RecordBuilder record(kPedSize);
  record.Text(7, "ドウデュース");
  // Sire: home-bred, with a second name.
  record.Raw(37, "1").Text(45, "ハーツクライ").Text(79, "Heart's Cry").Raw(113, "2001");
  record.Raw(117, "03");
  // Dam: imported, no second name, a coat code without a name.
  record.Raw(121, "5").Text(129, "ダストアンドダイヤモンズ").Raw(197, "2008").Raw(201, "99");
  for (int g = 0; g < 12; ++g) {
    record.Raw(205 + 42 * g, g == 1 ? "3" : "0").Text(213 + 42 * g, "ソセン" + std::to_string(g));
  }
  return record;
}

TEST(PedigreePage, ThreeGenerations) {
  const auto doc = BuildPedPage(Ped().view());
  ASSERT_NE(doc, nullptr);
  const auto tables = PageTables(*doc);
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(CellText(*tables[0], 0, 0), Cp932("ドウデュース"));
  EXPECT_EQ(tables[0]->col_chars, std::vector<int32_t>{30});
  const auto* block = FindBlock<PedigreeBlock3>(*doc);
  ASSERT_NE(block, nullptr);
  ASSERT_EQ(block->cells.size(), 14u);
  EXPECT_EQ(block->cells[0].text, Cp932("ハーツクライ\nHeart's Cry\n2001 鹿"));
  // An imported dam: "*" on the first name, none on the empty second line;
  // code 99 has no coat colour.
  EXPECT_EQ(block->cells[1].text, Cp932("ダストアンドダイヤモンズ*\n\n2008 "));
  EXPECT_EQ(block->cells[2].text, Cp932("ソセン0"));
  EXPECT_EQ(block->cells[3].text, Cp932("ソセン1*"));
  EXPECT_EQ(block->cells[13].text, Cp932("ソセン11"));
  EXPECT_EQ(block->cells[2].background, 0xFFEEEEu);
  EXPECT_EQ(block->cells[3].background, 0xEEEEFFu);
  EXPECT_EQ(block->cells[2].font, PageFont(0, 0, 0, 1));
  EXPECT_EQ(PageTexts(*doc), std::vector<std::string>{" "});
}

RecordBuilder Ped5() {
  RecordBuilder record(kPed5Size);
  record.Text(7, "イクイノックス").Text(44, "牡").Raw(47, "   ");
  record.Text(57, "キタサンブラック").Text(97, "Kitasan Black").Raw(137, "2012").Raw(141, "03");
  record.Raw(145, "001");
  record.Text(155, "シャトーブランシュ").Raw(235, "2010").Raw(239, "05").Raw(243, "   ");
  record.Text(1429, "サンデーサイレンス").Raw(1469, "US ");
  record.Text(1429 + 50 * 47, "ライラックレーン");
  return record;
}

TEST(PedigreePage, FiveGenerations) {
  const auto doc = BuildPed5Page(Ped5().view());
  ASSERT_NE(doc, nullptr);
  const auto tables = PageTables(*doc);
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(CellText(*tables[0], 0, 0), Cp932("イクイノックス"));
  EXPECT_EQ(CellText(*tables[0], 0, 1), "");
  EXPECT_EQ(CellText(*tables[0], 0, 2), Cp932("牡"));
  const auto* block = FindBlock<PedigreeBlock5>(*doc);
  ASSERT_NE(block, nullptr);
  ASSERT_EQ(block->cells.size(), 62u);
  EXPECT_EQ(block->cells[0].text, Cp932("キタサンブラック(001)\nKitasan Black\n　鹿 2012"));
  // A blank note adds no parentheses.
  EXPECT_EQ(block->cells[1].text, Cp932("シャトーブランシュ\n\n　青鹿 2010"));
  EXPECT_EQ(block->cells[14].text, Cp932("サンデーサイレンス(US)"));
  EXPECT_EQ(block->cells[61].text, Cp932("ライラックレーン"));
  EXPECT_EQ(block->cells[61].background, 0xEEEEFFu);
  EXPECT_EQ(block->cells[60].background, 0xFFEEEEu);
}

TEST(PedigreePage, SecondTitleCellShowsWhenItsFirstByteIsNotBlank) {
  RecordBuilder record = Ped5();
  record.Text(47, "外");
  const auto doc = BuildPed5Page(record.view());
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(CellText(*PageTables(*doc).at(0), 0, 1), Cp932("外"));
}

TEST(PedigreePage, EmptyRecordGivesNoPage) {
  EXPECT_EQ(BuildPedPage({}), nullptr);
  EXPECT_EQ(BuildPed5Page({}), nullptr);
}

TEST(PedigreePage, ShortRecordsReadAsBlankPastTheirEnd) {
  const ExactBuffer ped(Ped().view().substr(0, 121));  // ends before the dam
  const auto doc = BuildPedPage(ped.view());
  ASSERT_NE(doc, nullptr);
  const auto* block = FindBlock<PedigreeBlock3>(*doc);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->cells[0].text, Cp932("ハーツクライ\nHeart's Cry\n2001 鹿"));
  EXPECT_EQ(block->cells[1].text, "\n\n ");
  EXPECT_EQ(block->cells[13].text, "");

  for (size_t length : {size_t(1), size_t(60), size_t(1500), kPed5Size - 1}) {
    const ExactBuffer ped5(Ped5().view().substr(0, length));
    const auto doc5 = BuildPed5Page(ped5.view());
    ASSERT_NE(doc5, nullptr) << length;
    EXPECT_GT(PageDocHeight(doc5.get()), 0);
  }
  // Lead bytes everywhere, and "A" and a lead byte by turns, so that fields
  // of odd and of even width end in the first byte of a character: no cell
  // line may end in half a character or lose the ASCII that follows a field
  // (the note's ")") to one.
  std::string pairs;
  while (pairs.size() < kPed5Size) pairs += "A\x81";
  for (const std::string& bytes : {std::string(kPed5Size, '\x81'), pairs.substr(0, kPed5Size)}) {
    const ExactBuffer hostile(bytes);
    const auto doc5 = BuildPed5Page(hostile.view());
    ASSERT_NE(doc5, nullptr);
    size_t notes = 0;
    for (const PedigreeCell& cell : FindBlock<PedigreeBlock5>(*doc5)->cells) {
      std::string_view text = cell.text;
      while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        EXPECT_TRUE(IsWholeCp932(line)) << testing::PrintToString(line);
        notes += line.ends_with(")");
        text.remove_prefix(std::min(text.size(), line.size() + 1));
      }
    }
    EXPECT_GT(notes, 0u) << "the notes' closing brackets";
  }
}

}  // namespace
}  // namespace ruv
