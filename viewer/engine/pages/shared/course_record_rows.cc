// Time-record rows, one table-driven row setter for all three records.
#include "viewer/engine/pages/shared/course_record_rows.h"

#include "viewer/engine/pages/shared/race_formatters.h"
#include "viewer/engine/pages/shared/race_heading.h"
#include "viewer/engine/records/code_tables.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

// All three records share these byte widths. Only their offsets differ, and those come from
// CourseRecordFields.
constexpr size_t kDateWidth = 8, kTimeWidth = 4, kHorseWidth = 30, kWeightWidth = 3,
                 kJockeyWidth = 8, kPlaceWidth = 2;

// Entries 0 to 2 must stay in label-byte order, because CourseRecordLabel indexes by byte minus
// '0'. The Label enum below must follow this same order.
const ruv::TextTable& Labels() {
  // By label byte '0'..'2', then the labels of the other two rows.
  static const ruv::TextTable labels{"基準タイム", "レコード", "参考タイム", "ＪＲＡレコード",
                                     "レースレコード"};
  return labels;
}
enum Label { kStandardTime, kRecord, kReferenceTime, kJraRecord, kRaceRecord };

void SetRecordRow(PageDoc* doc, PageTable* table, std::string_view race,
                  const CourseRecordFields& fields, const CourseRecordColumns& columns, int32_t row,
                  std::string_view label) {
  // Converts an inclusive ColumnRange into a span on this row.
  const auto cell = [row](ColumnRange range) { return TableCellSpan{row, range.from, range.to}; };
  // The label takes column 0 only.
  SetHeadingLabel(doc, table, {row, 0, 0}, label);
  SetHeadingValue(doc, table, cell(columns.time),
                  FormatRaceTime(ruv::FieldView(race, fields.time, kTimeWidth)));
  SetHeadingValue(doc, table, cell(columns.horse),
                  ruv::DisplayField(race, fields.horse, kHorseWidth));
  SetHeadingValue(doc, table, cell(columns.weight),
                  FormatRecordWeight(ruv::FieldToInt(race, fields.weight, kWeightWidth)));
  SetHeadingValue(doc, table, cell(columns.jockey),
                  ruv::DisplayField(race, fields.jockey, kJockeyWidth));
  SetHeadingValue(doc, table, cell(columns.date),
                  FormatYmd(ruv::FieldView(race, fields.date, kDateWidth)));
  // The course record has no place offset, so its last column holds a single blank. The JRA and
  // race records show the place name for their two-digit code.
  const std::string_view place =
      fields.place ? ruv::PlaceName(ruv::FieldToInt(race, *fields.place, kPlaceWidth))
                   : std::string_view(" ");
  SetHeadingValue(doc, table, cell(columns.last), place);
}

}  // namespace

std::string_view CourseRecordLabel(char label_byte) {
  // A blank byte gets the same label as '1'.
  if (label_byte == ' ') return Labels().At(kRecord);
  // For example, '2' maps to index 2, "参考タイム". Any other byte gives an empty text, and the row is
  // still filled.
  if (label_byte >= '0' && label_byte <= '2') return Labels().At(size_t(label_byte - '0'));
  return {};
}

void SetCourseRecordRows(PageDoc* doc, PageTable* table, std::string_view race,
                         const CourseRecordLayout& layout, const CourseRecordColumns& columns,
                         int32_t first_row, bool with_race_record) {
  // The first row is labelled from the record's own label byte, for example offset 124 in a result
  // record.
  SetRecordRow(doc, table, race, layout.course, columns, first_row,
               CourseRecordLabel(ruv::FieldByte(race, layout.label)));
  // The JRA row is always set, directly below the first row.
  SetRecordRow(doc, table, race, layout.jra, columns, first_row + 1, Labels().At(kJraRecord));
  // The race's own record row is set only when the caller asks for it.
  if (with_race_record) {
    SetRecordRow(doc, table, race, layout.race, columns, first_row + 2, Labels().At(kRaceRecord));
  }
}

}  // namespace ruv
