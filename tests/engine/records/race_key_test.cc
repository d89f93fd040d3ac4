#include "viewer/engine/records/race_key.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ruv
