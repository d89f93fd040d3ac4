// The list columns that start 0 pixels wide (the race lists' "レース名", "頭"
// and "距離", the name lists' second column) opened the way the user opens
// them: by pressing the mouse in the header just right of the edge where they
// sit and dragging to the right. Each drag opens the last closed column at
// that edge; the next drag there opens the one before it. A column dragged
// open narrower than its heading or texts shows them whole after the next
// fill. A screenshot shows the race card list with its columns opened.
#include <gtest/gtest.h>

#include <QDir>
#include <QHeaderView>
#include <QSplitter>
#include <QTest>
#include <QTreeWidget>
#include <vector>

#include "tests/windows/list_fit.h"
#include "tests/windows/race_window_fixture.h"
#include "viewer/windows/frames/data_frame.h"
#include "viewer/windows/views/select_view.h"

namespace viewer::testing {
namespace {

struct ClosedColumnsCase {
  const char* name;
  std::vector<const char*> members;
  std::vector<const char*> openOrder;  // headings, UTF-8, in the order drags open them
  const char* screenshot;              // null for none
};

void PrintTo(const ClosedColumnsCase& c, std::ostream* os) { *os << c.name; }

const ClosedColumnsCase kCases[] = {
    {"RaceCardList",
     {"ruv_den1.rn3", "ruv_den2.rn3", "ruv_uma.rn3"},
     {"距離", "頭", "レース名"},
     "vistrel_race_card_opened_columns.png"},
    {"SireList", {"ruv_syu.rn3"}, {"年齢"}, nullptr},
    // One kanji a row under a heading of two.
    {"JockeyList", {"ruv_kis.rn3"}, {"東西"}, nullptr},
};

class ClosedColumnsTest : public RaceWindowTest,
                          public ::testing::WithParamInterface<ClosedColumnsCase> {
 protected:
  // Opens the case's archive; its one window, maximised in a shown frame.
  CDataFrame* OpenTheWindow() {
    const ClosedColumnsCase& c = GetParam();
    Start();
    Frame().resize(1000, 700);
    Members members;
    for (const char* name : c.members) {
      const Members one = Pick(RaceDayMembers(), {name});
      members.insert(members.end(), one.begin(), one.end());
    }
    path_ = OpenMembers(QString::fromUtf8(c.name) + ".lzh", members);
    EXPECT_EQ(Windows().size(), 1u);
    auto* frame = Windows().empty() ? nullptr : qobject_cast<CDataFrame*>(Windows().front());
    if (frame) frame->showMaximized();
    ProcessEvents();
    return frame;
  }
  // The column headed `heading`; -1 for none.
  static int ColumnOf(QTreeWidget* list, const char* heading) {
    for (int c = 0; c < list->columnCount(); ++c) {
      if (list->headerItem()->text(c) == QString::fromUtf8(heading)) return c;
    }
    return -1;
  }
  // The right edge of the last open column, in the header's viewport.
  static int LastOpenEdge(QHeaderView* header) {
    int edge = 0;
    for (int visual = 0; visual < header->count(); ++visual) {
      const int section = header->logicalIndex(visual);
      if (header->sectionSize(section) > 0) {
        edge = header->sectionViewportPosition(section) + header->sectionSize(section);
      }
    }
    return edge;
  }
  // Presses 1 pixel right of `x`, drags `distance` pixels to the right in
  // steps, as a hand does, and lets go.
  static void DragRight(QHeaderView* header, int x, int distance) {
    QWidget* viewport = header->viewport();
    const int y = header->height() / 2;
    QTest::mouseMove(viewport, QPoint(x + 1, y));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(x + 1, y));
    for (int step = 10; step < distance; step += 10)
      QTest::mouseMove(viewport, QPoint(x + 1 + step, y));
    QTest::mouseMove(viewport, QPoint(x + 1 + distance, y));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(x + 1 + distance, y));
  }

  QString path_;  // the case's archive
};

