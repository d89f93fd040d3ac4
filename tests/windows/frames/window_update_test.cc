// A second archive for an open data window, of every kind that archives
// open, after the user has chosen another entry: the window takes the new
// archive's title and path, keeps where the user put it, frees the first
// archive's blocks, and then lists, selects and shows exactly what a new
// window of the second archive would.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <QTreeWidget>

#include "tests/windows/race_window_fixture.h"
#include "tests/windows/user_input.h"
#include "viewer/engine/archive/counted_block.h"
#include "viewer/windows/frames/data_frame.h"
#include "viewer/windows/views/select_view.h"

namespace viewer::testing {
namespace {

struct KindCase {
  const char* label;
  FrameKind kind;
  const char* title;  // UTF-8 prefix
  std::vector<const char*> members;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.label; }

const Members& SecondRaceDay() {
  static const Members members =
      samples::BuildSampleMembers(samples::Preset::kRaceDay, samples::kDefaultSeed + 1);
  return members;
}

Members PickAll(const Members& from, const std::vector<const char*>& names) {
  Members picked;
  for (const char* name : names) {
    const Members one = Pick(from, {name});
    picked.insert(picked.end(), one.begin(), one.end());
  }
  return picked;
}

// The kana combo box of a name list; null for the other windows.
QComboBox* KanaCombo(CDataFrame* frame) { return frame->m_pSelView->findChild<QComboBox*>(); }

// What a window shows: the kana row chosen (-1 without a kana combo box),
// every row of its list, column by column, the row selected, and its page.
struct Shown {
  int kanaRow = -1;
  std::vector<QStringList> rows;
  int selected = -1;
  std::string page;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(CDataFrame* frame) {
  Shown shown;
  if (QComboBox* combo = KanaCombo(frame)) shown.kanaRow = combo->currentIndex();
  QTreeWidget* list = frame->m_pSelView->List();
  shown.selected = list->currentIndex().row();
  for (int r = 0; r < list->topLevelItemCount(); ++r) {
    QStringList texts;
    for (int c = 0; c < list->columnCount(); ++c) texts << list->topLevelItem(r)->text(c);
    shown.rows.push_back(texts);
  }
  shown.page = ruv::DumpPageDoc(frame->m_pPageView->Page());
  return shown;
}

class WindowUpdateTest : public RaceWindowTest, public ::testing::WithParamInterface<KindCase> {
 protected:
  CDataFrame* WindowOfKind(FrameKind kind) {
    return qobject_cast<CDataFrame*>(Frame().FindChildByKind(kind));
  }
};

TEST_P(WindowUpdateTest, ASecondArchiveShowsAsInANewWindow) {
  const KindCase& c = GetParam();
  const Members first = PickAll(RaceDayMembers(), c.members);
  const Members second = PickAll(SecondRaceDay(), c.members);
  ASSERT_EQ(first.size(), c.members.size());
  ASSERT_EQ(second.size(), c.members.size());
  Start();
  Frame().resize(1000, 700);
  Frame().show();
  const size_t before = ruv::BlockBytesInUse();

  OpenMembers("first.lzh", first);
  ASSERT_EQ(Windows().size(), 1u);
  CDataFrame* window = WindowOfKind(c.kind);
  ASSERT_NE(window, nullptr);
  // Where the user has put it.
  window->showNormal();
  const QRect placed(30, 20, 640, 420);
  window->setGeometry(placed);
  ProcessEvents();
  // The user picks another kana row, if the window has them, and another
  // entry.
  if (QComboBox* combo = KanaCombo(window)) QTest::keyClick(combo, Qt::Key_Down);
  ClickListRow(window->m_pSelView->List(), 1);
  const Shown firstShown = ShownBy(window);
  ASSERT_EQ(firstShown.selected, 1);

  const QString path = OpenMembers("second.lzh", second);
  ASSERT_EQ(Windows().size(), 1u) << "the open window takes the archive";
  ASSERT_EQ(WindowOfKind(c.kind), window);
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title) + path);
  EXPECT_EQ(window->m_strArchivePath, path);
  EXPECT_EQ(window->geometry(), placed);
  EXPECT_FALSE(window->isMaximized());
  EXPECT_EQ(Frame().ActiveChild(), window);
  const Shown updated = ShownBy(window);
  EXPECT_NE(updated, firstShown) << "the second archive differs from the first";
  const size_t updatedBytes = ruv::BlockBytesInUse() - before;

  window->close();
  ProcessEvents();
  EXPECT_EQ(ruv::BlockBytesInUse(), before) << "closing frees the window's blocks";
  OpenMembers("second.lzh", second);
  CDataFrame* fresh = WindowOfKind(c.kind);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(updated, ShownBy(fresh));
  EXPECT_EQ(updatedBytes, ruv::BlockBytesInUse() - before)
      << "the updated window holds the second archive's blocks only";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WindowUpdateTest,
    ::testing::Values(KindCase{"race_cards",
                               FRAME_KIND_DENMA,
                               "出馬表 : ",
                               {"ruv_den1.rn3", "ruv_den2.rn3", "ruv_uma.rn3"}},
                      KindCase{"race_results",
                               FRAME_KIND_RACE,
                               "成績 : ",
                               {"ruv_sei1.rn3", "ruv_sei2.rn3", "ruv_sei3.rn3", "ruv_uma.rn3"}},
                      KindCase{"forecast_odds",
                               FRAME_KIND_ODDS_FORECAST,
                               "予想オッズ : ",
                               {"ruv_ods.rn3", "ruv_ods2.rn3"}},
                      KindCase{"final_odds",
                               FRAME_KIND_ODDS_FINAL,
                               "確定オッズ : ",
                               {"ruv_kod.rn3", "ruv_kod2.rn3", "ruv_kod3.rn3"}},
                      KindCase{"special_registrations",
                               FRAME_KIND_TOK,
                               "特別登録馬 : ",
                               {"ruv_tok1.rn3", "ruv_tok2.rn3"}},
                      KindCase{"direct_index", FRAME_KIND_DCI, "直結指数 : ", {"ruv_tyo.rn3"}},
                      KindCase{"stables", FRAME_KIND_STABLE, "厩舎 : ", {"ruv_kyu.rn3"}},
                      KindCase{"jockeys", FRAME_KIND_JOCKEY, "騎手 : ", {"ruv_kis.rn3"}},
                      KindCase{"sires", FRAME_KIND_SIRE, "種牡馬 : ", {"ruv_syu.rn3"}},
                      KindCase{"pedigrees", FRAME_KIND_PED, "血統図 : ", {"ruv_ket.rn3"}},
                      KindCase{"pedigrees5", FRAME_KIND_PED5, "５代血統図 : ", {"ruv_ket5.rn3"}},
                      KindCase{"comments", FRAME_KIND_COMMENT, "コメント : ", {"ruv_com1.rn3"}}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace viewer::testing
