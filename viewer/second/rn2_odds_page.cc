// Vistrok's odds page: the heading and the three odds tables.
#include "viewer/second/rn2_odds_page.h"

#include <array>
#include <vector>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/odds/frame_allocation.h"
#include "viewer/engine/pages/odds/odds_pair_tables.h"
#include "viewer/engine/pages/odds/odds_record_fields.h"
#include "viewer/engine/pages/odds/odds_sections.h"
#include "viewer/engine/pages/shared/frame_colours.h"
#include "viewer/engine/pages/shared/race_formatters.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/text_table.h"
#include "viewer/second/rn2_grade_marks.h"

namespace ruv::rn2 {
namespace {

using O = OddsRecordFields;

// clang-format off
inline constexpr RaceHeadingFields kOddsRaceHeading{
    .place = 0, .year = 2, .meeting = 6, .day = 8, .race_number = 10, .date = 12,
    .edition = 25, .name = 28, .grade = 72, .grade_selector = std::nullopt, .condition_text = 75,
    .race_symbol = 93, .designation = 95, .age_row = 97, .condition_kind = 98,
    .class_code = 99, .course_codes = std::nullopt, .distance = std::nullopt, .runners = 109};
// clang-format on

constexpr PageColourName kTextColour = PageColourName::kBlack, kWhite = PageColourName::kWhite;
// The widths that odds texts are left-padded to: 4 for the win and bracket quinella texts, 6 for
// the quinella texts.
constexpr size_t kShortOddsWidth = 4, kLongOddsWidth = 6;
// Bracket quinella pairs are read over frames 1 to 8 whatever the runner count, so their entry
// positions never shift.
constexpr int kFrames = 8;
// Character widths of the win table's number column and odds column.
constexpr std::array<int32_t, 2> kWinColumnChars{4, 6};

// clang-format off
const TextTable& Words() {
  static const TextTable words{"単勝オッズ", "枠連オッズ", "馬連オッズ", "馬番", "オッズ", "☆", "消"};
  return words;
}
// clang-format on
enum Word { kWinTitle, kBracketTitle, kQuinellaTitle, kNumberHeading, kOddsHeading, kStar, kVoid };

PageFontHandle TableFont() { return PageFont(1, 0, 0, 1); }

// The title gets a row of its own, and the second NewPageRow starts the row that the table goes
// into.
void AddTableTitle(PageDoc* doc, Word title) {
  NewPageRow(doc);
  AddPageText(doc, Words().At(title), PageColour(kTextColour), PageFont(0, 0, 0, 2));
  NewPageRow(doc);
}

void SetCell(PageDoc* doc, PageTable* table, int32_t column, int32_t row, std::string_view text,
             CellAlign align, ColourRef background) {
  SetTableCell(doc, table, TableFont(), PageColour(kTextColour), background, column, row,
               int32_t(align), kBorderFlat, text);
}

// The table has a header row plus one row per runner; with 0 runners it has only the header. Each
// number cell takes the colour of its runner's frame.
void BuildWinOddsTable(PageDoc* doc, std::string_view odds, int runners) {
  AddTableTitle(doc, kWinTitle);
  PageTable* table = NewPageTable(doc, TableFont(), runners + 1, kWinColumnChars);
  // If the table cannot be made, its title stays on the page and the other tables still follow.
  if (table == nullptr) return;
  SetCell(doc, table, 0, 0, Words().At(kNumberHeading), CellAlign::kCentre, PageColour(kWhite));
  SetCell(doc, table, 1, 0, Words().At(kOddsHeading), CellAlign::kCentre, PageColour(kWhite));
  for (int i = 0; i < runners; ++i) {
    SetCell(doc, table, 0, i + 1, std::to_string(i + 1), CellAlign::kCentre,
            FrameColour(FrameOfHorse(i, runners)));
    SetCell(
        doc, table, 1, i + 1,
        Rn2OddsText(FieldView(odds, O::kWin.OffsetOf(size_t(i)), O::kWin.width), kShortOddsWidth),
        CellAlign::kRight, PageColour(kWhite));
  }
}

// Frames pair with themselves (1-1, 1-2 .. 8-8), runners do not (1-2 .. 17-18).
enum class Pairs { kSelfIncluded, kDistinct };

// The odds texts of the pair triangle at `field`, one entry per pair in the
// order above, of numbers 1 to `last`; blank entries give no text.
std::vector<PairText> PairTexts(std::string_view odds, const OddsEntries& field, int last,
                                Pairs pairs, size_t width) {
  std::vector<PairText> texts;
  // entry advances for every pair, blank or not, so each pair always reads its own fixed slot.
  // With last 3 and kDistinct, the pairs 1-2, 1-3 and 2-3 read entries 0, 1 and 2, and a blank
  // entry 1 drops only 1-3.
  size_t entry = 0;
  for (int first = 1; first <= last; ++first) {
    // With kSelfIncluded and last 8 there are 8+7+…+1 = 36 pairs; with kDistinct the diagonal is
    // skipped.
    const int from = pairs == Pairs::kSelfIncluded ? first : first + 1;
    for (int second = from; second <= last; ++second, ++entry) {
      std::string text = Rn2OddsText(FieldView(odds, field.OffsetOf(entry), field.width), width);
      if (!text.empty()) texts.push_back({first, second, std::move(text)});
    }
  }
  return texts;
}

void BuildBracketQuinellaTable(PageDoc* doc, std::string_view odds, int runners) {
  AddTableTitle(doc, kBracketTitle);
  const std::vector<PairText> texts =
      PairTexts(odds, O::kBracketQuinella, kFrames, Pairs::kSelfIncluded, kShortOddsWidth);
  PageTable* table = NewFramePairTable(doc, TableFont(), runners, texts);
  if (table == nullptr) return;
  for (const PairText& pair : texts) {
    SetFramePairCell(doc, table, TableFont(), runners, pair.first, pair.second, pair.text,
                     PageColour(kTextColour), PageColour(kWhite));
  }
}

void BuildQuinellaTable(PageDoc* doc, std::string_view odds, int runners) {
  AddTableTitle(doc, kQuinellaTitle);
  // Quinella pairs are read up to kMostRunners whatever the runner count, which keeps their entry
  // positions fixed.
  const std::vector<PairText> texts =
      PairTexts(odds, O::kQuinella, kMostRunners, Pairs::kDistinct, kLongOddsWidth);
  PageTable* table = NewHorsePairTable(doc, TableFont(), runners, texts);
  if (table == nullptr) return;
  for (const PairText& pair : texts) {
    SetHorsePairCell(doc, table, TableFont(), runners, pair.first, pair.second, pair.text,
                     PageColour(kTextColour), PageColour(kWhite));
  }
}

}  // namespace

// The first byte picks a marker; an empty view counts as blank. For "00123" the value 123 formats
// as "12.3", padded to width 6 as "  12.3"; a text already at or over the width is left as it is.
std::string Rn2OddsText(std::string_view entry, size_t width) {
  const char first = entry.empty() ? ' ' : entry.front();
  if (first == '*') return std::string(Words().At(kStar));
  // One blank rather than an empty text, so PairTexts keeps this pair in its list while it drops
  // the pair of a blank entry.
  if (first == '-') return " ";
  if (first == '/') return std::string(Words().At(kVoid));
  if (IsBlankField(entry, 0, entry.size())) return {};
  std::string text = FormatTenths(FieldToInt(entry));
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// The mode does not change the page, since both odds records share one layout.
PageDocPtr BuildOddsPage(OddsMode /*mode*/, std::string_view odds) {
  if (odds.empty()) return nullptr;
  const int runners = OddsRunnerCount(odds, kOddsRaceHeading);
  PageDocPtr doc =
      NewPageDoc(PageColour(PageColourName::kPaper), PageColour(PageColourName::kSilver),
                 PageColour(PageColourName::kPaper));
  if (!doc) return nullptr;
  NewPageRow(doc.get());
  // A failed heading discards the whole page, whereas a table that cannot be made only leaves that
  // table out.
  if (AddOddsHeading(doc.get(), odds, kOddsRaceHeading, Rn2GradeMarks()) == nullptr) {
    return nullptr;
  }
  NewPageRow(doc.get());
  BuildWinOddsTable(doc.get(), odds, runners);
  // Each table starts on a fresh row, and the last call adds a row after the quinella table.
  NewPageRow(doc.get());
  BuildBracketQuinellaTable(doc.get(), odds, runners);
  NewPageRow(doc.get());
  BuildQuinellaTable(doc.get(), odds, runners);
  NewPageRow(doc.get());
  return doc;
}

}  // namespace ruv::rn2
