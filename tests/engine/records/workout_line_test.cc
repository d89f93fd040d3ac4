/*
 * The tests check FormatWorkoutLine and FormatShortWorkoutLine, which turn one fixed-size workout
 * entry into fixed-width CP932 display text. Entry starts from blanks and overwrites fields at
 * byte offsets, and FullEntry fills every field. Each table case changes one field of FullEntry
 * and compares the matching slice of the line. They check that columns keep their widths, that
 * codes become text or blanks, that lead bytes at column ends become blanks, and that a cut-short
 * record reads as blank.
 */
#include "viewer/engine/records/workout_line.h"

#include <gtest/gtest.h>

#include "tests/engine/cp932_literal.h"

namespace ruv {
namespace {

using engine_test::Cp932;
using engine_test::ExactBuffer;

// A workout entry of 117 blanks with the given fields written over them.
class Entry {
 public:
  // Starting from kSize blanks makes every field not set by a test read as blank.
  Entry() : bytes_(WorkoutEntry::kSize, ' ') {}
  // The replacement has the same length as what it replaces, so the entry stays kSize bytes as
  // long as the field fits. Returning *this lets calls chain.
  Entry& Set(size_t offset, std::string_view cp932) {
    bytes_.replace(offset, cp932.size(), cp932);
    return *this;
  }
  // The text is converted first, so offsets count CP932 bytes, two per kanji.
  Entry& SetUtf8(size_t offset, std::string_view utf8) { return Set(offset, Cp932(utf8)); }
  const std::string& bytes() const { return bytes_; }
  WorkoutEntry view() const { return {bytes_}; }