TEST_P(ClosedColumnsTest, DragsAtTheirEdgeOpenTheClosedColumnsOneByOne) {
  const ClosedColumnsCase& c = GetParam();
  CDataFrame* frame = OpenTheWindow();
  ASSERT_NE(frame, nullptr);
  QTreeWidget* list = frame->m_pSelView->List();
  QHeaderView* header = list->header();

  std::vector<int> closed;
  for (const char* heading : c.openOrder) {
    const int column = ColumnOf(list, heading);
    ASSERT_GE(column, 0) << heading;
    ASSERT_EQ(header->sectionSize(column), 0) << heading << " starts closed";
    closed.push_back(column);
  }
  constexpr int kOpenedWidth = 60;
  for (size_t i = 0; i < closed.size(); ++i) {
    SCOPED_TRACE(c.openOrder[i]);
    // A closed column sits on the edge of the open column before it.
    const int edge = header->sectionViewportPosition(closed[i]);
    DragRight(header, edge, kOpenedWidth);
    EXPECT_EQ(header->sectionSize(closed[i]), kOpenedWidth);
    EXPECT_EQ(header->sectionViewportPosition(closed[i]), edge) << "it opens at the edge";
    for (size_t later = i + 1; later < closed.size(); ++later) {
      EXPECT_EQ(header->sectionSize(closed[later]), 0) << c.openOrder[later] << " stays closed";
    }
  }
  // The opened columns show their texts.
  ASSERT_GT(list->topLevelItemCount(), 0);
  for (const int column : closed) EXPECT_FALSE(list->topLevelItem(0)->text(column).isEmpty());

  if (c.screenshot) {
    // The list pane widened so that the opened columns show.
    frame->m_wndSplitter->setSizes({LastOpenEdge(header) + 24, Frame().width()});
    ProcessEvents();
    QDir().mkpath(RUV_ARTIFACT_DIR);
    EXPECT_TRUE(Frame().grab().toImage().save(QStringLiteral(RUV_ARTIFACT_DIR "/") + c.screenshot));
  }
}

TEST_P(ClosedColumnsTest, ADragToTheLeftOfTheEdgeResizesTheOpenColumnInstead) {
  const ClosedColumnsCase& c = GetParam();
  CDataFrame* frame = OpenTheWindow();
  ASSERT_NE(frame, nullptr);
  QHeaderView* header = frame->m_pSelView->List()->header();
  const int lastOpen = header->logicalIndexAt(LastOpenEdge(header) - 1);
  const int before = header->sectionSize(lastOpen);
  // Pressed 2 pixels left of the edge, on the open column's own grip.
  DragRight(header, LastOpenEdge(header) - 3, 20);
  EXPECT_EQ(header->sectionSize(lastOpen), before + 20);
  for (const char* heading : c.openOrder) {
    EXPECT_EQ(header->sectionSize(ColumnOf(frame->m_pSelView->List(), heading)), 0) << heading;
  }
}

TEST_P(ClosedColumnsTest, AColumnDraggedOpenNarrowShowsItsHeadingAndTextsAfterTheNextFill) {
  CDataFrame* frame = OpenTheWindow();
  ASSERT_NE(frame, nullptr);
  QTreeWidget* list = frame->m_pSelView->List();
  QHeaderView* header = list->header();
  // Narrower than any heading or text.
  constexpr int kNarrowWidth = 4;
  for (const char* heading : GetParam().openOrder) {
    const int column = ColumnOf(list, heading);
    DragRight(header, header->sectionViewportPosition(column), kNarrowWidth);
    ASSERT_EQ(header->sectionSize(column), kNarrowWidth) << heading;
  }
  // The archive opened again fills the window's list again.
  OpenArchive(path_);
  ProcessEvents();
  ASSERT_EQ(Windows().size(), 1u);
  const QStringList cut = TextsCutShort(*list, list->columnCount());
  EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join('\n'));
}

INSTANTIATE_TEST_SUITE_P(Lists, ClosedColumnsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace viewer::testing
