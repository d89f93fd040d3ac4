// The horse page's placing counter tables (see placing_counter_table.h):
// eight of them in three page rows, each described once below.
#include <vector>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/horse/horse_fields.h"
#include "viewer/engine/pages/horse/horse_page_sections.h"
#include "viewer/engine/pages/shared/placing_counter_table.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

using H = HorseFields;

// Passed as the first field of every table's CounterTableStyle, so all eight tables share it.
constexpr int32_t kCounterChars = 4;
// Only the elsewhere table sets it, as its label background; the other tables keep the style's
// default.
constexpr PageColourName kValueBackground = PageColourName::kWhite;

// clang-format off
struct Texts {
  // Each table has one leading entry and then one label per counter row: the going table's 12
  // labels match kGoingRows, each distance table's 8 match kDistanceRows, and courses and
  // elsewhere match their five and two rows, so adding a row needs a label here.
  const TextTable overall{"成績トータル", " "};
  const TextTable straight{"直線トータル", " "};
  const TextTable style{"連対時脚質", " "};
  const TextTable going{"コース", "芝良", "芝稍重", "芝重", "芝不良", "ダ良", "ダ稍重", "ダ重",
                        "ダ不良", "障良", "障稍重", "障重", "障不良"};
  const TextTable turf_distance{"コース", "芝～1000m", "芝～1200m", "芝～1400m", "芝～1600m",
                                "芝～1800m", "芝～2000m", "芝～2200m", "芝2200m～"};
  const TextTable dirt_distance{"コース", "ダ～1000m", "ダ～1200m", "ダ～1400m", "ダ～1600m",
                                "ダ～1800m", "ダ～2000m", "ダ～2200m", "ダ2200m～"};
  const TextTable courses{"コース", "芝右", "芝左", "ダート右", "ダート左", "障害トータル"};
  const TextTable elsewhere{" ", "地方成績", "交流成績"};
};
// clang-format on

const Texts& Get() {
  // Built on the first call and then kept.
  static const Texts texts;
  return texts;
}

// A table of one row of counters whose label is a blank, centred.
void AddSingleRowTable(PageDoc* doc, std::string_view horse, const TextTable& texts,
                       CounterRowField field, CounterHeading heading = CounterHeading::kPlacings) {
  // Wraps the single field as a one-element list of rows.
  const CounterRowField rows[] = {field};
  AddPlacingCounterTable(doc, horse, texts, rows, {kCounterChars, heading, CellAlign::kCentre});
}

}  // namespace

void AddPlacingCounterTables(PageDoc* doc, std::string_view horse) {
  const Texts& t = Get();
  // The overall counters are three digits wide; the straight and style counters are two.
  AddSingleRowTable(doc, horse, t.overall, {H::kOverall, H::kWideCounterWidth});
  AddSingleRowTable(doc, horse, t.straight, {H::kStraight, H::kCounterWidth});
  // The style table takes the kStyles heading in place of the placing heading.
  AddSingleRowTable(doc, horse, t.style, {H::kStyle, H::kCounterWidth}, CounterHeading::kStyles);
  // Ends the first page row, which holds the three single-row tables.
  NewPageRow(doc);

  // The going table is measured in the bold font; its cells keep the normal one.
  CounterTableStyle going_style{kCounterChars};
  going_style.measure_font = PageFont(1, 0, 1, 1);
  // With rows 8 bytes apart, the 12 going rows from 720 end at 816, where the turf distance block
  // starts, and its 8 rows end at 880, where the dirt block starts.
  AddPlacingCounterTable(doc, horse, t.going,
                         ConsecutiveCounterRows(H::kGoing, H::kGoingRows, H::kCounterWidth),
                         going_style);
  AddPlacingCounterTable(
      doc, horse, t.turf_distance,
      ConsecutiveCounterRows(H::kTurfDistance, H::kDistanceRows, H::kCounterWidth),
      {kCounterChars});
  AddPlacingCounterTable(
      doc, horse, t.dirt_distance,
      ConsecutiveCounterRows(H::kDirtDistance, H::kDistanceRows, H::kCounterWidth),
      {kCounterChars});
  NewPageRow(doc);

  // The row order here must follow the labels in t.courses.
  const CounterRowField courses[] = {{H::kTurfRight, H::kCounterWidth},
                                     {H::kTurfLeft, H::kCounterWidth},
                                     {H::kDirtRight, H::kCounterWidth},
                                     {H::kDirtLeft, H::kCounterWidth},
                                     {H::kSteeplechase, H::kCounterWidth}};
  AddPlacingCounterTable(doc, horse, t.courses, courses, {kCounterChars});
  // Local counters are three digits wide and exchange counters two, matching their field widths.
  const CounterRowField elsewhere[] = {{H::kLocal, H::kWideCounterWidth},
                                       {H::kExchange, H::kCounterWidth}};
  CounterTableStyle elsewhere_style{kCounterChars};
  elsewhere_style.label_background = kValueBackground;
  AddPlacingCounterTable(doc, horse, t.elsewhere, elsewhere, elsewhere_style);
  // Closes the last of the three rows, so the caller can add its rule straight after.
  NewPageRow(doc);
}

}  // namespace ruv
