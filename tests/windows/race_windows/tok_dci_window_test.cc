// The special-registration and direct index windows: their lists (one row
// per race; for the index one per run of a race's entries, remembering the
// run's first entry), the page of each race, a race without its horses, an
// index member whose last entry is cut short, and the two being windows of
// kinds of their own.
#include <gtest/gtest.h>

#include <QHeaderView>

#include "common/cp932.h"
#include "tests/windows/race_window_fixture.h"
#include "viewer/engine/pages/direct_index/direct_index_page.h"
#include "viewer/engine/pages/registration/tok_page.h"
#include "viewer/engine/records/race_key.h"
#include "viewer/windows/race_windows/dci_frame.h"
#include "viewer/windows/race_windows/tok_frame.h"
#include "viewer/windows/shell/dialog_units.h"

namespace viewer::testing {
namespace {

// Record sizes in bytes of ruv_tok1.rn3, ruv_tok2.rn3 and ruv_tyo.rn3, used to cut each member
// into a RecordSpan.
constexpr size_t kTokRaceSize = 2002;
constexpr size_t kTokHorseSize = 743;
constexpr size_t kEntrySize = 256;

Members TokMembers() { return Pick(RaceDayMembers(), {"ruv_tok1.rn3", "ruv_tok2.rn3"}); }
Members DciMembers() { return Pick(RaceDayMembers(), {"ruv_tyo.rn3"}); }

// Expected special-registration page for race index: the race record with the horses starting at
// the first horse record of that race; BytesOf takes the members by non-const reference, hence the
// copy.
std::string TokPageOf(const Members& members, size_t index) {
  Members copy = members;
  const ruv::RecordSpan races(BytesOf(copy, "ruv_tok1.rn3"), kTokRaceSize);
  const ruv::RecordSpan horses(BytesOf(copy, "ruv_tok2.rn3"), kTokHorseSize);
  const size_t first = ruv::FindRaceRecord(horses, races[index]);
  return ruv::DumpPageDoc(ruv::BuildTokPage(races[index], horses.subspan(first)).get());
}

// Expected index page when a row whose run begins at entry first is chosen: the page is built from
// that entry to the end of the member.
std::string IndexPageOf(const std::string& entries, size_t first) {
  return ruv::DumpPageDoc(
      ruv::BuildIndexPage(ruv::RecordSpan(entries, kEntrySize).subspan(first)).get());
}

// The positions at which a new race key starts.
std::vector<int> RunStarts(const std::string& entries) {
  const ruv::RecordSpan records(entries, kEntrySize);
  std::vector<int> starts;
  for (size_t i = 0; i < records.size(); ++i) {
    // Keys A A B B B A give starts 0, 2, 5: a key that returns after another key starts a new run
    // and is not merged with its earlier one.
    if (i == 0 || !ruv::SameRaceKey(records[i], records[i - 1])) {
      starts.push_back(int(i));
    }
  }
  return starts;
}

// Reads the int that each row keeps in column 0 under Qt::UserRole; for the index window this is
// the first entry of the row's run.
std::vector<int> RowData(QTreeWidget* list) {
  std::vector<int> data;
  for (int r = 0; r < list->topLevelItemCount(); ++r) {
    data.push_back(list->topLevelItem(r)->data(0, Qt::UserRole).toInt());
  }
  return data;
}

class TokWindowTest : public RaceWindowTest {};

TEST_F(TokWindowTest, OpensWithItsListAndFirstPageAndShowsEachRace) {
  Start();
  const QString path = OpenMembers("tok.lzh", TokMembers());
  CTokFrame* frame = Window<CTokFrame>();
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(Windows().size(), 1u);
  EXPECT_EQ(frame->m_nKind, FRAME_KIND_TOK);
  EXPECT_EQ(frame->windowTitle(), QStringLiteral("特別登録馬 : ") + path);

  QTreeWidget* list = List(frame);
  Members members = TokMembers();
  const ruv::RecordSpan races(BytesOf(members, "ruv_tok1.rn3"), kTokRaceSize);
  ASSERT_EQ(size_t(list->topLevelItemCount()), races.size());
  ASSERT_EQ(list->columnCount(), 6);
  // Widths in dialog units, scaled by the list's font; the last three columns are expected to have
  // zero width.
  const int widths[] = {50, 40, 24, 0, 0, 0};
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(list->header()->sectionSize(c), FontScaledWidth(widths[c], list->font())) << c;
  }
  // Row 13's cell texts must equal the fields taken from race 13's record, converted from CP932 to
  // UTF-8.
  const auto texts = RaceListRowTexts(races[13], kTokRaceListFields);
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(list->topLevelItem(13)->text(c).toStdString(), cp932::ToUtf8(texts[size_t(c)]));
  }
  EXPECT_FALSE(list->topLevelItem(13)->text(kColumnDistance).isEmpty());

