// The class and course texts of a past race: every family of class codes,
// with and without a short race name, cut at their byte widths between
// characters, and the course of each surface.
#include "viewer/engine/pages/race_card/past_race_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/cp932_literal.h"
#include "tests/engine/record_builder.h"
#include "viewer/engine/pages/horse/horse_fields.h"

namespace ruv {
namespace {

using engine_test::Cp932;
using engine_test::RecordBuilder;
using P = PastRaceFields;

struct ClassCase {
  const char* name;
  const char* short_name;  // raw bytes, blank for none
  const char* code;        // the 5 bytes as stored
  char grade;
  const char* expected;  // UTF-8, 14 bytes in CP932
};
void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }

class PastRaceClassTest : public ::testing::TestWithParam<ClassCase> {};

TEST_P(PastRaceClassTest, FourteenBytes) {
  // With a short name, the name fills the left of the 14 bytes and the class the right. Open class
  // 00004 shows Ｇ１ for grade 0, JG３ for 5, ＯＰ for blank, and nothing for an odd grade. Class 00003
  // or a blank class shows nothing beside the name, while 01600 shows 160.
  RecordBuilder entry(P::kSize);
  // Without a name, the class spreads over all 14 bytes: 01600 reads 160 and 00505 reads 50.5.
  // Local codes written "  -NN" use their own table, and codes past either table's end, like 00060
  // or -61, give spaces.
  entry.Raw(P::kShortName, GetParam().short_name).Raw(P::kClass, GetParam().code);
  entry.Raw(P::kGrade, std::string(1, GetParam().grade));
  // The marks for the grade byte come from the table PastRaceGradeMarks returns.
  const std::string text = FormatPastRaceClass(entry.view(), PastRaceGradeMarks());
  EXPECT_EQ(text, Cp932(GetParam().expected));
  // Every case, with or without a name, comes out at exactly 14 bytes in CP932, padded with
  // spaces.
  EXPECT_EQ(text.size(), 14u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Classes, PastRaceClassTest, ::testing::Values(
    ClassCase{"Nothing", " ", "     ", ' ', "              "},
    ClassCase{"NamedPrizeLimit", "Tokyo", "01600", ' ', "Tokyo      160"},
    ClassCase{"NamedOpenWithoutGrade", "Tokyo", "00004", ' ', "Tokyo     ＯＰ"},
    ClassCase{"NamedG1", "Tokyo", "00004", '0', "Tokyo     Ｇ１"},
    ClassCase{"NamedJumpG3", "Tokyo", "00004", '5', "Tokyo     JG３"},
    ClassCase{"NamedOpenWithOddGrade", "Tokyo", "00004", 'x', "Tokyo         "},
    ClassCase{"NamedOtherClass", "Tokyo", "00003", '0', "Tokyo         "},
    ClassCase{"NamedBlankClass", "Tokyo", "     ", ' ', "Tokyo         "},
    // A double-byte character across byte 10 is left out whole.
    ClassCase{"NameCutBetweenCharacters", "abcdefghi\x8a\xbf", "00004", '1',
              "abcdefghi Ｇ２"},
    ClassCase{"TrainingTrial", " ", "00093", ' ', "調  教  試  験"},
    ClassCase{"AbilityTrial", " ", "00094", ' ', "能  力  試  験"},
    ClassCase{"WholeTenThousands", " ", "01600", ' ', " 160   万   下"},
    ClassCase{"TenthsOfTenThousands", " ", "00505", ' ', "50.5   万   下"},
    ClassCase{"TwoCharacters", " ", "00000", ' ', "未          受"},
    ClassCase{"ThreeCharacters", " ", "00002", ' ', "未    出    走"},
    ClassCase{"FourCharacters", " ", "00004", ' ', "オ  ー  プ  ン"},
    ClassCase{"KeptAsWritten", " ", "00005", ' ', "オープン ,　牝"},
    ClassCase{"MixedRace", " ", "00009", ' ', "ＯＰ, 牝, Ａ混"},
    ClassCase{"LastCentral", " ", "00044", ' ', "Ｄ          ４"},
    ClassCase{"BlankCentralRow", " ", "00015", ' ', "              "},
    ClassCase{"BeyondTheCentralTable", " ", "00060", ' ', "              "},
    ClassCase{"LocalLetter", " ", "  -19", ' ', "      Ａ      "},
    ClassCase{"LocalThreeCharacters", " ", "  -26", ' ', "Ａ    ２    下"},
    ClassCase{"LocalGrade", " ", "  -51", ' ', "Ｇ          Ⅰ"},
    ClassCase{"LastLocal", " ", "  -58", ' ', "Ｃ          ６"},
    ClassCase{"BeyondTheLocalTable", " ", "  -61", ' ', "              "}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct CourseCase {
  const char* name;
  // The byte '1' marks a steeplechase; course holds the four course bytes as stored.
  char steeplechase;
  const char* course;
  int distance;
  const char* expected;
};
void PrintTo(const CourseCase& c, std::ostream* os) { *os << c.name; }

class PastRaceCourseTest : public ::testing::TestWithParam<CourseCase> {};

TEST_P(PastRaceCourseTest, Text) {
  // A steeplechase, or a course with a blank surface, shows the distance followed by 障. Otherwise
  // the surface, side and rail follow the distance, with full-width spaces for a missing or
  // unknown part. The one-byte course "1" still reads 芝.
  EXPECT_EQ(FormatPastRaceCourse(GetParam().steeplechase, GetParam().course, GetParam().distance),
            Cp932(GetParam().expected));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Courses, PastRaceCourseTest, ::testing::Values(
    CourseCase{"Steeplechase", '1', "1103", 3110, "3110障"},
    CourseCase{"BlankSurface", '0', "    ", 1200, "1200障"},
    CourseCase{"DirtInside", '0', "0004", 1800, "1800ダ内A1 "},
    CourseCase{"TurfOutsideE", '0', "1116", 2000, "2000芝外Ｅ "},
    CourseCase{"NoLayoutNoRail", '0', "11  ", 1600, "1600芝　　 "},
    CourseCase{"UnknownRail", '0', "1129", 1000, "1000芝　　 "},
    CourseCase{"ShortCourseField", '0', "1", 1400, "1400芝　　 "}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace ruv