 private:
  std::string bytes_;
};

// Field map: 0 kind digit, 1 date (8), 9 text (8), 17 course (4), 23 and 25 short fields (2 each),
// 27 times as seven 6-byte columns up to byte 68, 69 digit, 70 text (6), 76 mark digit, 77
// comment.
Entry FullEntry() {
  Entry e;
  e.Set(0, "1")
      .Set(1, "11/03   ")
      .SetUtf8(9, "助手    ")
      .SetUtf8(17, "美南")
      .Set(21, "ZZ")  // never shown
      .SetUtf8(23, "良")
      .Set(25, "12")
      .Set(27, "  84.5  68.9  53.4  39.2  12.6            ")
      .Set(69, "7")
      .SetUtf8(70, "馬なり")
      .Set(76, "1")
      .SetUtf8(77, "併せ先着");
  return e;
}

// Byte offsets of the parts of a full line that come before the comment.
constexpr size_t kKindAt = 8, kCourseAt = 20, kMarkAt = 77, kCommentAt = 81;

TEST(WorkoutLine, FullEntryToTheByte) {
  // In the line, the kind text follows the date, the course shrinks to one character, and entry
  // bytes 21..22 do not appear.
  EXPECT_EQ(FormatWorkoutLine(FullEntry().view()),
            Cp932("11/03   追切助手    南良12  84.5  68.9  53.4  39.2  12.6            "
                  "(7)馬なり[↑]併せ先着"));
}

TEST(WorkoutLine, BlankEntryKeepsEveryColumnWidth) {
  // A blank entry still fills date 8, kind 4, text 8, course 2, 2+2, times 42, parentheses 3, text
  // 6 and mark 4, which is 81 bytes, with an empty comment.
  EXPECT_EQ(FormatWorkoutLine(Entry().view()), std::string(kCommentAt, ' '));
}

// A record that ends inside the entry: the rest reads as blank, and nothing
// past the record is read.
TEST(WorkoutLine, EntryCutShortReadsBlankPastItsEnd) {
  const std::string bytes = FullEntry().bytes();
  // At 60 bytes the record ends inside the times. The rest of the times read as blanks, and the
  // parentheses, text and mark give 3+6+4 blanks.
  const ExactBuffer record(std::string_view(bytes).substr(0, 60));
  const WorkoutEntry entry = WorkoutEntryAt(record.view(), 0);
  EXPECT_EQ(FormatWorkoutLine(entry),
            Cp932("11/03   追切助手    南良12  84.5  68.9  53.4  39.2  12.6            ") +
                std::string(3 + 6 + 4, ' '));
  EXPECT_EQ(WorkoutEntryAt(record.view(), 200).bytes, "");
}

struct SlotCase {
  const char* name;
  size_t offset;      // in the entry
  std::string value;  // CP932 bytes written there
  std::string shown;  // UTF-8
};
void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }

class WorkoutKind : public testing::TestWithParam<SlotCase> {};

TEST_P(WorkoutKind, ShowsItsTextOrFourBlanks) {
  const SlotCase& c = GetParam();
  // Unknown codes become four blanks, so the line length must not change.
  const std::string line = FormatWorkoutLine(FullEntry().Set(c.offset, c.value).view());
  EXPECT_EQ(line.substr(kKindAt, 4), Cp932(c.shown));
  EXPECT_EQ(line.size(), FormatWorkoutLine(FullEntry().view()).size());
}

INSTANTIATE_TEST_SUITE_P(Kinds, WorkoutKind,
                         testing::Values(SlotCase{"blank", 0, " ", "    "},
                                         SlotCase{"last_time", 0, "0", "前回"},
                                         SlotCase{"extra", 0, "1", "追切"},
                                         SlotCase{"unknown_digit", 0, "2", "    "},
                                         SlotCase{"unknown_letter", 0, "x", "    "}),
                         [](const auto& info) { return info.param.name; });

class WorkoutMark : public testing::TestWithParam<SlotCase> {};

TEST_P(WorkoutMark, ShowsItsTextInBracketsOrFourBlanks) {
  const SlotCase& c = GetParam();
  const std::string line = FormatWorkoutLine(FullEntry().Set(c.offset, c.value).view());
  // Mark digits 0 to 5 give bracketed text. Anything else, including a NUL, gives four blanks, so
  // the comment still starts at byte 81.
  EXPECT_EQ(line.substr(kMarkAt), Cp932(c.shown) + Cp932("併せ先着"));
}

INSTANTIATE_TEST_SUITE_P(
    Marks, WorkoutMark,
    testing::Values(SlotCase{"blank", 76, " ", "    "}, SlotCase{"no_mark", 76, "0", "[  ]"},
                    SlotCase{"up", 76, "1", "[↑]"}, SlotCase{"level", 76, "2", "[→]"},
                    SlotCase{"down", 76, "3", "[↓]"}, SlotCase{"good", 76, "4", "[良]"},
                    SlotCase{"dropped", 76, "5", "[降]"},
                    SlotCase{"unknown_digit", 76, "6", "    "},
                    SlotCase{"nul", 76, std::string(1, '\0'), "    "}),
    [](const auto& info) { return info.param.name; });

class WorkoutCourse : public testing::TestWithParam<SlotCase> {};

TEST_P(WorkoutCourse, ShortensTheTwoLongCoursesAndKeepsTwoBytesOfOthers) {
  const SlotCase& c = GetParam();
  const std::string line = FormatWorkoutLine(FullEntry().Set(c.offset, c.value).view());
  // Of the four course bytes, the two long values show only their second character. Any other
  // value shows its first two bytes, unless the second byte would be a lead byte, as in "A栗 ",
  // which gives "A ".
  EXPECT_EQ(line.substr(kCourseAt, 2), Cp932(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Courses, WorkoutCourse,
                         testing::Values(SlotCase{"north_course", 17, Cp932("美北"), "北"},
                                         SlotCase{"south_course", 17, Cp932("美南"), "南"},
                                         SlotCase{"kanji_course", 17, Cp932("栗坂"), "栗"},
                                         SlotCase{"ascii", 17, "CW  ", "CW"},
                                         SlotCase{"blank", 17, "    ", "  "},
                                         // Two bytes would end inside the double-byte character.
                                         SlotCase{"ascii_then_kanji", 17, Cp932("A栗 "), "A "}),
                         [](const auto& info) { return info.param.name; });

struct ColumnCase {
  const char* name;
  size_t offset;   // in the entry
  size_t width;    // bytes
  size_t line_at;  // where the column starts in the full line
};
void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.name; }

class WorkoutColumn : public testing::TestWithParam<ColumnCase> {};

// A column that ends in the first byte of a character shows a blank there, so
// the byte cannot join the next column's first byte into a character.
TEST_P(WorkoutColumn, EndingInALeadByteShowsABlankThere) {
  const ColumnCase& c = GetParam();
  const std::string whole = FormatWorkoutLine(FullEntry().view());
  // The field is all 'A' except that its last byte is the lead byte 0x88.
  const std::string field = std::string(c.width - 1, 'A') + "\x88";
  const std::string line = FormatWorkoutLine(FullEntry().Set(c.offset, field).view());
  ASSERT_EQ(line.size(), whole.size());
  EXPECT_EQ(line.substr(c.line_at, c.width), std::string(c.width - 1, 'A') + " ");
  // Only that last byte changes to a blank, and every column after it matches the unaltered line.
  EXPECT_EQ(line.substr(c.line_at + c.width), whole.substr(c.line_at + c.width));
}

// line_at follows the layout: for example, the text at entry 9 starts at line byte 12 because date
// and kind take 12 bytes first.
INSTANTIATE_TEST_SUITE_P(Columns, WorkoutColumn,
                         testing::Values(ColumnCase{"first_column", 1, 8, 0},
                                         ColumnCase{"text_after_kind", 9, 8, 12},
                                         ColumnCase{"first_short_text", 23, 2, 22},
                                         ColumnCase{"second_short_text", 25, 2, 24},
                                         ColumnCase{"first_time", 27, 6, 26},
                                         ColumnCase{"text_before_mark", 70, 6, 71}),
                         [](const auto& info) { return info.param.name; });

TEST(WorkoutLine, CommentEndingInHalfACharacterDropsIt) {
  // The comment is 8 + 31 + 1 = 40 bytes. Only the trailing lead byte is dropped, and nothing is
  // padded in its place.
  const std::string comment = Cp932("併せ先着") + std::string(31, 'x') + "\x88";
  const std::string line = FormatWorkoutLine(FullEntry().Set(77, comment).view());
  EXPECT_EQ(line.substr(kCommentAt), comment.substr(0, comment.size() - 1));
}

TEST(WorkoutLine, DigitInParenthesesOrThreeBlanks) {
  const std::string blank = FormatWorkoutLine(FullEntry().Set(69, " ").view());
  EXPECT_EQ(blank.substr(68, 3), "   ");
  const std::string nine = FormatWorkoutLine(FullEntry().Set(69, "9").view());
  EXPECT_EQ(nine.substr(68, 3), "(9)");
}

TEST(ShortWorkoutLine, LateTimesShowTheFirstTimeWithAPoint) {
  Entry e = FullEntry();
  e.Set(27, "  84.5  68.9  53.4  39.2  12.6  11.9   0.0");
  // The short line holds course, the two short fields, a first time, the columns at 57 and 63, and
  // the mark. With 84.5 blanked and 6890 having no point, the first time shown is 53.4.
  EXPECT_EQ(FormatShortWorkoutLine(e.view()), Cp932("南良12  84.5  11.9   0.0[↑]"));
  e.Set(27, "        6890  53.4");
  EXPECT_EQ(FormatShortWorkoutLine(e.view()), Cp932("南良12  53.4  11.9   0.0[↑]"));
}

TEST(ShortWorkoutLine, LateTimesWithoutAPointShowSixBlanks) {
  Entry e = FullEntry();
  // Only the column at 57 is set, to "   123". No column has a point, so the first-time slot is
  // six blanks.
  e.Set(27, std::string(30, ' ') + "   123" + std::string(6, ' '));
  EXPECT_EQ(FormatShortWorkoutLine(e.view()), Cp932("南良12         123      [↑]"));
}

TEST(ShortWorkoutLine, TimeAtByte51AloneCountsAsLate) {
  Entry e = FullEntry();
  // Only the column at byte 51 is set. That alone counts as a late time, so 12.6 is shown and the
  // columns at 57 and 63 stay blank.
  e.Set(27, "                          12.6            ");
  EXPECT_EQ(FormatShortWorkoutLine(e.view()), Cp932("南良12  12.6            [↑]"));
}

TEST(ShortWorkoutLine, WithoutLateTimesShowsTheCommentIn18Bytes) {
  Entry e = FullEntry();
  // With bytes 51..68 blank and no mark, the comment fills 18 bytes: the 8-byte comment plus 10
  // blanks, then a 4-blank mark.
  e.Set(51, std::string(18, ' ')).Set(76, " ");
  EXPECT_EQ(FormatShortWorkoutLine(e.view()), Cp932("南良12併せ先着") + std::string(10 + 4, ' '));
  // A comment whose 18th byte is the first of a character is cut before it.
  e.SetUtf8(77, "Aいろはにほへとちり");
  // "A" plus nine kana is 19 bytes, and byte 18 is the lead byte of the last kana, so it becomes a
  // blank and the field stays 18 bytes.
  EXPECT_EQ(FormatShortWorkoutLine(e.view()), Cp932("南良12Aいろはにほへとち ") + "    ");
}

TEST(ShortWorkoutLine, BlankEntry) {
  // The widths are course 2, two short fields of 2, comment 18 and mark 4.
  EXPECT_EQ(FormatShortWorkoutLine(Entry().view()), std::string(2 + 2 + 2 + 18 + 4, ' '));
}

}  // namespace
}  // namespace ruv
