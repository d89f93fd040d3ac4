// The second columns of the name lists and what the window table gives each
// kind.
#include "viewer/windows/name_windows/name_window_table.h"

#include <gtest/gtest.h>

#include <chrono>

#include "viewer/engine/archive/format_profile.h"
#include "viewer/engine/archive/rn3_data_types.h"
#include "viewer/engine/records/current_year.h"

namespace viewer {
namespace {

// Builds a record of `size` spaces and writes each text at its offset. Record(5166, {{94, "003"}})
// puts "003" at bytes 94 to 96. replace swaps exactly text.size() characters, so the record keeps
// its size when every field lies inside it.
std::string Record(size_t size, std::initializer_list<std::pair<size_t, std::string>> fields) {
  std::string record(size, ' ');
  for (const auto& [offset, text] : fields) record.replace(offset, text.size(), text);
  return record;
}

// The digit at byte 94 picks the sex and the two digits after it the age, which takes two columns.
// "003" gives 牡 and " 3", "112" gives 牝 and "12", and "205" gives ｾﾝ. For "907" the unknown sex
// adds nothing, so only " 7歳" is left.
TEST(NameListTexts, HorseSexAndAge) {
  EXPECT_EQ(HorseSexAgeText(Record(5166, {{94, "003"}})), QStringLiteral("牡 3歳"));
  EXPECT_EQ(HorseSexAgeText(Record(5166, {{94, "112"}})), QStringLiteral("牝12歳"));
  EXPECT_EQ(HorseSexAgeText(Record(5166, {{94, "205"}})), QStringLiteral("ｾﾝ 5歳"));
  EXPECT_EQ(HorseSexAgeText(Record(5166, {{94, "907"}})), QStringLiteral(" 7歳"))
      << "an unknown sex leaves only the age";
}

// The clock is fixed at noon on 1 July, and the age is the clock's year minus the year at byte 41.
// 2026 − 2010 gives 16 and 2026 − 2026 gives 0; with the clock moved to 2030, the same record
// gives 20.
TEST(NameListTexts, SireAgeFollowsTheClocksYear) {
  ruv::SetClockForTesting([] {
    return std::chrono::sys_days(std::chrono::year(2026) / 7 / 1) + std::chrono::hours(12);
  });
  EXPECT_EQ(SireAgeText(Record(2010, {{41, "2010"}})), QStringLiteral("16歳"));
  EXPECT_EQ(SireAgeText(Record(2010, {{41, "2026"}})), QStringLiteral("0歳"));
  ruv::SetClockForTesting([] {
    return std::chrono::sys_days(std::chrono::year(2030) / 7 / 1) + std::chrono::hours(12);
  });
  EXPECT_EQ(SireAgeText(Record(2010, {{41, "2010"}})), QStringLiteral("20歳"));
  ruv::SetClockForTesting({});
}

// Byte 105 holds the region: "1" gives 西 and "2" gives 東, while "3" gives 招. A 100-byte record
// ends before byte 105 and also gives 招.
TEST(NameListTexts, JockeyRegion) {
  EXPECT_EQ(JockeyRegionText(Record(1729, {{105, "1"}})), QStringLiteral("西"));
  EXPECT_EQ(JockeyRegionText(Record(1729, {{105, "2"}})), QStringLiteral("東"));
  EXPECT_EQ(JockeyRegionText(Record(1729, {{105, "3"}})), QStringLiteral("招"));
  EXPECT_EQ(JockeyRegionText(Record(100, {})), QStringLiteral("招")) << "a short record";
}

// The four bytes at 105 carry a digit at each end. "1  1" gives 栗東, "2  2" 美南 and "2  3" 美北, with
// 9 first giving 招待. "1  7" matches none of these and gives an empty string.
TEST(NameListTexts, StableTrainingCentre) {
  EXPECT_EQ(StableCentreText(Record(1248, {{105, "1  1"}})), QStringLiteral("栗東"));
  EXPECT_EQ(StableCentreText(Record(1248, {{105, "2  2"}})), QStringLiteral("美南"));
  EXPECT_EQ(StableCentreText(Record(1248, {{105, "2  3"}})), QStringLiteral("美北"));
  EXPECT_EQ(StableCentreText(Record(1248, {{105, "9  1"}})), QStringLiteral("招待"));
  EXPECT_EQ(StableCentreText(Record(1248, {{105, "1  7"}})), QString());
}

// Each kind must read records of the size that the rn3 profile gives its member. A second column's
// heading and its text function must be set together or left null together. Kinds with no name
// window, here denma and none, get null.
TEST(NameWindowTable, EachKindReadsRecordsOfItsMembersSize) {
  using namespace ruv::rn3;
  const struct {
    FrameKind kind;
    ruv::DataType member;
  } kinds[] = {{FRAME_KIND_HORSE, DATA_UMA},    {FRAME_KIND_SIRE, DATA_SYU},
               {FRAME_KIND_JOCKEY, DATA_KIS},   {FRAME_KIND_STABLE, DATA_KYU},
               {FRAME_KIND_COMMENT, DATA_COM1}, {FRAME_KIND_PED, DATA_KET},
               {FRAME_KIND_PED5, DATA_KET5}};
  for (const auto& k : kinds) {
    const NameWindowTraits* row = VistrelNameWindow(k.kind);
    ASSERT_NE(row, nullptr) << k.kind;
    EXPECT_EQ(row->kind, k.kind);
    EXPECT_EQ(row->recordSize, ruv::RecordSizeOf(ruv::Rn3Profile(), k.member)) << k.kind;
    EXPECT_EQ(row->secondColumn.heading != nullptr, row->secondText != nullptr);
  }
  EXPECT_EQ(VistrelNameWindow(FRAME_KIND_DENMA), nullptr);
  EXPECT_EQ(VistrelNameWindow(FRAME_KIND_NONE), nullptr);
}

}  // namespace
}  // namespace viewer
