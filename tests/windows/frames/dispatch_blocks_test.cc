// Handing an archive's blocks to the openers: roles filled from the archive
// (the last entry of a role's types wins), the odds windows' second and
// third records from either family unless the archive holds both, a block
// that two openers take copied for the later one and never shared, and
// whatever no opener takes freed when the dispatch ends.
#include "viewer/windows/frames/dispatch_blocks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "viewer/engine/archive/rn3_data_types.h"
#include "viewer/windows/frames/vistrel_openers.h"

namespace viewer::testing {
namespace {

using namespace ruv::rn3;

// The tests only check which blocks each row is given, so the opener function they name does
// nothing.
void Ignore(CMainFrame&, OpenerBlocks&) {}

// Each row names its lead type, its opener and its roles in order. DATA_UMA is a role in both
// rows, so an archive holding both leads hands the horses block to two takers.
constexpr OpenerRow kRaceOpeners[] = {
    {DATA_DEN1, Ignore, {{{DATA_DEN1}, {DATA_DEN2}, {DATA_UMA}}}},
    {DATA_SEI1, Ignore, {{{DATA_SEI1}, {DATA_SEI2}, {DATA_UMA}, {DATA_SEI3}}}},
};

// A role that two member types may fill.
constexpr OpenerRow kEitherOpeners[] = {
    {DATA_SEI1, Ignore, {{{DATA_SEI1}, {DATA_SEI2, DATA_SEI3}}}},
};

// Entries as the loader leaves them: ascending types, a block each whose
// bytes are the type's number.
struct Entries {
  // Each block holds 100 + type bytes, each set to the type, so ExpectBlockOf can tell from size
  // and content which entry a block came from. A type t gives t + 100 bytes of value t. Callers
  // pass at most MAX_ARCHIVE_ENTRIES types, since the fixed array is indexed directly.
  explicit Entries(const std::vector<ruv::DataType>& types) {
    size_t i = 0;
    for (ruv::DataType type : types) {
      entries[i].type = type;
      entries[i].data = ruv::CountedBlock::Allocate(1, 100 + type);
      std::memset(entries[i].data.bytes(), type, size_t(100 + type));
      ++i;
    }
    count = i;
  }
  // Only the filled entries are shown to DispatchBlocks, not the whole fixed array.
  std::span<ruv::ArchiveEntry> span() { return std::span(entries).first(count); }
  std::array<ruv::ArchiveEntry, ruv::MAX_ARCHIVE_ENTRIES> entries;
  size_t count = 0;
};

// The block's bytes are all `type` and it holds 100 + type of them.
void ExpectBlockOf(const ruv::CountedBlock& block, ruv::DataType type) {
  // A failed ASSERT returns from this helper only, and the calling test goes on. Only the count
  // and the first and last bytes are checked.
  ASSERT_TRUE(block) << "type " << type;
  ASSERT_EQ(block.count(), uint32_t(100 + type));
  EXPECT_EQ(block.bytes()[0], char(type));
  EXPECT_EQ(block.bytes()[block.count() - 1], char(type));
}

// The outer scope ends the dispatch, the entries and the taken blocks before the byte count is
// compared with its value from before the test.
TEST(DispatchBlocks, EachOpenerGetsItsRolesFromItsLeadOn) {
  const size_t before = ruv::BlockBytesInUse();
  {
    Entries e({DATA_DEN1, DATA_DEN2, DATA_SEI1, DATA_SEI2, DATA_UMA});
    DispatchBlocks dispatch(e.span(), kRaceOpeners);
    // Entries are looked up by index: DEN2 at 1 leads no row, and 5 is past the five entries, so
    // both give null.
    EXPECT_EQ(dispatch.OpenerOf(0), &kRaceOpeners[0]);
    EXPECT_EQ(dispatch.OpenerOf(1), nullptr) << "runners lead no window";
    EXPECT_EQ(dispatch.OpenerOf(2), &kRaceOpeners[1]);
    EXPECT_EQ(dispatch.OpenerOf(5), nullptr) << "past the entries";

    // The roles come back in the row's order, and the unused fourth slot has type 0 and no block.
    OpenerBlocks cards = dispatch.Take(0);
    EXPECT_EQ(cards.leadIndex, 0);
    EXPECT_EQ(cards.entryCount, 5);
    EXPECT_EQ(cards.types, (std::array<ruv::DataType, 4>{DATA_DEN1, DATA_DEN2, DATA_UMA, 0}));
    ExpectBlockOf(cards.blocks[0], DATA_DEN1);
    ExpectBlockOf(cards.blocks[1], DATA_DEN2);
    ExpectBlockOf(cards.blocks[2], DATA_UMA);
    EXPECT_FALSE(cards.blocks[3]);

    // With no SEI3 in the archive, the fourth role stays type 0 with an empty block, while UMA
    // still fills the third.
    OpenerBlocks results = dispatch.Take(2);
    EXPECT_EQ(results.types, (std::array<ruv::DataType, 4>{DATA_SEI1, DATA_SEI2, DATA_UMA, 0}))
        << "no notes: the role stays empty";
    ExpectBlockOf(results.blocks[2], DATA_UMA);
    EXPECT_FALSE(results.blocks[3]);
    EXPECT_NE(results.blocks[2].get(), cards.blocks[2].get()) << "each window its own horses";
  }
  // The copy made for the second taker is freed with the rest.
  EXPECT_EQ(ruv::BlockBytesInUse(), before);
}

// Taking the first row moves the loaded horses block out and makes a copy for the second row. The
// bytes in use rise by one header plus 100 + DATA_UMA, and the later Take allocates nothing more.
TEST(DispatchBlocks, TheFirstTakerGetsTheLoadedBlockAndOnlyLaterOnesACopy) {
  Entries e({DATA_DEN1, DATA_SEI1, DATA_UMA});
  void* const loadedHorses = e.entries[2].data.get();
  DispatchBlocks dispatch(e.span(), kRaceOpeners);
  const size_t loaded = ruv::BlockBytesInUse();
  OpenerBlocks cards = dispatch.Take(0);
  EXPECT_EQ(cards.blocks[2].get(), loadedHorses);
  EXPECT_EQ(ruv::BlockBytesInUse(), loaded + ruv::kBlockHeaderSize + 100 + DATA_UMA)
      << "a copy waits for the race results";
  OpenerBlocks results = dispatch.Take(1);
  ExpectBlockOf(results.blocks[2], DATA_UMA);
  EXPECT_EQ(ruv::BlockBytesInUse(), loaded + ruv::kBlockHeaderSize + 100 + DATA_UMA)
      << "the last taker takes the copy itself";
}

// Without SEI1 no second row leads, so all three blocks are moved to row one, the byte count stays
// put and the entries are left empty.
TEST(DispatchBlocks, ABlockOneOpenerTakesIsMovedNotCopied) {
  Entries e({DATA_DEN1, DATA_DEN2, DATA_UMA});
  std::array<void*, 3> loaded{};
  for (size_t i = 0; i < 3; ++i) loaded[i] = e.entries[i].data.get();
  DispatchBlocks dispatch(e.span(), kRaceOpeners);
  const size_t before = ruv::BlockBytesInUse();
  OpenerBlocks cards = dispatch.Take(0);
  EXPECT_EQ(ruv::BlockBytesInUse(), before);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(cards.blocks[i].get(), loaded[i]);
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(e.entries[i].data) << "entry " << i;
}

// Role two may be SEI2 or SEI3. With both present, the later entry SEI3 fills it, and the row's
// remaining slots stay 0.
TEST(DispatchBlocks, TheLastEntryOfARolesTypesWins) {
  Entries e({DATA_SEI1, DATA_SEI2, DATA_SEI3});
  DispatchBlocks dispatch(e.span(), kEitherOpeners);
  OpenerBlocks results = dispatch.Take(0);
  EXPECT_EQ(results.types, (std::array<ruv::DataType, 4>{DATA_SEI1, DATA_SEI3, 0, 0}));
  ExpectBlockOf(results.blocks[1], DATA_SEI3);
}

// ODS2 at index 1 leads no opener. Since no member goes to both windows, the bytes in use stay at
// the loaded amount.
TEST(DispatchBlocks, EachOddsFamilyTakesItsOwnBlocks) {
  // Vistrel's own table: forecast odds (ods, ods2) and final odds (kod, kod2,
  // kod3) in one archive go to two openers, neither taking the other's.
  const size_t before = ruv::BlockBytesInUse();
  {
    Entries e({DATA_ODS, DATA_ODS2, DATA_KOD, DATA_KOD2, DATA_KOD3});
    const size_t loaded = ruv::BlockBytesInUse();
    DispatchBlocks dispatch(e.span(), VistrelOpeners());
    ASSERT_NE(dispatch.OpenerOf(0), nullptr);
    ASSERT_NE(dispatch.OpenerOf(2), nullptr);
    EXPECT_EQ(dispatch.OpenerOf(1), nullptr);
    OpenerBlocks forecast = dispatch.Take(0);
    EXPECT_EQ(forecast.types, (std::array<ruv::DataType, 4>{DATA_ODS, DATA_ODS2, 0, 0}));
    ExpectBlockOf(forecast.blocks[0], DATA_ODS);
    ExpectBlockOf(forecast.blocks[1], DATA_ODS2);
    EXPECT_FALSE(forecast.blocks[2]) << "the trifecta records are the final family's";
    OpenerBlocks finals = dispatch.Take(2);
    EXPECT_EQ(finals.types, (std::array<ruv::DataType, 4>{DATA_KOD, DATA_KOD2, DATA_KOD3, 0}));
    ExpectBlockOf(finals.blocks[0], DATA_KOD);
    ExpectBlockOf(finals.blocks[1], DATA_KOD2);
    ExpectBlockOf(finals.blocks[2], DATA_KOD3);
    EXPECT_EQ(ruv::BlockBytesInUse(), loaded) << "no block is copied";
  }
  EXPECT_EQ(ruv::BlockBytesInUse(), before);
}

// The roles (main, second, third) an odds window of Vistrel takes from an
// archive of odds members; 0 for none, and all 0 for no window.
using OddsRoles = std::array<ruv::DataType, 3>;

// One archive's ascending members, with the roles expected of the forecast window (led by ODS) and
// the final window (led by KOD).
struct OddsArchiveCase {
  const char* label;
  std::vector<ruv::DataType> members;  // ascending, as the loader leaves them
  OddsRoles forecast;
  OddsRoles final_;
};

// Lets gtest print the case by its label rather than the struct's bytes.
void PrintTo(const OddsArchiveCase& c, std::ostream* os) { *os << c.label; }

class OddsArchiveTest : public ::testing::TestWithParam<OddsArchiveCase> {};

// Every entry that leads an opener is taken in entry order, then each window is found by its lead
// type. rolesOf returns all zeros, matching kNoWindow, when no taken window has that lead.
TEST_P(OddsArchiveTest, EachWindowTakesItsRoles) {
  const OddsArchiveCase& c = GetParam();
  const size_t before = ruv::BlockBytesInUse();
  {
    Entries e(c.members);
    const size_t loaded = ruv::BlockBytesInUse();
    DispatchBlocks dispatch(e.span(), VistrelOpeners());
    std::vector<OpenerBlocks> taken;
    for (int i = 0; i < int(e.count); ++i) {
      if (dispatch.OpenerOf(i)) taken.push_back(dispatch.Take(i));
    }
    const auto rolesOf = [&](ruv::DataType lead) {
      for (const OpenerBlocks& blocks : taken) {
        if (blocks.types[0] != lead) continue;
        for (size_t r = 0; r < 3; ++r) {
          // Each filled role must hold its own entry's block, and the fourth slot must stay empty.
          if (blocks.types[r]) ExpectBlockOf(blocks.blocks[r], blocks.types[r]);
        }
        EXPECT_EQ(blocks.types[3], 0);
        return OddsRoles{blocks.types[0], blocks.types[1], blocks.types[2]};
      }
      return OddsRoles{};
    };
    EXPECT_EQ(rolesOf(DATA_ODS), c.forecast);
    EXPECT_EQ(rolesOf(DATA_KOD), c.final_);
    // In every case each member reaches at most one window, so nothing is copied.
    EXPECT_EQ(ruv::BlockBytesInUse(), loaded) << "no block is copied";
  }
  EXPECT_EQ(ruv::BlockBytesInUse(), before);
}

constexpr OddsRoles kNoWindow{};

// The cases trace the borrowing rule. ODS with KOD2 and KOD3 and no KOD gives the forecast window
// the final family's second and third. When both families lead, or both seconds are present, each
// window keeps its own members and a missing one stays 0. Seconds without any main open no window.
INSTANTIATE_TEST_SUITE_P(
    Archives, OddsArchiveTest,
    ::testing::Values(OddsArchiveCase{"forecast_family",
                                      {DATA_ODS, DATA_ODS2},
                                      {DATA_ODS, DATA_ODS2, 0},
                                      kNoWindow},
                      OddsArchiveCase{"final_family",
                                      {DATA_KOD, DATA_KOD2, DATA_KOD3},
                                      kNoWindow,
                                      {DATA_KOD, DATA_KOD2, DATA_KOD3}},
                      OddsArchiveCase{"forecast_with_the_final_second_and_third",
                                      {DATA_ODS, DATA_KOD2, DATA_KOD3},
                                      {DATA_ODS, DATA_KOD2, DATA_KOD3},
                                      kNoWindow},
                      OddsArchiveCase{"final_with_the_forecast_second",
                                      {DATA_ODS2, DATA_KOD, DATA_KOD3},
                                      kNoWindow,
                                      {DATA_KOD, DATA_ODS2, DATA_KOD3}},
                      OddsArchiveCase{"forecast_with_both_seconds_takes_its_own",
                                      {DATA_ODS, DATA_ODS2, DATA_KOD2},
                                      {DATA_ODS, DATA_ODS2, 0},
                                      kNoWindow},
                      OddsArchiveCase{"final_with_both_seconds_takes_its_own",
                                      {DATA_ODS2, DATA_KOD, DATA_KOD2},
                                      kNoWindow,
                                      {DATA_KOD, DATA_KOD2, 0}},
                      OddsArchiveCase{"both_families",
                                      {DATA_ODS, DATA_ODS2, DATA_KOD, DATA_KOD2, DATA_KOD3},
                                      {DATA_ODS, DATA_ODS2, 0},
                                      {DATA_KOD, DATA_KOD2, DATA_KOD3}},
                      OddsArchiveCase{"both_families_forecast_without_its_second",
                                      {DATA_ODS, DATA_KOD, DATA_KOD2, DATA_KOD3},
                                      {DATA_ODS, 0, 0},
                                      {DATA_KOD, DATA_KOD2, DATA_KOD3}},
                      OddsArchiveCase{"both_families_final_without_its_second",
                                      {DATA_ODS, DATA_ODS2, DATA_KOD, DATA_KOD3},
                                      {DATA_ODS, DATA_ODS2, 0},
                                      {DATA_KOD, 0, DATA_KOD3}},
                      OddsArchiveCase{"seconds_without_a_main_open_nothing",
                                      {DATA_ODS2, DATA_KOD2, DATA_KOD3},
                                      kNoWindow,
                                      kNoWindow}),
    [](const ::testing::TestParamInfo<OddsArchiveCase>& info) {
      // The label becomes the test's name, so labels must be unique and use only letters, digits
      // and underscores.
      return std::string(info.param.label);
    });

// None of the four types leads a row, so no entry has an opener. Ending the dispatch frees every
// block and leaves the entries empty, though the Entries object outlives it.
TEST(DispatchBlocks, BlocksNoOpenerTakesAreFreedWhenTheDispatchEnds) {
  const size_t before = ruv::BlockBytesInUse();
  Entries e({DATA_DEN2, DATA_SEI2, DATA_UMA, DATA_TYO});
  {
    DispatchBlocks dispatch(e.span(), kRaceOpeners);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dispatch.OpenerOf(i), nullptr);
  }
  EXPECT_EQ(ruv::BlockBytesInUse(), before);
  for (const ruv::ArchiveEntry& entry : e.span()) EXPECT_FALSE(entry.data);
}

TEST(DispatchBlocks, ATakenBlockIsNotHandedOutAgain) {
  // Dispatching the same entries again finds them empty: no window can be
  // given a block it already holds.
  Entries e({DATA_DEN1, DATA_DEN2});
  // first is declared outside the scope so the taken block outlives the dispatch that handed it
  // out.
  OpenerBlocks first;
  {
    DispatchBlocks dispatch(e.span(), kRaceOpeners);
    first = dispatch.Take(0);
  }
  // Take moved the blocks out of the entries, so a second dispatch over them finds DEN1 and DEN2
  // empty.
  DispatchBlocks again(e.span(), kRaceOpeners);
  OpenerBlocks second = again.Take(0);
  EXPECT_TRUE(first.blocks[0]);
  EXPECT_FALSE(second.blocks[0]);
  EXPECT_FALSE(second.blocks[1]);
}

}  // namespace
}  // namespace viewer::testing
