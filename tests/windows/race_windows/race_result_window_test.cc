// The race result window: its list and first page (the first race with its
// own runners and note), a page per chosen race, and an archive without
// notes. The whole race-day archive is opened in race_day_windows_test.cc.
#include "viewer/windows/race_windows/race_frame.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPushButton>

#include "tests/windows/race_window_fixture.h"
#include "viewer/engine/pages/race_result/race_result_page.h"
#include "viewer/engine/records/race_key.h"
#include "viewer/windows/shell/dialog_units.h"

namespace viewer::testing {
namespace {

constexpr size_t kRaceSize = 3200;
constexpr size_t kRunnerSize = 600;
constexpr size_t kNoteSize = 1050;

Members ResultMembers() {
  return Pick(RaceDayMembers(), {"ruv_sei1.rn3", "ruv_sei2.rn3", "ruv_sei3.rn3", "ruv_uma.rn3"});
}

// The page the race result window should show for race `index` of
// `members`, built over a copy of the runners (the page sorts them).
std::string ResultPageOf(const Members& members, size_t index) {
  Members copy = members;
  const ruv::RecordSpan races(BytesOf(copy, "ruv_sei1.rn3"), kRaceSize);
  std::string& runnerBytes = BytesOf(copy, "ruv_sei2.rn3");
  const ruv::MutableRecordSpan runners(runnerBytes.data(), runnerBytes.size(), kRunnerSize);
  std::string noteBytes;
  for (const samples::MemberFile& member : members) {
    if (member.name == "ruv_sei3.rn3") noteBytes = member.bytes;
  }
  const ruv::RecordSpan notes(noteBytes, kNoteSize);
  const size_t note = ruv::FindRaceRecord(notes, races[index]);
  return ruv::DumpPageDoc(
      ruv::BuildRaceResultPage(races[index],
                               runners.subspan(ruv::FindRaceRecord(runners, races[index])),
                               note == ruv::kNoRecord ? std::string_view() : notes[note])
          .get());
}

class RaceResultWindowTest : public RaceWindowTest {};

TEST_F(RaceResultWindowTest, OpensWithItsListAndTheFirstRacesOwnPage) {
  // The runner member begins with the second race's runners.
  Members members = ResultMembers();
  const ruv::RecordSpan races(BytesOf(members, "ruv_sei1.rn3"), kRaceSize);
  std::string& runners = BytesOf(members, "ruv_sei2.rn3");
  const size_t second =
      ruv::FindRaceRecord(ruv::RecordSpan(runners, kRunnerSize), races[1]) * kRunnerSize;
  runners = runners.substr(second) + runners.substr(0, second);
  Start();
  const QString path = OpenMembers("results.lzh", members);
  CRaceFrame* frame = Window<CRaceFrame>();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->windowTitle(), QStringLiteral("成績 : ") + path);
  EXPECT_EQ(frame->RaceListView()->metaObject()->className(), std::string("viewer::CRaceSelView"));
  QTreeWidget* list = List(frame);
  EXPECT_EQ(size_t(list->topLevelItemCount()), races.size());
  EXPECT_EQ(list->header()->sectionSize(kColumnPlace), FontScaledWidth(40, list->font()));
  EXPECT_TRUE(list->topLevelItem(0)->isSelected());
  EXPECT_TRUE(frame->RaceListView()->HorseButton()->isEnabled());
  const std::string first = ResultPageOf(members, 0);
  EXPECT_EQ(ShownPage(frame), first);
  Select(frame, 1);
  EXPECT_EQ(ShownPage(frame), ResultPageOf(members, 1));
  Select(frame, 0);
  EXPECT_EQ(ShownPage(frame), first) << "a race's page is the same when built again";
}

TEST_F(RaceResultWindowTest, ChoosingRacesShowsTheirPagesWithOrWithoutNotes) {
  for (const bool withNotes : {true, false}) {
    SCOPED_TRACE(withNotes ? "with notes" : "without notes");
    const Members members =
        withNotes ? ResultMembers() : Pick(RaceDayMembers(), {"ruv_sei1.rn3", "ruv_sei2.rn3"});
    Start();
    OpenMembers("results.lzh", members);
    CRaceFrame* frame = Window<CRaceFrame>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(bool(frame->m_blocks.notes), withNotes);
    for (int row : {11, 24, 3}) {
      Select(frame, row);
      EXPECT_EQ(ShownPage(frame), ResultPageOf(members, size_t(row))) << "row " << row;
    }
    CloseAndExit();
  }
}

}  // namespace
}  // namespace viewer::testing
