// The texts of the race heading's first two rows: the meeting ("３回東京５日目
// 11Ｒ"), the title (edition, race name, grade mark) and the summary line
// (date, conditions, course and distance, runners). Each reads one race
// record through its type's RaceHeadingFields; every text is CP932.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "viewer/engine/pages/shared/race_heading_fields.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {

// The marks of grade bytes '0'..'5' in a title, in two tables: the second
// serves records whose grade table selector is not blank. Pages and formats
// differ in their marks, so each brings its own; texts are UTF-8 literals.
class GradeMarks {
 public:
  GradeMarks(std::initializer_list<const char*> first, std::initializer_list<const char*> second)
      : first_(first), second_(second) {}

  // The mark of `grade`; empty for a byte outside '0'..'5'.
  std::string_view Mark(char grade, bool second_table) const;

 private:
  ruv::TextTable first_;
  ruv::TextTable second_;
};

// "Ｇ１", "Ｇ２", "Ｇ３", "JG１", "JG２", "JG３", and "Jpn1", "Jpn2", "Jpn3",
// "JG１", "JG２", "JG３" from the second table.
const GradeMarks& StandardGradeMarks();

// The race result's marks: the first table as above, the second "Jpn1",
// "Jpn2", "Jpn3" and four blanks for the jump grades.
const GradeMarks& ResultGradeMarks();

// "%s回%s%s日目%sＲ" of the meeting number, the place name, the day and the
// race number; the numbers as stored, through ToFullWidthDigit.
std::string FormatMeeting(std::string_view race, const RaceHeadingFields& fields);

// The same text of any record that begins with the race key, as every
// race-keyed record does.
std::string FormatKeyMeeting(std::string_view keyed_record);

// "第%s回 " of the edition number (ToFullWidthDigit of "%d"); empty for 0.
std::string FormatEdition(std::string_view race, const RaceHeadingFields& fields);

// "(%s)" of the grade byte's mark; empty when the byte is not '0'..'5'.
std::string FormatGradeMark(std::string_view race, const RaceHeadingFields& fields,
                            const GradeMarks& marks);

// The edition, the trimmed race name and the grade mark.
std::string FormatRaceTitle(std::string_view race, const RaceHeadingFields& fields,
                            const GradeMarks& marks);

// The race date as FormatYmd writes it.
std::string FormatRaceDate(std::string_view race, const RaceHeadingFields& fields);

// The course descriptor of the four course code bytes: surface ('0' "ダート",
// '1' "芝"), direction ('0' "右", '1' "左"), layout ('0'..'6' "内", "外",
// "外→内", "襷", "大障害", "内２周", "内→外") and rail ('0'..'5' "Ａ", "Ｂ",
// "Ｃ", "Ｄ", "Ａ１", "Ａ２"). A blank byte, or one outside its table, adds
// nothing ("1012" gives "芝右外Ｃ", four blanks an empty text).
std::string CourseTypeText(std::string_view codes);

// "%s%dｍ" of the course descriptor and the distance; an empty text for a
// record type without course fields.
std::string FormatCourseDistance(std::string_view race, const RaceHeadingFields& fields);

// "%s頭" of the runner count through ToFullWidthDigit ("９頭", "16頭").
std::string FormatRunnerCount(std::string_view race, const RaceHeadingFields& fields);

// "%s %s %s %s" of the date, the conditions, the course and distance, and
// the runner count.
std::string FormatRaceSummary(std::string_view race, const RaceHeadingFields& fields);

}  // namespace ruv
