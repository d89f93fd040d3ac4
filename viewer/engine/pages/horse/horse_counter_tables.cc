// The horse page's placing counter tables: five columns each, the table's
// name (or "コース") over the row labels and the four counters (1st, 2nd, 3rd,
// unplaced) of each row. Every table is described once below; the page
// lays them out in three rows.
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/horse/horse_fields.h"
#include "viewer/engine/pages/horse/horse_page_sections.h"
#include "viewer/engine/records/record_field.h"

namespace ruv {
namespace {

using H = HorseFields;

constexpr std::array<int32_t, 5> kColumnChars = {12, 4, 4, 4, 4};
constexpr int kTextColour = 19, kLabelBackground = 3, kValueBackground = 0;

PageFontHandle CellFont() { return PageFont(1, 0, 0, 1); }

// One row of counters: its label and where its four counters are.
struct CounterRow {
  std::string label;
  size_t offset;
  size_t width;  // digits of each counter
};

struct CounterTable {
  std::string name;  // the heading over the labels
  std::array<std::string, 4> headings;
  std::vector<CounterRow> rows;
  CellAlign label_align = CellAlign::kLeft;
  int label_background = kLabelBackground;
  // The going table is measured in the bold font; its cells keep the normal one.
  PageFontHandle measure_font = CellFont();
};

const std::array<std::string, 4> kPlaces = {"１着", "２着", "３着", "着外"};
const std::array<std::string, 4> kStyles = {"逃", "先", "差", "追"};
constexpr const char* kCourse = "コース";

// Rows whose counters lie `stride` bytes apart from `first` on.
std::vector<CounterRow> EvenRows(std::initializer_list<const char*> labels, size_t first) {
  std::vector<CounterRow> rows;
  for (const char* label : labels) {
    rows.push_back({label, first + rows.size() * H::kCounterRowStride, H::kCounterWidth});
  }
  return rows;
}

using PageRowTables = std::vector<std::vector<CounterTable>>;

// The texts below are written as UTF-8; the pages show CP932.
PageRowTables ToCp932(PageRowTables rows) {
  for (std::vector<CounterTable>& page_row : rows) {
    for (CounterTable& table : page_row) {
      table.name = cp932::FromUtf8(table.name);
      for (std::string& heading : table.headings) heading = cp932::FromUtf8(heading);
      for (CounterRow& row : table.rows) row.label = cp932::FromUtf8(row.label);
    }
  }
  return rows;
}

// clang-format off
const PageRowTables& PageRows() {
  static const PageRowTables rows = ToCp932({
      {{"成績トータル", kPlaces, {{" ", H::kOverall, H::kWideCounterWidth}}, CellAlign::kCentre},
       {"直線トータル", kPlaces, {{" ", H::kStraight, H::kCounterWidth}}, CellAlign::kCentre},
       {"連対時脚質", kStyles, {{" ", H::kStyle, H::kCounterWidth}}, CellAlign::kCentre}},
      {{kCourse, kPlaces,
        EvenRows({"芝良", "芝稍重", "芝重", "芝不良", "ダ良", "ダ稍重", "ダ重", "ダ不良",
                  "障良", "障稍重", "障重", "障不良"}, H::kGoing),
        CellAlign::kLeft, kLabelBackground, PageFont(1, 0, 1, 1)},
       {kCourse, kPlaces,
        EvenRows({"芝～1000m", "芝～1200m", "芝～1400m", "芝～1600m", "芝～1800m",
                  "芝～2000m", "芝～2200m", "芝2200m～"}, H::kTurfDistance)},
       {kCourse, kPlaces,
        EvenRows({"ダ～1000m", "ダ～1200m", "ダ～1400m", "ダ～1600m", "ダ～1800m",
                  "ダ～2000m", "ダ～2200m", "ダ2200m～"}, H::kDirtDistance)}},
      {{kCourse, kPlaces,
        {{"芝右", H::kTurfRight, H::kCounterWidth}, {"芝左", H::kTurfLeft, H::kCounterWidth},
         {"ダート右", H::kDirtRight, H::kCounterWidth}, {"ダート左", H::kDirtLeft, H::kCounterWidth},
         {"障害トータル", H::kSteeplechase, H::kCounterWidth}}},
       {" ", kPlaces,
        {{"地方成績", H::kLocal, H::kWideCounterWidth}, {"交流成績", H::kExchange, H::kCounterWidth}},
        CellAlign::kLeft, kValueBackground}},
  });
  return rows;
}
// clang-format on

void SetCell(PageDoc* doc, PageTable* table, int32_t col, int32_t row, std::string_view text,
             int background, CellAlign align) {
  SetTableCell(doc, table, CellFont(), PageColour(kTextColour), PageColour(background), col, row,
               int32_t(align), kBorderFlat, text);
}

void AddCounterTable(PageDoc* doc, const CounterTable& layout, std::string_view horse) {
  PageTable* table =
      NewPageTable(doc, layout.measure_font, int32_t(layout.rows.size()) + 1, kColumnChars);
  SetCell(doc, table, 0, 0, layout.name, kLabelBackground, CellAlign::kCentre);
  for (size_t i = 0; i < layout.headings.size(); ++i) {
    SetCell(doc, table, int32_t(i) + 1, 0, layout.headings[i], kLabelBackground,
            CellAlign::kCentre);
  }
  for (size_t r = 0; r < layout.rows.size(); ++r) {
    const CounterRow& row = layout.rows[r];
    const int32_t table_row = int32_t(r) + 1;
    SetCell(doc, table, 0, table_row, row.label, layout.label_background, layout.label_align);
    for (size_t i = 0; i < H::kCounterCount; ++i) {
      const int counter = FieldToInt(horse, row.offset + i * row.width, row.width);
      SetCell(doc, table, int32_t(i) + 1, table_row, std::to_string(counter), kValueBackground,
              CellAlign::kRight);
    }
  }
}

}  // namespace

void AddPlacingCounterTables(PageDoc* doc, std::string_view horse) {
  for (const std::vector<CounterTable>& page_row : PageRows()) {
    for (const CounterTable& table : page_row) AddCounterTable(doc, table, horse);
    NewPageRow(doc);
  }
}

}  // namespace ruv
