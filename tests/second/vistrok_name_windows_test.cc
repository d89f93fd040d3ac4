// Vistrok's name-index windows: the stable, jockey, sire and pedigree members
// of an RN2 archive (their records are laid out as in RN3) open their windows
// through Vistrok's openers, with Vistrok's templates; the lists keep 10
// pixels from the view's edges as the view is resized; no five-generation
// pedigree window exists.
#include <gtest/gtest.h>

#include <QSplitter>
#include <QTreeWidget>

#include "tests/windows/name_windows/name_window_fixture.h"
#include "viewer/second/vistrok_name_windows.h"
#include "viewer/second/vistrok_profile.h"
#include "viewer/windows/shell/dialog_units.h"

namespace viewer::testing {
namespace {

struct VistrokNameCase {
  const char* label;
  const char* rn3Member;  // the generated member whose records RN2 shares
  const char* rn2Member;
  FrameKind kind;
  int listWidth;  // dialog units
};

void PrintTo(const VistrokNameCase& c, std::ostream* os) { *os << c.label; }

const VistrokNameCase kCases[] = {
    {"stables", "ruv_kyu.rn3", "ruv_kyu.rn2", FRAME_KIND_STABLE, 108},
    {"jockeys", "ruv_kis.rn3", "ruv_kis.rn2", FRAME_KIND_JOCKEY, 102},
    {"sires", "ruv_syu.rn3", "ruv_syu.rn2", FRAME_KIND_SIRE, 108},
    {"pedigrees", "ruv_ket.rn3", "ruv_ket.rn2", FRAME_KIND_PED, 69},
};

class VistrokNameWindowTest : public NameWindowTest,
                              public ::testing::WithParamInterface<VistrokNameCase> {
 protected:
  VistrokNameWindowTest() { profile_ = &VistrokProfile(); }
};

TEST_P(VistrokNameWindowTest, OpensFromItsRn2MemberWithVistroksTemplate) {
  const VistrokNameCase& c = GetParam();
  Members members = Pick(RaceDayMembers(), {c.rn3Member});
  ASSERT_EQ(members.size(), 1u);
  members.front().name = c.rn2Member;
  const size_t bytesBefore = ruv::BlockBytesInUse();
  Start();
  Frame().resize(1000, 700);
  OpenMembers(QString::fromUtf8(c.label) + ".lzh", members);
  ASSERT_EQ(Windows().size(), 1u);
  auto* frame = qobject_cast<CNameIndexFrame*>(Windows().front());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->m_nKind, c.kind);
  EXPECT_EQ(&frame->Traits(), VistrokNameWindow(c.kind));

  // The names are Vistrel's, row by row: the records are the same.
  const auto expected = ExpectedRows(frame->Traits(), members.front().bytes);
  EXPECT_EQ(NamesByRow(frame), expected);
  EXPECT_FALSE(Shown(frame).empty());

  // Template 95 x 51: combo box and list 7 units in; the pane is as wide.
  CNameSelView* view = frame->NameView();
  const QFont font = view->font();
  EXPECT_EQ(view->GetTotalSize(), DialogUnitsToPixels(QSize(95, 51), font));
  EXPECT_EQ(Combo(frame)->pos(), DialogUnitsToPixels(QRect(7, 7, 1, 1), font).topLeft());

  // Resized, the list keeps 10 pixels from the left, right and bottom edges
  // and its top.
  const int top = NameList(frame)->y();
  view->resize(300, 400);
  EXPECT_EQ(NameList(frame)->geometry(), QRect(10, top, 280, 400 - top - 10));
  view->resize(15, 15);
  EXPECT_GE(NameList(frame)->width(), 0);

  Frame().OnCloseAll();
  ProcessEvents();
  EXPECT_EQ(ruv::BlockBytesInUse(), bytesBefore);
}

INSTANTIATE_TEST_SUITE_P(Kinds, VistrokNameWindowTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(VistrokNameWindowRows, CommentsReadTheRn2RecordAndNoFiveGenerationPedigreeExists) {
  const NameWindowTraits* comments = VistrokNameWindow(FRAME_KIND_COMMENT);
  ASSERT_NE(comments, nullptr);
  EXPECT_EQ(comments->recordSize, 2050u);
  EXPECT_NE(comments->buildPage, VistrelNameWindow(FRAME_KIND_COMMENT)->buildPage);
  EXPECT_EQ(VistrokNameWindow(FRAME_KIND_PED5), nullptr);
  // Vistrel keeps its own templates and lists without a margin.
  EXPECT_EQ(VistrelNameWindow(FRAME_KIND_HORSE)->listMargin, 0);
  EXPECT_EQ(VistrelNameWindow(FRAME_KIND_HORSE)->templateSize, QSize(100, 60));
}

}  // namespace
}  // namespace viewer::testing
