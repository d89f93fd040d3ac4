// The meeting, title and summary texts of the race heading.
#include "viewer/engine/pages/shared/race_heading_text.h"

#include <array>

#include "viewer/engine/pages/shared/race_conditions.h"
#include "viewer/engine/pages/shared/race_formatters.h"
#include "viewer/engine/records/code_tables.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"

namespace ruv {
namespace {

using W = RaceHeadingWidths;

// clang-format off
struct Tables {
  // One table per course code byte, by digit.
  const std::array<ruv::TextTable, 4> course{{
      {"ダート", "芝"},
      {"右", "左"},
      {"内", "外", "外→内", "襷", "大障害", "内２周", "内→外"},
      {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ａ１", "Ａ２"},
  }};
  // Indexed by the Word enum below, so the two must keep the same order. The edition suffix "回 "
  // ends in a blank so that the race name that follows it in the title is set apart.
  const ruv::TextTable words{"回", "日目", "Ｒ", "第", "回 ", "ｍ", "頭"};
};
// clang-format on
enum Word {
  kMeetingSuffix,
  kDaySuffix,
  kRaceSuffix,
  kEditionPrefix,
  kEditionSuffix,
  kMetres,
  kRunnersSuffix
};

// Both tables are built once, on the first call, and every formatter here reads the same instance.
const Tables& Get() {
  static const Tables tables;
  return tables;
}

std::string WordText(Word word) { return std::string(Get().words.At(word)); }

// A digit field as stored, with a single digit made full-width.
std::string FullWidthNumber(std::string_view race, size_t offset, size_t width) {
  return ruv::ToFullWidthDigit(ruv::StoredField(race, offset, width));
}

// Where the race key, which opens every race-keyed record, holds them.
constexpr size_t kKeyPlace = 0, kKeyMeeting = 6, kKeyDay = 8, kKeyRaceNumber = 10;

// Takes the four offsets as arguments so that one text serves both a race record's own layout and
// the race key at the start of any keyed record. The place field is read as a number and named
// through PlaceName.
std::string MeetingText(std::string_view record, size_t place, size_t meeting, size_t day,
                        size_t race_number) {
  return FullWidthNumber(record, meeting, W::kMeeting) + WordText(kMeetingSuffix) +
         std::string(ruv::PlaceName(ruv::FieldToInt(record, place, W::kPlace))) +
         FullWidthNumber(record, day, W::kDay) + WordText(kDaySuffix) +
         FullWidthNumber(record, race_number, W::kRaceNumber) + WordText(kRaceSuffix);
}

}  // namespace

// AtDigit picks the entry by the grade digit, so '0' gives the first mark of the chosen table.
std::string_view GradeMarks::Mark(char grade, bool second_table) const {
  return (second_table ? second_ : first_).AtDigit(grade);
}

const GradeMarks& StandardGradeMarks() {
  static const GradeMarks marks({"Ｇ１", "Ｇ２", "Ｇ３", "JG１", "JG２", "JG３"},
                                {"Jpn1", "Jpn2", "Jpn3", "JG１", "JG２", "JG３"});
  return marks;
}

// Same first table as StandardGradeMarks; its second table gives jump grades blanks instead of
// "JG" marks.
const GradeMarks& ResultGradeMarks() {
  static const GradeMarks marks({"Ｇ１", "Ｇ２", "Ｇ３", "JG１", "JG２", "JG３"},
                                {"Jpn1", "Jpn2", "Jpn3", "    ", "    ", "    "});
  return marks;
}

std::string FormatMeeting(std::string_view race, const RaceHeadingFields& fields) {
  return MeetingText(race, fields.place, fields.meeting, fields.day, fields.race_number);
}

std::string FormatKeyMeeting(std::string_view keyed_record) {
  return MeetingText(keyed_record, kKeyPlace, kKeyMeeting, kKeyDay, kKeyRaceNumber);
}

std::string FormatEdition(std::string_view race, const RaceHeadingFields& fields) {
  // The number is re-printed with std::to_string, so leading zeros go: "003" becomes "3", written
  // "第３回 ", while 12 stays "第12回 ".
  const int edition = ruv::FieldToInt(race, fields.edition, W::kEdition);
  if (edition == 0) return {};
  return WordText(kEditionPrefix) + ruv::ToFullWidthDigit(std::to_string(edition)) +
         WordText(kEditionSuffix);
}

std::string FormatGradeMark(std::string_view race, const RaceHeadingFields& fields,
                            const GradeMarks& marks) {
  // Only record types with a selector offset can use the second table; a non-blank byte there
  // chooses it.
  const bool second_table =
      fields.grade_selector && ruv::FieldByte(race, *fields.grade_selector) != ' ';
  const std::string_view mark = marks.Mark(RaceGradeByte(race, fields), second_table);
  // The parentheses are added only around a mark, so a race without a grade adds nothing to the
  // title.
  return mark.empty() ? std::string() : "(" + std::string(mark) + ")";
}

std::string FormatRaceTitle(std::string_view race, const RaceHeadingFields& fields,
                            const GradeMarks& marks) {
  return FormatEdition(race, fields) + ruv::DisplayField(race, fields.name, W::kName) +
         FormatGradeMark(race, fields, marks);
}

std::string FormatRaceDate(std::string_view race, const RaceHeadingFields& fields) {
  return FormatYmd(ruv::FieldView(race, fields.date, W::kDate));
}

std::string CourseTypeText(std::string_view codes) {
  std::string text;
  // Bounded by both the table count and the text length, so a short code text just yields fewer
  // parts.
  for (size_t i = 0; i < Get().course.size() && i < codes.size(); ++i) {
    // For "1012": '1' gives "芝", '0' "右", '1' "外" and '2' "Ｃ", making "芝右外Ｃ".
    text += Get().course[i].AtDigit(codes[i]);
  }
  return text;
}

std::string FormatCourseDistance(std::string_view race, const RaceHeadingFields& fields) {
  // The odds layout has neither offset, so it gets an empty text; the summary then shows two
  // blanks side by side there.
  if (!fields.course_codes || !fields.distance) return {};
  const std::string codes = ruv::CopyField(race, *fields.course_codes, W::kCourseCodes);
  const int distance = ruv::FieldToInt(race, *fields.distance, W::kDistance);
  // The distance is written with std::to_string in half-width digits: 1600 gives "1600ｍ".
  return CourseTypeText(codes) + std::to_string(distance) + WordText(kMetres);
}

std::string FormatRunnerCount(std::string_view race, const RaceHeadingFields& fields) {
  return ruv::ToFullWidthDigit(std::to_string(RaceRunnerCount(race, fields))) +
         WordText(kRunnersSuffix);
}

std::string FormatRaceSummary(std::string_view race, const RaceHeadingFields& fields) {
  // The separating blanks are always written, even when a part is empty.
  return FormatRaceDate(race, fields) + " " + FormatRaceConditions(race, fields) + " " +
         FormatCourseDistance(race, fields) + " " + FormatRunnerCount(race, fields);
}

}  // namespace ruv
