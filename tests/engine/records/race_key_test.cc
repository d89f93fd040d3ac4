#include "viewer/engine/records/race_key.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace ruv {
namespace {

// A 24-byte record: a 20-byte key and a 4-byte tag.
std::string Record(const std::string& key, const std::string& tag) {
  std::string record = key;
  record.resize(kRaceKeySize, ' ');
  return record + tag;
}

TEST(FindRaceRecord, FindsTheFirstRecordWithTheWholeKey) {
  const std::string key = "05202401010120240106";
  const std::string bytes = Record("05202401010220240106", "A") + "   " +  // race 2
                            Record("05202401010120240107", "B") + "   " +  // another date
                            Record(key, "C") + "   " + Record(key, "D") + "   ";
  const RecordSpan records(bytes, 24);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(FindRaceRecord(records, Record(key, "race")), 2u);
  EXPECT_EQ(FindRaceRecord(records, Record("06202401010120240106", "")), kNoRecord);
}

TEST(FindRaceRecord, ShortRacesAndEmptyOrShortRecordsMatchNothing) {
  const std::string key = "05202401010120240106";
  const std::string bytes = Record(key, "AAAA");
  EXPECT_EQ(FindRaceRecord(RecordSpan(bytes, 24), key.substr(0, 19)), kNoRecord);
  EXPECT_EQ(FindRaceRecord(RecordSpan({}, 24), key), kNoRecord);
  // Records shorter than a key carry no key, even when their bytes run on.
  EXPECT_EQ(FindRaceRecord(RecordSpan(bytes, 10), key), kNoRecord);
  // A partial record at the end of the block is not one.
  EXPECT_EQ(FindRaceRecord(RecordSpan(std::string_view(bytes).substr(0, 23), 24), key), kNoRecord);
}

// `text` with a NUL byte at `at`.
std::string WithNul(std::string text, size_t at) {
  text[at] = '\0';
  return text;
}

struct KeyCase {
  const char* name;
  std::string a, b;
  bool same;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class SameRaceKeys : public testing::TestWithParam<KeyCase> {};
INSTANTIATE_TEST_SUITE_P(
    Bytes, SameRaceKeys,
    testing::Values(
        KeyCase{"Equal", "05202401010120240106", "05202401010120240106", true},
        KeyCase{"TailsAfterTheKeyDoNotCount", "05202401010120240106AB", "05202401010120240106",
                true},
        KeyCase{"LastByteDiffers", "05202401010120240106", "05202401010120240107", false},
        // A NUL is a byte like any other: it neither ends the key nor reads as a blank.
        KeyCase{"NulAgainstBlank", WithNul("0520240101          ", 10), "0520240101          ",
                false},
        KeyCase{"EqualUpToANulThenDifferent", WithNul("05202401010120240106", 10),
                WithNul("05202401010120240107", 10), false},
        KeyCase{"EqualNuls", WithNul("05202401010120240106", 10),
                WithNul("05202401010120240106", 10), true},
        // A record shorter than a key has none, even against its own bytes.
        KeyCase{"ShortAgainstItself", "0520240101012024010", "0520240101012024010", false},
        KeyCase{"EmptyRecords", "", "", false}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_P(SameRaceKeys, ComparesTheFirstTwentyBytesAsTheyAre) {
  EXPECT_EQ(SameRaceKey(GetParam().a, GetParam().b), GetParam().same);
  EXPECT_EQ(SameRaceKey(GetParam().b, GetParam().a), GetParam().same);
}

TEST(FindRaceRecord, AKeyEqualOnlyUpToANulIsAnotherRace) {
  const std::string key = WithNul("05202401010120240106", 10);
  const std::string bytes = Record(WithNul("05202401019999999999", 10), "A") + "   " +
                            Record("0520240101          ", "B") + "   " + Record(key, "C") + "   ";
  const RecordSpan records(bytes, 24);
  EXPECT_EQ(FindRaceRecord(records, Record(key, "race")), 2u);
}

}  // namespace
}  // namespace ruv
