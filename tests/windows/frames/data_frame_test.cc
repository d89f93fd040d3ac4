// The data-window pattern with a small window kind of the tests' own: the
// frame takes its title and path from the dispatch, splits into a list and a
// page view, shows its first page, builds a page per selection, frees its
// blocks when it closes, and a frame whose client area fails opens nothing;
// its list's columns and pane widen to the texts a fill gives them.
// Also the screenshot of the main frame with a data window. (How each of the
// program's kinds takes new data is window_update_test's.)
#include "viewer/windows/frames/data_frame.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QHeaderView>
#include <QMdiArea>
#include <QSplitter>
#include <QTest>
#include <QTreeWidget>
#include <span>
#include <string>

#include "common/cp932.h"
#include "tests/windows/list_fit.h"
#include "tests/windows/viewer_fixture.h"
#include "viewer/engine/archive/counted_block.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_fonts.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/windows/shell/dialog_units.h"
#include "viewer/windows/views/page_view.h"
#include "viewer/windows/views/select_view.h"

namespace viewer::testing {
namespace {

constexpr int kRecordSize = 8;

constexpr QSize kSampleTemplate(120, 60);
// The name column's width for the Windows UI font.
constexpr ListColumn kSampleColumn{"名前", 40, Qt::AlignLeft};

// A list of the block's 8-byte records.
class SampleSelView : public CSelectView {
 public:
  SampleSelView(std::vector<int>* shown, QSize templateSize)
      : CSelectView(templateSize), shown_(shown) {
    SetColumns(std::span(&kSampleColumn, 1));
  }
  void OnItemChanged(int row) override;
  std::vector<int>* shown_;
};

// A window kind as the later ones are made: one block, a list, a page per
// record.
class SampleFrame : public CDataFrame {
 public:
  SampleFrame(CMainFrame& mainFrame, bool failClient = false, QSize templateSize = kSampleTemplate)
      : CDataFrame(mainFrame, FRAME_KIND_COMMENT),
        failClient_(failClient),
        templateSize_(templateSize) {}
  ~SampleFrame() override { ++destroyed; }

  void ShowRecord(int index) {
    ShowBuiltPage([&] {
      const char* record = records.bytes() + index * kRecordSize;
      ruv::PageDocPtr doc =
          ruv::NewPageDoc(ruv::PageColour(2), ruv::PageColour(3), ruv::PageColour(2));
      ruv::NewPageRow(doc.get());
      ruv::AddPageText(doc.get(), std::string(record, kRecordSize), ruv::PageColour(19),
                       ruv::PageFont(1, 0, 0, 2));
      for (int line = 0; line < 60; ++line) {
        ruv::NewPageRow(doc.get());
        // Page texts are CP932, as records hold them.
        ruv::AddPageText(doc.get(), cp932::FromUtf8("レース ") + std::to_string(line + 1),
                         ruv::PageColour(18), ruv::PageFont(1, 0, 0, 1));
      }
      ruv::NewPageRow(doc.get());
      return doc;
    });
    shown.push_back(index);
  }
  std::string ShownText() const {
    const auto& text = std::get<ruv::PageText>(*m_pPageView->Page()->rows[0].items[0]);
    return text.text;
  }
  // New records, listed afresh.
  void Update(ruv::CountedBlock block) {
    records = std::move(block);
    OnFillList();
  }

  ruv::CountedBlock records;
  std::vector<int> shown;
  static inline int destroyed = 0;

 protected:
  CSelectView* CreateSelectView() override {
    return failClient_ ? nullptr : new SampleSelView(&shown, templateSize_);
  }
  void OnFirstContent() override { ShowRecord(0); }
  void OnFillList() override {
    QTreeWidget* list = m_pSelView->List();
    m_pSelView->m_bReady = false;
    list->clear();
    for (uint32_t i = 0; i < records.count() / kRecordSize; ++i) {
      list->addTopLevelItem(new QTreeWidgetItem(
          {QString::fromLatin1(records.bytes() + i * kRecordSize, kRecordSize)}));
    }
    m_pSelView->FitColumnsToTexts();
    m_pSelView->m_bReady = true;
    SetActiveSelectView();
  }

