// The edge preset's blanks and extreme values land in the bytes where they
// are meant to, found by raw offsets.
#include <gtest/gtest.h>

#include <set>

#include "sample_member_view.h"

namespace samples {
namespace {

using testing_view::Members;
using testing_view::MemberView;

// All tests share one build of the edge preset with seed 11, made once per suite. Each test reads
// it through a fresh Members view.
class EdgePreset : public testing::Test {
 protected:
  // The members live on the heap behind a static pointer, so the build runs once in SetUpTestSuite
  // rather than before every test. TearDownTestSuite frees them.
  static void SetUpTestSuite() { files_ = new auto(BuildSampleMembers(Preset::kEdge, 11)); }
  static void TearDownTestSuite() { delete files_; }

  Members members() const { return Members(*files_); }
  // The first runner record of race `race` (0-based) in a runner member.
  static size_t FirstRunner(const MemberView& races, const MemberView& runners, size_t race) {
    // The first runner whose 20-byte key at offset 0 equals the race's key starts that race's
    // runners.
    for (size_t i = 0; i < runners.count(); ++i) {
      if (runners.Bytes(i, 0, 20) == races.Bytes(race, 0, 20)) return i;
    }
    // Returning count() as "not found" lets tests compare against the member size to assert that a
    // race has no runners.
    return runners.count();
  }

