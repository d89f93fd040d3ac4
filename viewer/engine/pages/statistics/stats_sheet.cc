// The period sections of the statistics sheets, drawn from the layouts below.
#include "viewer/engine/pages/statistics/stats_sheet.h"

#include <array>
#include <string>
#include <vector>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/records/record_field.h"

namespace ruv {
namespace {

constexpr PageColourName kHeadingText = PageColourName::kBlack,
                         kLabelBackground = PageColourName::kSilver,
                         kValueBackground = PageColourName::kWhite;
constexpr PageColourName kFreeText = PageColourName::kBlack,
                         kProfileText = PageColourName::kDarkGrey;
// Digits of one career counter, which is wider than any period block's counters.
constexpr size_t kCareerDigits = 5;

// Character width of each counter column in every counter table.
constexpr int32_t kCounterChars = 5;
constexpr std::array<int32_t, 5> kMoneyColumns = {14, 12, 12, 12, 12};

// Prize money of a period: flat main, flat added, jumps main, jumps added, in
// thousands of yen, each field as wide as the block stores it.
struct MoneyField {
  size_t offset;  // from the money table's offset
  size_t width;
};
// The fields lie end to end: 0+7, 7+6, 13+7, 20+6, so the four span 26 bytes. The money table at
// 36 thus ends at 62, where the running-style counters begin.
constexpr std::array<MoneyField, 4> kMoneyFields = {{{0, 7}, {7, 6}, {13, 7}, {20, 6}}};

PageFontHandle TableFont() { return PageFont(1, 0, 0, 1); }
PageFontHandle FreeTextFont() { return PageFont(0, 0, 0, 2); }

// clang-format off
const TextTable& PeriodTitles() { static const TextTable t{"本年成績", "昨年成績"}; return t; }
const TextTable& SirePeriodTitles() {
  static const TextTable t{"本年産駒成績", "昨年産駒成績"};
  return t;
}
// Each period titles table holds one title per period, indexed by the period number.
constexpr size_t kPeriods = 2;
const TextTable& Career() { static const TextTable t{"累計通算成績", "平地", "障害"}; return t; }

const TextTable& Money() {
  static const TextTable t{"賞金累計(千円)", "平地本賞金", "平地付加賞金", "障害本賞金",
                           "障害付加賞金"};
  return t;
}
const TextTable& Overall() { static const TextTable t{"通算成績", "平地", "障害"}; return t; }
const TextTable& Exchange() { static const TextTable t{"地方交流成績", " "}; return t; }
const TextTable& Courses() {
  static const TextTable t{"コース別", "芝右", "芝左", "ダ右", "ダ左", "直線"};
  return t;
}
const TextTable& Styles() { static const TextTable t{"脚質別連対数", " "}; return t; }
const TextTable& SireStyles() { static const TextTable t{"脚質別連対数", ""}; return t; }
const TextTable& Going() {
  static const TextTable t{"馬場状態別", "芝良", "芝稍重", "芝重", "芝不良", "ダ良", "ダ稍重",
                           "ダ重", "ダ不良", "障良", "障稍重", "障重", "障不良"};
  return t;
}
const TextTable& TurfDistances() {
  static const TextTable t{"芝距離別", "芝～1000m", "芝～1200m", "芝～1400m", "芝～1600m",
                           "芝～1800m", "芝～2000m", "芝～2200m", "芝2200m～"};
  return t;
}
const TextTable& DirtDistances() {
  static const TextTable t{"ダ距離別", "ダ～1000m", "ダ～1200m", "ダ～1400m", "ダ～1600m",
                           "ダ～1800m", "ダ～2000m", "ダ～2200m", "ダ2200m～"};
  return t;
}
const TextTable& Racecourses() {
  static const TextTable t{"競馬場別", "京都", "阪神", "中京", "小倉", "東京", "中山", "福島",
                           "新潟", "札幌", "函館"};
  return t;
}
const TextTable& Ages() { static const TextTable t{"年齢別", "３歳", "４歳", "５歳以上"}; return t; }
const TextTable& SireCourses() {
  static const TextTable t{"コース別", "平地芝", "平地ダ", "障害　"};
  return t;
}
// clang-format on

using K = StatsTableKind;
using H = CounterHeading;

// The jockey's period block (740 bytes, counters of 3 digits).
constexpr StatsTableLayout kJockeyMoney[] = {{K::kMoney, Money, 36}};
// A counter table spans its label count × four counters × the sheet's digits. The two overall rows
// take 24 bytes, so the exchange row fills 24 to 36, where the money begins.
constexpr StatsTableLayout kJockeyOverall[] = {{K::kCounters, Overall, 0},
                                               {K::kCounters, Exchange, 24}};
// The five course rows take 60 bytes, from 74 to 134, where the going table begins. The single
// styles row fills 62 to 74.
constexpr StatsTableLayout kJockeyCourses[] = {{K::kCounters, Courses, 74},
                                               {K::kCounters, Styles, 62, H::kStyles}};
// Each eight-row distance table takes 96 bytes: 278 + 96 = 374, and 374 + 96 = 470 for the
// racecourses.
constexpr StatsTableLayout kJockeyDistances[] = {{K::kCounters, TurfDistances, 278},
                                                 {K::kCounters, DirtDistances, 374}};
// The twelve going rows fill 134 to 278. The ten racecourse rows fill 470 to 590, inside the
// 740-byte block.
constexpr StatsTableLayout kJockeyGoing[] = {{K::kCounters, Going, 134},
                                             {K::kCounters, Racecourses, 470}};
// One page row per entry, top to bottom; within a row the tables stand left to right.
constexpr StatsTableRow kJockeyRows[] = {kJockeyMoney, kJockeyOverall, kJockeyCourses,
                                         kJockeyDistances, kJockeyGoing};

// The trainer's period block (524 bytes, counters of 3 digits).
constexpr StatsTableLayout kTrainerDistances[] = {{K::kCounters, TurfDistances, 62},
                                                  {K::kCounters, DirtDistances, 158}};
constexpr StatsTableLayout kTrainerRacecourses[] = {{K::kCounters, Racecourses, 254}};
// The trainer block keeps the overall, exchange and money tables at the jockey's offsets, so those
// rows are shared.
constexpr StatsTableRow kTrainerRows[] = {kJockeyMoney, kJockeyOverall, kTrainerDistances,
                                          kTrainerRacecourses};

// The sire's period block (760 bytes, counters of 4 digits): its offspring's results.
constexpr StatsTableLayout kSireAges[] = {{K::kCounters, Ages, 0},
                                          {K::kCounters, SireCourses, 64},
                                          {K::kCounters, SireStyles, 48, H::kStyles}};
// With four digits a row is 16 bytes. The twelve going rows run from 112 to 304, the turf
// distances to 432 and the dirt distances to 560.
constexpr StatsTableLayout kSireGoing[] = {{K::kCounters, Going, 112},
                                           {K::kCounters, TurfDistances, 304},
                                           {K::kCounters, DirtDistances, 432}};
// In the first row the courses table stands left of the styles table, although its counters lie
// after them: styles 48 to 64, courses 64 to 112.
constexpr StatsTableRow kSireRows[] = {kSireAges, kSireGoing};

void SetHeading(PageDoc* doc, PageTable* table, int32_t col, std::string_view text) {
  // Headings always go on row 0, centred on the label background.
  SetTableCell(doc, table, TableFont(), PageColour(kHeadingText), PageColour(kLabelBackground), col,
               0, int32_t(CellAlign::kCentre), kBorderFlat, text);
}

void SetCounter(PageDoc* doc, PageTable* table, int32_t col, int32_t row, int value) {
  // Counters print as plain decimals, right-aligned; a blank field shows as 0.
  SetTableCell(doc, table, TableFont(), PageColour(kHeadingText), PageColour(kValueBackground), col,
               row, int32_t(CellAlign::kRight), kBorderFlat, std::to_string(value));
}

PageTable* AddMoneyTable(PageDoc* doc, std::string_view record, size_t offset) {
  // Two rows: the headings on row 0 with the title in column 0, and the four amounts in columns 1
  // to 4 of row 1. Row 1 of column 0 stays unset.
  PageTable* table = NewPageTable(doc, TableFont(), 2, kMoneyColumns);
  for (size_t col = 0; col < Money().size(); ++col)
    SetHeading(doc, table, int32_t(col), Money().At(col));
  for (size_t i = 0; i < kMoneyFields.size(); ++i) {
    const MoneyField& field = kMoneyFields[i];
    SetCounter(doc, table, int32_t(i + 1), 1,
               FieldToInt(record, offset + field.offset, field.width));
  }
  return table;
}

void AddPeriodSection(PageDoc* doc, std::string_view record, const StatsSheetLayout& layout,
                      size_t period) {
  // Example: the jockey's last-year block lies at 247 + 1 × 740 = 987.
  const size_t block = layout.period_base + period * layout.period_size;
  // A blank line, a rule and the period title open the section, each on its own row.
  NewPageRow(doc);
  AddSheetText(doc, " ");
  NewPageRow(doc);
  AddPageRule(doc);
  NewPageRow(doc);
  AddSheetText(doc, layout.period_titles().At(period));
  for (const StatsTableRow& row : layout.rows) {
    NewPageRow(doc);
    for (const StatsTableLayout& table : row) {
      // Money tables read their own field widths; every other table reads counters of the sheet's
      // digit count.
      if (table.kind == StatsTableKind::kMoney) {
        AddMoneyTable(doc, record, block + table.offset);
      } else {
        AddCounterTable(doc, record, table.texts(), block + table.offset, layout.counter_digits,
                        table.heading);
      }
    }
  }
  // Set for the jockey and trainer sheets, not for the sire's.
  if (layout.blank_line_after_period) {
    NewPageRow(doc);
    AddSheetText(doc, " ");
  }
}

}  // namespace

const StatsSheetLayout& JockeySheetLayout() {
  // Both jockey blocks end at 247 + 2 × 740 = 1727, inside the 1729-byte record.
  static constexpr StatsSheetLayout layout{247, 740, 3, PeriodTitles, kJockeyRows, true};
  return layout;
}

const StatsSheetLayout& TrainerSheetLayout() {
  // Trainer: the blocks end at 198 + 2 × 524 = 1246 of the record's 1248 bytes.
  static constexpr StatsSheetLayout layout{198, 524, 3, PeriodTitles, kTrainerRows, true};
  return layout;
}

const StatsSheetLayout& SireSheetLayout() {
  // Sire: the blocks end at 488 + 2 × 760 = 2008 of the record's 2010 bytes.
  static constexpr StatsSheetLayout layout{488, 760, 4, SirePeriodTitles, kSireRows, false};
  return layout;
}

PageTable* AddCounterTable(PageDoc* doc, std::string_view record, const TextTable& texts,
                           size_t offset, size_t digits, CounterHeading heading) {
  // One counter row per label. The title at text 0 is not a row, so the career table's three texts
  // give two rows.
  const std::vector<CounterRowField> rows =
      ConsecutiveCounterRows(offset, texts.size() - 1, digits);
  return AddPlacingCounterTable(doc, record, texts, rows, {kCounterChars, heading});
}

void AddCareerSection(PageDoc* doc, std::string_view record, size_t offset) {
  NewPageRow(doc);
  AddSheetText(doc, " ");
  NewPageRow(doc);
  // Career counters always use five digits, whatever the sheet's counter_digits.
  AddCounterTable(doc, record, Career(), offset, kCareerDigits);
}

void AddPeriodSections(PageDoc* doc, std::string_view record, const StatsSheetLayout& layout) {
  // Period 0 is this year's block, period 1 last year's.
  for (size_t period = 0; period < kPeriods; ++period) {
    AddPeriodSection(doc, record, layout, period);
  }
}

void SetProfileCell(PageDoc* doc, PageTable* table, int32_t col, int32_t row, std::string_view text,
                    PageFontHandle font, PageColourName background, CellAlign align) {
  SetTableCell(doc, table, font, PageColour(kProfileText), PageColour(background), col, row,
               int32_t(align), kBorderFlat, text);
}

int AddSheetText(PageDoc* doc, std::string_view text) {
  return AddPageText(doc, text, PageColour(kFreeText), FreeTextFont());
}

void AddSheetFooter(PageDoc* doc, std::string_view footer) {
  NewPageRow(doc);
  AddSheetText(doc, " ");
  NewPageRow(doc);
  AddSheetText(doc, footer);
  NewPageRow(doc);
}

}  // namespace ruv