  EXPECT_EQ(ShownPage(frame), TokPageOf(members, 0));
  // Rows are chosen out of order and then back to row 0, so every page comes from the chosen row
  // and not from the previous choice.
  for (int row : {3, 26, 0}) {
    Select(frame, row);
    EXPECT_EQ(ShownPage(frame), TokPageOf(members, size_t(row))) << "row " << row;
  }
}

TEST_F(TokWindowTest, ARaceWithoutItsHorsesKeepsTheShownPage) {
  Members members = TokMembers();
  {
    const ruv::RecordSpan races(BytesOf(members, "ruv_tok1.rn3"), kTokRaceSize);
    std::string& horses = BytesOf(members, "ruv_tok2.rn3");
    const ruv::RecordSpan records(horses, kTokHorseSize);
    const size_t from = ruv::FindRaceRecord(records, races[3]);
    const size_t to = ruv::FindRaceRecord(records, races[4]);
    ASSERT_LT(from, to);
    horses.erase(from * kTokHorseSize, (to - from) * kTokHorseSize);
  }
  Start();
  OpenMembers("gap.lzh", members);
  CTokFrame* frame = Window<CTokFrame>();
  ASSERT_NE(frame, nullptr);
  Select(frame, 2);
  const std::string shown = ShownPage(frame);
  EXPECT_EQ(shown, TokPageOf(members, 2));
  // Race 3 now has no horses, so choosing it must leave race 2's page showing.
  Select(frame, 3);
  EXPECT_EQ(ShownPage(frame), shown);
  Select(frame, 4);
  EXPECT_EQ(ShownPage(frame), TokPageOf(members, 4));
}

class DciWindowTest : public RaceWindowTest {};

TEST_F(DciWindowTest, OneRowPerRaceRememberingItsFirstEntry) {
  Start();
  const QString path = OpenMembers("tyo.lzh", DciMembers());
  CDciFrame* frame = Window<CDciFrame>();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->m_nKind, FRAME_KIND_DCI);
  EXPECT_EQ(frame->windowTitle(), QStringLiteral("直結指数 : ") + path);

  Members members = DciMembers();
  const std::string& entries = BytesOf(members, "ruv_tyo.rn3");
  QTreeWidget* list = List(frame);
  const std::vector<int> starts = RunStarts(entries);
  // At least three runs are needed, because row 2 and its first entry are read below.
  ASSERT_GT(starts.size(), 2u);
  EXPECT_EQ(RowData(list), starts);
  ASSERT_EQ(list->columnCount(), 3);
  EXPECT_EQ(list->headerItem()->text(2), QStringLiteral("R"));
  const auto texts =
      RaceListRowTexts(ruv::RecordSpan(entries, kEntrySize)[size_t(starts[2])], kDciRaceListFields);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(list->topLevelItem(2)->text(c).toStdString(), cp932::ToUtf8(texts[size_t(c)]));
  }

  EXPECT_EQ(ShownPage(frame), IndexPageOf(entries, 0));
  for (int row : {2, int(starts.size()) - 1, 0}) {
    Select(frame, row);
    EXPECT_EQ(ShownPage(frame), IndexPageOf(entries, size_t(starts[size_t(row)]))) << "row " << row;
  }
}