  static std::vector<MemberFile>* files_;
};
std::vector<MemberFile>* EdgePreset::files_ = nullptr;

// Record 10 is the eleventh race. Only the first twelve bytes of its record are compared.
TEST_F(EdgePreset, IsOneMeetingOfTwelveRacesAtTokyoMeetingThreeDayFive) {
  const MemberView den1 = members().den1();
  ASSERT_EQ(den1.count(), 12u);
  EXPECT_EQ(den1.Bytes(10, 0, 12), "042024030511");
}

TEST_F(EdgePreset, HeadingMarksAndConditions) {
  const MemberView den1 = members().den1(), sei1 = members().sei1();
  // Each entry pairs a 0-based race with the two bytes expected at offset 72 of den1 and offset 73
  // of sei1. The same pair sits one byte later in a result record.
  struct {
    size_t race;
    const char* grade_and_selector;
  } grades[] = {{0, "0 "}, {2, "01"}, {3, "4 "}};
  for (const auto& g : grades) {
    EXPECT_EQ(den1.Bytes(g.race, 72, 2), g.grade_and_selector) << g.race;
    EXPECT_EQ(sei1.Bytes(g.race, 73, 2), g.grade_and_selector) << g.race;
  }
  EXPECT_EQ(den1.Bytes(0, 25, 3), "076");
  EXPECT_EQ(den1.Int(0, 277, 9), 15000000);
  EXPECT_EQ(den1.Bytes(0, 156, 3), "575");
  EXPECT_EQ(den1.Bytes(0, 209, 3), "570");
  EXPECT_FALSE(den1.IsBlank(0, 222, 55)) << "a G1 has its race record";
  int corner_lines = 0;
  while (corner_lines < 9 && !sei1.IsBlank(0, 456 + 113 * corner_lines + 3, 110)) ++corner_lines;
  EXPECT_EQ(corner_lines, 3) << "a G1 with three corner lines";
  // Race 6's first corner line is already blank, so it has none.
  EXPECT_TRUE(sei1.IsBlank(6, 456 + 3, 110)) << "a race without corner lines";
  EXPECT_EQ(den1.Bytes(0, 358 + 4, 8), "300500  ") << "(一団)(5), then a 0 and a blank";
  EXPECT_EQ(den1.Bytes(2, 99, 6), "301000");
  EXPECT_EQ(den1.Bytes(3, 99, 10), "7050001012");
  EXPECT_EQ(den1.Bytes(4, 99, 6), "001001");
  EXPECT_EQ(den1.Int(5, 100, 5), 93);
  EXPECT_EQ(den1.Bytes(6, 98, 2), "4 ");
  EXPECT_TRUE(den1.IsBlank(1, 105, 4)) << "no course codes";
  EXPECT_TRUE(den1.IsBlank(1, 341, 8)) << "no estimated times";
  EXPECT_EQ(den1.Bytes(11, 2, 4), "2000");
  EXPECT_EQ(sei1.Bytes(11, 0, 20), den1.Bytes(11, 0, 20));
}

// Race 1 states a runner count of "00" in both race members. No runner record in den2 or sei2
// carries its key.
TEST_F(EdgePreset, TheEmptyRaceHasNoRunnerRecords) {
  const MemberView den1 = members().den1(), den2 = members().den2(), sei1 = members().sei1(),
                   sei2 = members().sei2();
  EXPECT_EQ(den1.Bytes(1, 337, 2), "00");
  EXPECT_EQ(sei1.Bytes(1, 366, 2), "00");
  EXPECT_EQ(FirstRunner(den1, den2, 1), den2.count());
  EXPECT_EQ(FirstRunner(sei1, sei2, 1), sei2.count());
  EXPECT_TRUE(sei1.IsBlank(1, 2100, 480)) << "no payouts";
}

// Race 11 is the last race, and its runners run to the end of the block.
TEST_F(EdgePreset, TheLastRaceStatesMoreRunnersThanTheBlockHolds) {
  const MemberView den1 = members().den1(), den2 = members().den2();
  const size_t first = FirstRunner(den1, den2, 11);
  // At least one of its runners must exist before the counts are compared.
  ASSERT_LT(first, den2.count());
  // The stated count must exceed the records that remain. For example, with first = count - 5, the
  // race must state six or more.
  EXPECT_GT(size_t(den1.Int(11, 337, 2)), den2.count() - first);
}

// Race 0's first eleven runners are read. Only the first eight are checked against the table.
TEST_F(EdgePreset, NamesCoverEveryKanaCaseAndOneFillsItsField) {
  const MemberView den1 = members().den1(), den2 = members().den2();
  const size_t first = FirstRunner(den1, den2, 0);
  std::vector<std::string_view> firsts;
  for (size_t r = first; r < first + 11; ++r) firsts.push_back(den2.Bytes(r, 32, 2));
  // ヴ, ガ, ァ (small), さ (hiragana), an ASCII letter, a half-width kana, ヲ, ン.
  const std::string_view expected[] = {"\x83\x94", "\x83\x4B", "\x83\x40", "\x82\xB3",
                                       "Ze",       "\xB1\xB2", "\x83\x92", "\x83\x93"};
  // The first two bytes of each name at offset 32 are compared. That is one two-byte character, or
  // two one-byte characters.
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(firsts[i], expected[i]) << i;
  // Runners 8 and 9 share an identical 30-byte name field.
  EXPECT_EQ(den2.Bytes(first + 8, 32, 30), den2.Bytes(first + 9, 32, 30)) << "a name twice";
  // The name field spans offsets 32 to 61, so bytes 60 and 61 are its last two bytes. A two-byte
  // character there ends exactly at the field's end.
  EXPECT_EQ(den2.Bytes(first + 10, 60, 2), "\x83\x5E") << "the last character fills the field";
}

// Race 8's runners are addressed by horse number.
TEST_F(EdgePreset, OddResultRows) {
  const MemberView sei1 = members().sei1(), sei2 = members().sei2();
  const size_t first = FirstRunner(sei1, sei2, 8);
  // This maps a 1-based horse number to a record index, so horse 3 is first + 2. It relies on the
  // records following number order.
  auto row = [&](int number) { return first + size_t(number - 1); };
  const struct {
    int number, offset, width;
    const char* bytes;
    const char* why;
  } fields[] = {
      {5, 274, 2, "02", "finishing positions 2, blank, 1 and 0"},
      {3, 274, 2, "  ", "a blank finish"},
      {8, 274, 2, "01", "the winner"},
      {1, 274, 2, "00", "a finish of 0"},
      {7, 23, 4, "0708", "a second horse number that differs"},
      {6, 276, 2, "31", "fell"},
      {2, 298, 8, "45003231", "corners 45, 0, 32 and 31"},
      {2, 156, 3, "+12", "a weight change"},
      {4, 156, 3, "   ", "no weight change"},
      {6, 156, 3, "000", "an unchanged weight"},
      {4, 159, 3, "000", "an SI of 0"},
      {5, 286, 3, "013", "1 1/2 lengths"},
      {2, 286, 3, "005", "3/4 length"},
      {6, 286, 3, "02 ", "2 lengths, no fraction"},
      {7, 286, 3, "00 ", "no margin at all"},
      {1, 25, 2, "  ", "no second horse number"},
      {4, 432, 4, "    ", "no year of birth"},
  };
  // Each field is named by its reason, so a failure says which oddity was lost.
  for (const auto& f : fields) {
    EXPECT_EQ(sei2.Bytes(row(f.number), f.offset, f.width), f.bytes) << f.why;
  }
  EXPECT_EQ(sei1.Bytes(8, 379, 2), "90") << "weather without a text, good going";
  EXPECT_TRUE(sei1.IsBlank(8, 402, 54)) << "no laps";
  // These are two adjacent 9-digit fields.
  EXPECT_EQ(sei1.Int(8, 288, 9), 1000);
  EXPECT_EQ(sei1.Int(8, 297, 9), 400);
  // The five 9-byte fields after them, plus one more 9-byte field, all stay blank.
  EXPECT_TRUE(sei1.IsBlank(8, 306, 9 * 5 + 9));
  EXPECT_EQ(sei1.Bytes(8, 73, 2), "31") << "a jump grade from the second table";
  EXPECT_EQ(sei1.Text(8, 1473, 80), "６番は３コーナーで落馬。");
  EXPECT_TRUE(sei1.IsBlank(8, 1553, 80)) << "a blank race note line";
  EXPECT_FALSE(sei1.IsBlank(8, 1633, 80)) << "a line after the blank one";
}

// Race 7's first eight runners are scanned for finishing position 1.
TEST_F(EdgePreset, DeadHeatPaysTwoWinsAndThreePlacesOnly) {
  const MemberView sei1 = members().sei1(), sei2 = members().sei2();
  const size_t first = FirstRunner(sei1, sei2, 7);
  std::set<int64_t> winners;
  for (size_t r = first; r < first + 8; ++r) {
    // Each winner's 2-digit horse number at offset 23 is collected. The set drops duplicates.
    if (sei2.Int(r, 274, 2) == 1) winners.insert(sei2.Int(r, 23, 2));
  }
  ASSERT_EQ(winners.size(), 2u);
  // The win entries are 8 bytes apart from offset 2100, with the horse number in their first two
  // bytes. Only the first two entries carry the two winners.
  EXPECT_EQ((std::set<int64_t>{sei1.Int(7, 2100, 2), sei1.Int(7, 2108, 2)}), winners);
  EXPECT_TRUE(sei1.IsBlank(7, 2116, 8)) << "the third win entry";
  // Three place entries follow from offset 2124.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(sei1.IsBlank(7, 2124 + 8 * i, 8));
  // Everything from 2148 to 2580 (432 bytes) is blank.
  EXPECT_TRUE(sei1.IsBlank(7, 2148, 2580 - 2148));
}

// Note records are matched to races by their 20-byte key. A race without a match keeps found false
// and an empty text.
TEST_F(EdgePreset, NoteTexts) {
  const MemberView sei1 = members().sei1(), sei3 = members().sei3();
  std::vector<std::string> texts(12);
  bool found[12] = {};
  for (size_t n = 0; n < sei3.count(); ++n) {
    for (size_t race = 0; race < 12; ++race) {
      if (sei3.Bytes(n, 0, 20) == sei1.Bytes(race, 0, 20)) {
        // The note text is read as 960 bytes from offset 44.
        texts[race] = sei3.Text(n, 44, 960);
        found[race] = true;
      }
    }
  }
  EXPECT_FALSE(found[1]) << "the empty race has no note record";
  EXPECT_EQ(texts[8], "ABC【D】EF【G】");
  // The search starts at 0, so this requires race 9's text to begin with 【.
  EXPECT_EQ(texts[9].rfind("【", 0), 0u);
  EXPECT_NE(texts[9].find("メy"), std::string::npos) << "a trail byte 0x81 before a 0x79";
  size_t marks = 0;
  // The next search starts one byte past the last match, which still finds each following mark
  // once. Race 10 must hold 130 of them.
  for (size_t p = texts[10].find("【"); p != std::string::npos; p = texts[10].find("【", p + 1)) {
    ++marks;
  }
  EXPECT_EQ(marks, 130u);
  // Race 11 has a note record, yet its text compares equal to an empty string.
  EXPECT_TRUE(found[11]);
  EXPECT_EQ(texts[11], "");
}

// Horses are matched to race 0's runners by the 7-byte id at offset 25 of den2 and offset 0 of
// uma.
TEST_F(EdgePreset, OddHorseRecords) {
  const MemberView den1 = members().den1(), den2 = members().den2(), uma = members().uma();
  const size_t first = FirstRunner(den1, den2, 0);
  // The runner index is 0-based within race 0. The lambda returns uma.count() when no horse record
  // matches.
  auto horse_of = [&](size_t runner) {
    for (size_t h = 0; h < uma.count(); ++h) {
      if (uma.Bytes(h, 0, 7) == den2.Bytes(first + runner, 25, 7)) return h;
    }
    return uma.count();
  };
  const size_t gap = horse_of(0);
  ASSERT_LT(gap, uma.count());
  // Past races are five 590-byte slots from offset 1064, so slot k starts at 1064 + 590k; slot 1
  // starts at 1654. Only slot 1's first byte is blank here.
  EXPECT_TRUE(uma.IsBlank(gap, 1064 + 590, 1)) << "the second past race is absent";
  for (int k : {0, 2, 3, 4}) EXPECT_FALSE(uma.IsBlank(gap, 1064 + 590 * k, 1)) << k;

  // 5 * 590 = 2950 bytes cover all five slots.
  EXPECT_TRUE(uma.IsBlank(horse_of(1), 1064, 5 * 590)) << "no past races";

  const size_t odd = horse_of(2);
  ASSERT_LT(odd, uma.count());
  // k selects the past-race slot, and offset is relative to that slot's start.
  auto past = [&](int k, int offset, int width) {
    return uma.Bytes(odd, 1064 + 590 * k + offset, width);
  };
  EXPECT_EQ(past(0, 368, 2), "34");
  EXPECT_EQ(past(0, 390, 8), "45003132");
  EXPECT_EQ(past(1, 366, 6), "05  03");
  EXPECT_EQ(past(1, 248, 3), "000");
  EXPECT_EQ(past(2, 378, 3), "024");
  EXPECT_EQ(past(2, 0, 2), "10");
  EXPECT_EQ(past(2, 100, 5), "  -13");
  EXPECT_EQ(past(3, 380, 4), "0998");
  EXPECT_EQ(past(4, 10, 2), "30");

  const size_t noted = horse_of(3);
  EXPECT_EQ(uma.Bytes(noted, 544, 1), "0");
  EXPECT_FALSE(uma.IsBlank(noted, 545, 24)) << "note texts behind a flag of 0";
  EXPECT_EQ(uma.Bytes(horse_of(4), 579, 10), "3000000000");
  EXPECT_EQ(uma.Bytes(horse_of(11), 94, 1), "3") << "a sex code without a name";

  // Runner 5's id is 9999999, and no uma record carries it.
  EXPECT_EQ(den2.Bytes(first + 5, 25, 7), "9999999");
  EXPECT_EQ(horse_of(5), uma.count()) << "a runner without a horse record";
}

}  // namespace
}  // namespace samples
