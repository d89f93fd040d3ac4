// The race heading's meeting, title and summary texts, read through the
// offset tables of the different race record types.
#include "viewer/engine/pages/shared/race_heading_text.h"

#include <gtest/gtest.h>

#include "tests/engine/cp932_literal.h"
#include "tests/engine/record_builder.h"

namespace ruv {
namespace {

using engine_test::Cp932;
using engine_test::RecordBuilder;

// The size of each race record type, so that each builder is long enough for every offset in that
// type's heading table.
constexpr size_t kDenmaRaceSize = 848;
constexpr size_t kTokRaceSize = 2002;
constexpr size_t kResultRaceSize = 3200;
constexpr size_t kOddsRaceSize = 1504;

// The stored place, meeting, day and race-number bytes, and the meeting line they must give.
struct MeetingCase {
  const char* name;
  const char* place;  // the stored fields
  const char* meeting;
  const char* day;
  const char* race;
  const char* expected;
};
void PrintTo(const MeetingCase& c, std::ostream* os) { *os << c.name; }

class Meeting : public testing::TestWithParam<MeetingCase> {};

// Fields go in at the denma table's offsets; meeting, day and race numbers below ten show full
// width, and 10 and above as ASCII digits.
TEST_P(Meeting, NamesWhereAndWhen) {
  const MeetingCase& c = GetParam();
  const RaceHeadingFields& f = kDenmaRaceHeading;
  RecordBuilder race(kDenmaRaceSize);
  race.Raw(f.place, c.place).Raw(f.meeting, c.meeting).Raw(f.day, c.day);
  race.Raw(f.race_number, c.race);
  EXPECT_EQ(FormatMeeting(race.view(), f), Cp932(c.expected));
}

// Blank numbers read as zero and " 1" reads as 1; place code 48 shows no place name, so the
// meeting number is followed directly by the day.
INSTANTIATE_TEST_SUITE_P(
    Cases, Meeting,
    testing::Values(MeetingCase{"tokyo", "04", "03", "05", "11", "３回東京５日目11Ｒ"},
                    MeetingCase{"blank_numbers", "05", "  ", " 1", "  ", "０回中山１日目０Ｒ"},
                    MeetingCase{"unknown_place", "48", "10", "12", "01", "10回12日目１Ｒ"}),
    [](const auto& info) { return std::string(info.param.name); });

// An edition number, grade byte and grade-selector byte, and the title they must give.
struct TitleCase {
  const char* name;
  int edition;
  char grade;
  char selector;
  const char* expected;
};
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class Title : public testing::TestWithParam<TitleCase> {};

// The edition is written as three digits; grade_selector is an optional offset, dereferenced here
// because the denma table has one.
TEST_P(Title, JoinsEditionNameAndGrade) {
  const TitleCase& c = GetParam();
  const RaceHeadingFields& f = kDenmaRaceHeading;
  RecordBuilder race(kDenmaRaceSize);
  race.Number(f.edition, 3, c.edition).Text(f.name, "ジャパンカップ");
  race.Raw(f.grade, std::string(1, c.grade)).Raw(*f.grade_selector, std::string(1, c.selector));
  EXPECT_EQ(FormatRaceTitle(race.view(), f, StandardGradeMarks()), Cp932(c.expected));
}

// Edition 0 drops the "第…回 " prefix, and editions under ten go full width; selector '1' changes
// grades '0' to '2' to the Jpn marks, grade '4' gives the same JG mark with either selector, and
// grade '7' adds no mark.
INSTANTIATE_TEST_SUITE_P(
    Cases, Title,
    testing::Values(TitleCase{"no_edition_no_grade", 0, ' ', ' ', "ジャパンカップ"},
                    TitleCase{"edition_76", 76, ' ', ' ', "第76回 ジャパンカップ"},
                    TitleCase{"edition_5_full_width", 5, ' ', ' ', "第５回 ジャパンカップ"},
                    TitleCase{"g1_first_table", 0, '0', ' ', "ジャパンカップ(Ｇ１)"},
                    TitleCase{"g1_second_table", 0, '0', '1', "ジャパンカップ(Jpn1)"},
                    TitleCase{"g3_second_table", 0, '2', '1', "ジャパンカップ(Jpn3)"},
                    TitleCase{"jg2_either_table", 44, '4', ' ', "第44回 ジャパンカップ(JG２)"},
                    TitleCase{"jg2_second_table", 0, '4', '1', "ジャパンカップ(JG２)"},
                    TitleCase{"grade_outside_table", 0, '7', ' ', "ジャパンカップ"}),
    [](const auto& info) { return std::string(info.param.name); });

// The tok table keeps its selector elsewhere: a '1' at offset 73 still gives the first table's
// mark, and only a '1' at offset 360 switches the title to Jpn.
TEST(Title, SpecialRegistrationSelectorIsAtItsOwnOffset) {
  const RaceHeadingFields& f = kTokRaceHeading;
  RecordBuilder race(kTokRaceSize);
  race.Text(f.name, "ＡＢ").Raw(f.grade, "0").Raw(73, "1");
  EXPECT_EQ(FormatRaceTitle(race.view(), f, StandardGradeMarks()), Cp932("ＡＢ(Ｇ１)"));
  race.Raw(360, "1");
  EXPECT_EQ(FormatRaceTitle(race.view(), f, StandardGradeMarks()), Cp932("ＡＢ(Jpn1)"));
}

// With grade_selector reset, the '1' at offset 73 is ignored and grade '1' takes the second mark
// of the first table; the second table is all "x", so any x in the title would show it had been
// read.
TEST(Title, MarksWithoutSelectorComeFromTheFirstTable) {
  const GradeMarks marks({"ＧⅠ", "ＧⅡ", "ＧⅢ", "JG１", "JG２", "JG３"},
                         {"x", "x", "x", "x", "x", "x"});
  RaceHeadingFields f = kDenmaRaceHeading;
  f.grade_selector.reset();
  RecordBuilder race(kDenmaRaceSize);
  race.Text(f.name, "ＡＢ").Raw(f.grade, "1").Raw(73, "1");
  EXPECT_EQ(FormatRaceTitle(race.view(), f, marks), Cp932("ＡＢ(ＧⅡ)"));
}

// The name field ends in a lead byte with no trail byte; the formatter drops that byte instead of
// showing half a character, and then adds the grade mark.
TEST(Title, RaceNameCutInsideACharacterLosesTheHalf) {
  const RaceHeadingFields& f = kDenmaRaceHeading;
  RecordBuilder race(kDenmaRaceSize);
  // 29 bytes of text, then the lead byte of a character that did not fit.
  race.Raw(f.name, std::string(29, 'A') + "\x82").Raw(f.grade, "0");
  EXPECT_EQ(FormatRaceTitle(race.view(), f, StandardGradeMarks()),
            std::string(29, 'A') + Cp932("(Ｇ１)"));
}

// A stored course-code string and the text it must give.
struct CourseCase {
  const char* name;
  const char* codes;
  const char* expected;
};
void PrintTo(const CourseCase& c, std::ostream* os) { *os << c.name; }

class CourseType : public testing::TestWithParam<CourseCase> {};

// Each code position has its own table; a blank, or a code missing from its position's table, adds
// nothing.
TEST_P(CourseType, AppendsTheTextOfEachCodeByte) {
  EXPECT_EQ(CourseTypeText(GetParam().codes), Cp932(GetParam().expected)) << GetParam().codes;
}

// In "1124" the first '1' gives 芝, the second '1' gives 左, the '2' in third place gives 外→内 and
// the final '4' gives Ａ１; the two-byte "10" reads only the bytes it has.
INSTANTIATE_TEST_SUITE_P(Cases, CourseType,
                         testing::Values(CourseCase{"all_four", "1012", "芝右外Ｃ"},
                                         CourseCase{"blank", "    ", ""},
                                         CourseCase{"dirt_inner_to_outer", "0 6 ", "ダート内→外"},
                                         CourseCase{"outer_to_inner", "1124", "芝左外→内Ａ１"},
                                         CourseCase{"steeplechase", "  45", "大障害Ａ２"},
                                         CourseCase{"outside_tables", "2276", ""},
                                         CourseCase{"short", "10", "芝右"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The summary joins the date, the age row and class, the condition text, course and distance, and
// the runner count, with "09" shown as ９頭.
TEST(Summary, JoinsDateConditionsCourseAndRunners) {
  const RaceHeadingFields& f = kDenmaRaceHeading;
  RecordBuilder race(kDenmaRaceSize);
  race.Raw(f.year, "2024").Raw(f.date, "20241124");
  race.Raw(f.age_row, "3").Raw(f.condition_kind, "0").Raw(f.class_code, "00004");
  race.Text(f.condition_text, "定量").Raw(*f.course_codes, "1112").Raw(*f.distance, "2400");
  race.Raw(f.runners, "09");
  EXPECT_EQ(FormatRaceSummary(race.view(), f),
            Cp932("2024年11月24日 サラ３歳以上オープン   定量 芝左外Ｃ2400ｍ ９頭"));
}

// With no course codes written, only the distance and its ｍ unit are shown.
TEST(Summary, BlankCourseLeavesTheDistance) {
  const RaceHeadingFields& f = kDenmaRaceHeading;
  RecordBuilder race(kDenmaRaceSize);
  race.Raw(*f.distance, "2000");
  EXPECT_EQ(FormatCourseDistance(race.view(), f), Cp932("2000ｍ"));
}

// Two-digit counts stay ASCII; a count under ten loses its leading zero and goes full width.
TEST(Summary, RunnerCountsAboveNineStayAscii) {
  const RaceHeadingFields& f = kDenmaRaceHeading;
  RecordBuilder race(kDenmaRaceSize);
  race.Raw(f.runners, "16");
  EXPECT_EQ(FormatRunnerCount(race.view(), f), Cp932("16頭"));
  race.Raw(f.runners, "09");
  EXPECT_EQ(FormatRunnerCount(race.view(), f), Cp932("９頭"));
}

// The date field alone gives the date text: 03 and 09 become full-width ３ and ９.
TEST(Summary, DateMonthAndDayAreFullWidthBelowTen) {
  const RaceHeadingFields& f = kDenmaRaceHeading;
  RecordBuilder race(kDenmaRaceSize);
  race.Raw(f.date, "19990309");
  EXPECT_EQ(FormatRaceDate(race.view(), f), Cp932("1999年３月９日"));
}

// Each record type reads its own offsets: the same race written through each
// table gives the same summary; the odds record has no course part.
TEST(Summary, EveryRecordTypeReadsItsOwnOffsets) {
  // The heading table of one record type, held by reference, and that type's record size.
  struct Type {
    const RaceHeadingFields& fields;
    size_t size;
  };
  for (const Type& type :
       {Type{kDenmaRaceHeading, kDenmaRaceSize}, Type{kTokRaceHeading, kTokRaceSize},
        Type{kResultRaceHeading, kResultRaceSize}, Type{kOddsRaceHeading, kOddsRaceSize}}) {
    const RaceHeadingFields& f = type.fields;
    RecordBuilder race(type.size);
    // Every field is written through the current type's table, so each expectation checks only
    // that type's offsets.
    race.Raw(f.place, "05").Raw(f.year, "2024").Raw(f.meeting, "05").Raw(f.day, "08");
    race.Raw(f.race_number, "11").Raw(f.date, "20241222").Raw(f.edition, "069");
    race.Text(f.name, "有馬記念").Raw(f.grade, "0").Text(f.condition_text, "定量");
    race.Raw(f.race_symbol, "29").Raw(f.designation, "01").Raw(f.age_row, "3");
    race.Raw(f.condition_kind, "0").Raw(f.class_code, "00004").Raw(f.runners, "16");
    // Only tables that have course codes get them written; for the odds record, course is empty,
    // so its summary shows two blanks before the runner count.
    if (f.course_codes) race.Raw(*f.course_codes, "1 0 ").Raw(*f.distance, "2500");
    const std::string course = f.course_codes ? "芝内2500ｍ" : "";
    EXPECT_EQ(FormatMeeting(race.view(), f), Cp932("５回中山８日目11Ｒ"));
    EXPECT_EQ(FormatRaceTitle(race.view(), f, StandardGradeMarks()),
              Cp932("第69回 有馬記念(Ｇ１)"));
    EXPECT_EQ(FormatRaceSummary(race.view(), f),
              Cp932("2024年12月22日 サラ３歳以上オープン (指定)  国際 定量 " + course + " 16頭"));
  }
}

TEST(Summary, ShortRecordReadsAsBlank) {
  // The record is exactly ten bytes, which hold place, year, meeting and day; the race number lies
  // beyond the end and reads as blank, giving ０Ｒ.
  const engine_test::ExactBuffer race(std::string("0420240305"));
  EXPECT_EQ(FormatMeeting(race.view(), kDenmaRaceHeading), Cp932("３回東京５日目０Ｒ"));
  // Every summary field lies past the ten bytes, so the year shows as blanks, month, day and
  // runner count as zero, and the distance as a padded 0.
  EXPECT_EQ(FormatRaceSummary(race.view(), kDenmaRaceHeading),
            Cp932("    年０月０日     0ｍ ０頭"));
}

}  // namespace
}  // namespace ruv