struct RunCase {
  const char* name;
  std::vector<int> races;      // the race (of the generated entries) of each run
  std::vector<int> runLength;  // entries per run
  std::vector<int> rowData;    // the rows' first entries
};
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class DciRunsTest : public RaceWindowTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(DciRunsTest, RowsFollowTheRunsOfEntries) {
  const RunCase& c = GetParam();
  Members members = DciMembers();
  const std::string source = BytesOf(members, "ruv_tyo.rn3");
  const std::vector<int> starts = RunStarts(source);
  std::string entries;
  // Each run repeats the first entry of the chosen source race runLength times; e.g. races {0,1,0}
  // with lengths {2,3,4} give 9 entries whose runs start at 0, 2 and 5, and race 0 gets two rows.
  for (size_t run = 0; run < c.races.size(); ++run) {
    const std::string entry =
        source.substr(size_t(starts[size_t(c.races[run])]) * kEntrySize, kEntrySize);
    for (int i = 0; i < c.runLength[run]; ++i) entries += entry;
  }
  BytesOf(members, "ruv_tyo.rn3") = entries;
  Start();
  OpenMembers("runs.lzh", members);
  CDciFrame* frame = Window<CDciFrame>();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(RowData(List(frame)), c.rowData);
  const int last = int(c.rowData.size()) - 1;
  // Choosing the last row must show the page built from that row's first entry onward.
  Select(frame, last);
  EXPECT_EQ(ShownPage(frame), IndexPageOf(entries, size_t(c.rowData.back())));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, DciRunsTest,
    ::testing::Values(RunCase{"two_races_of_18", {0, 1}, {18, 18}, {0, 18}},
                      RunCase{"a_race_split_in_two_runs", {0, 1, 0}, {2, 3, 4}, {0, 2, 5}}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

TEST_F(DciWindowTest, AnEntryCutShortIsLeftOut) {
  Members members = DciMembers();
  std::string& entries = BytesOf(members, "ruv_tyo.rn3");
  // Cutting 100 bytes leaves the last entry partial; the expected starts count whole entries only,
  // e.g. 2560 bytes become 2460, of which 9 × 256 = 2304 are read.
  entries.resize(entries.size() - 100);
  const std::vector<int> starts =
      RunStarts(entries.substr(0, entries.size() / kEntrySize * kEntrySize));
  Start();
  OpenMembers("cut.lzh", members);
  CDciFrame* frame = Window<CDciFrame>();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(RowData(List(frame)), starts);
  Select(frame, int(starts.size()) - 1);
  const std::string shown = ShownPage(frame);
  EXPECT_EQ(shown, IndexPageOf(entries, size_t(starts.back())));
  // The chosen row must still give a built page, not the dump of a null page.
  EXPECT_NE(shown, ruv::DumpPageDoc(nullptr));
}

// Both kinds open their own window in either order, and Windows() follows the order of opening:
// tok then tyo, and after closing all, tyo then tok.
TEST_F(DciWindowTest, SpecialRegistrationAndIndexWindowsAreWindowsOfTheirOwn) {
  Start();
  const size_t before = ruv::BlockBytesInUse();
  OpenMembers("tok.lzh", TokMembers());
  OpenMembers("tyo.lzh", DciMembers());
  ASSERT_EQ(Windows().size(), 2u);
  EXPECT_NE(qobject_cast<CTokFrame*>(Windows()[0]), nullptr);
  EXPECT_NE(qobject_cast<CDciFrame*>(Windows()[1]), nullptr);
  CloseAllWindows();
  OpenMembers("tyo.lzh", DciMembers());
  OpenMembers("tok.lzh", TokMembers());
  ASSERT_EQ(Windows().size(), 2u);
  EXPECT_NE(qobject_cast<CDciFrame*>(Windows()[0]), nullptr);
  EXPECT_NE(qobject_cast<CTokFrame*>(Windows()[1]), nullptr);
  CloseAllWindows();
  EXPECT_EQ(ruv::BlockBytesInUse(), before);
}

}  // namespace
}  // namespace viewer::testing