 private:
  bool failClient_;
  QSize templateSize_;
};

void SampleSelView::OnItemChanged(int row) { static_cast<SampleFrame*>(m_pFrame)->ShowRecord(row); }

ruv::CountedBlock Records(std::initializer_list<const char*> names) {
  auto block = ruv::CountedBlock::Allocate(1, int(names.size()) * kRecordSize);
  int i = 0;
  for (const char* name : names) {
    std::string padded(name);
    padded.resize(kRecordSize, ' ');
    std::copy(padded.begin(), padded.end(), block.bytes() + i++ * kRecordSize);
  }
  return block;
}

class DataFrameTest : public ViewerTest {
 protected:
  // What an opener does while the dispatch of `path` runs.
  SampleFrame* Open(const QString& path, ruv::CountedBlock block, bool failClient = false,
                    QSize templateSize = kSampleTemplate) {
    Frame().m_strArchivePath = path;
    auto* frame = new SampleFrame(Frame(), failClient, templateSize);
    frame->records = std::move(block);
    const bool created = frame->CreateFrame(&Frame(), Frame().GetNewChildStyle());
    Frame().m_strArchivePath.clear();
    return created ? frame : nullptr;
  }
};

TEST_F(DataFrameTest, OpensWithTitleSplitterFirstPageAndList) {
  Start();
  SampleFrame* frame = Open("/data/a.lzh", Records({"ALPHA", "BRAVO", "CHARLIE"}));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->m_nKind, FRAME_KIND_COMMENT);
  EXPECT_EQ(frame->m_strArchivePath, QStringLiteral("/data/a.lzh"));
  EXPECT_EQ(frame->windowTitle(), QStringLiteral("コメント : /data/a.lzh"));
  EXPECT_EQ(Frame().ActiveChild(), frame);
  EXPECT_FALSE(frame->windowIcon().isNull());

  EXPECT_EQ(frame->m_wndSplitter->widget(0), frame->m_pSelView);
  EXPECT_EQ(frame->m_wndSplitter->widget(1), frame->m_pPageView);
  EXPECT_EQ(frame->m_pSelView->m_pFrame, frame);
  EXPECT_EQ(frame->m_wndSplitter->sizes()[0], frame->m_pSelView->GetTotalSize().width());
  EXPECT_EQ(frame->m_pSelView->List()->topLevelItemCount(), 3);
  EXPECT_EQ(frame->shown, std::vector<int>{0}) << "filling the list builds no page";
  EXPECT_EQ(frame->ShownText(), "ALPHA   ");
}

TEST_F(DataFrameTest, ASelectionShowsItsPageFromTheTop) {
  Start();
  SampleFrame* frame = Open("/data/a.lzh", Records({"ALPHA", "BRAVO", "CHARLIE"}));
  ASSERT_NE(frame, nullptr);
  frame->m_pPageView->ScrollToPosition(QPoint(0, 60));
  frame->m_pSelView->List()->setCurrentItem(frame->m_pSelView->List()->topLevelItem(2));
  EXPECT_EQ(frame->shown, (std::vector<int>{0, 2}));
  EXPECT_EQ(frame->ShownText(), "CHARLIE ");
  EXPECT_EQ(frame->m_pPageView->GetScrollPosition(), QPoint(0, 0));
}

TEST_F(DataFrameTest, ClosingTheWindowFreesItsBlocks) {
  Start();
  const size_t before = ruv::BlockBytesInUse();
  SampleFrame* frame = Open("/data/a.lzh", Records({"ALPHA", "BRAVO"}));
  ASSERT_NE(frame, nullptr);
  EXPECT_GT(ruv::BlockBytesInUse(), before);
  frame->close();
  ProcessEvents();
  EXPECT_EQ(ruv::BlockBytesInUse(), before);
  EXPECT_TRUE(Frame().MdiClient()->subWindowList().isEmpty());
}

// The user drags the splitter's handle by `dx` pixels.
void DragSplitter(QSplitter* splitter, int dx) {
  QSplitterHandle* handle = splitter->handle(1);
  const QPoint from = handle->rect().center();
  QTest::mousePress(handle, Qt::LeftButton, {}, from);
  QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(dx, 0)),
                   QPointF(handle->mapToGlobal(from + QPoint(dx, 0))), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(handle, &move);
  QTest::mouseRelease(handle, Qt::LeftButton, {}, from + QPoint(dx, 0));
}

// A template narrower than its list's columns: each fill widens a column to
// its widest text and the pane to the list, never narrowing either; a pane
// the user has closed stays closed.
TEST_F(DataFrameTest, FillsWidenTheColumnsAndThePaneToTheirTexts) {
  Start();
  Frame().resize(900, 600);
  Frame().show();
  SampleFrame* frame =
      Open("/data/a.lzh", Records({"ii", "WWWWWWWW"}), /*failClient=*/false, QSize(20, 60));
  ASSERT_NE(frame, nullptr);
  frame->showMaximized();
  ProcessEvents();
  CSelectView* view = frame->m_pSelView;
  QTreeWidget* list = view->List();
  QSplitter* splitter = frame->m_wndSplitter;
  const int floor = FontScaledWidth(kSampleColumn.width, list->font());
  const int wide = list->header()->sectionSize(0);
  EXPECT_GT(wide, floor) << "the W's need more than the column was given";
  EXPECT_GT(view->PaneWidth(), view->GetTotalSize().width());
  EXPECT_EQ(splitter->sizes()[0], view->PaneWidth());
  EXPECT_EQ(TextsCutShort(*list, 1), QStringList());

  // Shorter texts keep the widths.
  frame->Update(Records({"ii"}));
  ProcessEvents();
  EXPECT_EQ(list->header()->sectionSize(0), wide);
  EXPECT_EQ(splitter->sizes()[0], view->PaneWidth());

  // Dragged narrower, the pane widens again with the next fill, as far as
  // the list needs.
  DragSplitter(splitter, -30);
  ProcessEvents();
  ASSERT_LT(splitter->sizes()[0], view->PaneWidth());
  frame->Update(Records({"WWWWWWWW"}));
  ProcessEvents();
  EXPECT_EQ(splitter->sizes()[0], view->PaneWidth());
  EXPECT_EQ(TextsCutShort(*list, 1), QStringList());

  // Closed, it stays closed.
  DragSplitter(splitter, -splitter->sizes()[0]);
  ProcessEvents();
  ASSERT_EQ(splitter->sizes()[0], 0);
  frame->Update(Records({"WWWWWWWW"}));
  ProcessEvents();
  EXPECT_EQ(splitter->sizes()[0], 0);
}

TEST_F(DataFrameTest, AFailedClientAreaOpensNothingAndFreesTheBlocks) {
  Start();
  const size_t before = ruv::BlockBytesInUse();
  const int destroyed = SampleFrame::destroyed;
  EXPECT_EQ(Open("/data/a.lzh", Records({"ALPHA"}), /*failClient=*/true), nullptr);
  EXPECT_EQ(SampleFrame::destroyed, destroyed + 1);
  EXPECT_EQ(ruv::BlockBytesInUse(), before);
  EXPECT_TRUE(Frame().MdiClient()->subWindowList().isEmpty());
}

TEST_F(DataFrameTest, NewWindowsFollowTheActiveWindowsState) {
  Start();
  SampleFrame* first = Open("/data/a.lzh", Records({"ALPHA"}));
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->isMaximized()) << "stored flag 0, no active child";
  first->showMaximized();
  SampleFrame* second = Open("/data/b.lzh", Records({"BRAVO"}));
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->isMaximized());
}

TEST_F(DataFrameTest, ScreenshotOfTheMainFrameWithADataWindow) {
  Start();
  Frame().resize(900, 600);
  SampleFrame* frame = Open("C:/RuvData/rn3_0101.lzh", Records({"ALPHA", "BRAVO", "CHARLIE"}));
  ASSERT_NE(frame, nullptr);
  frame->resize(820, 420);
  ProcessEvents();
  QDir().mkpath(RUV_ARTIFACT_DIR);
  const QString path = QStringLiteral(RUV_ARTIFACT_DIR "/vistrel_main_frame.png");
  const QImage shot = Frame().grab().toImage();
  ASSERT_TRUE(shot.save(path));
  EXPECT_EQ(shot.size(), Frame().size());
}

}  // namespace
}  // namespace viewer::testing
