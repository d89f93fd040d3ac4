// Vistrok's name-index windows: the stable, jockey, sire, pedigree and
// comment members of a generated RN2 archive open their windows through
// Vistrok's openers, with Vistrok's templates and pages; the lists keep 10
// pixels from the view's edges as the view is resized; no five-generation
// pedigree window exists.
#include <gtest/gtest.h>

#include <QSplitter>
#include <QTreeWidget>

#include "tests/windows/name_windows/name_window_fixture.h"
#include "viewer/second/rn2_comment_page.h"
#include "viewer/second/rn2_page_document.h"
#include "viewer/second/vistrok_name_windows.h"
#include "viewer/second/vistrok_profile.h"
#include "viewer/windows/shell/dialog_units.h"

namespace viewer::testing {
namespace {

struct VistrokNameCase {
  const char* label;
  const char* member;
  FrameKind kind;
};

void PrintTo(const VistrokNameCase& c, std::ostream* os) { *os << c.label; }

const VistrokNameCase kCases[] = {
    {"stables", "ruv_kyu.rn2", FRAME_KIND_STABLE},    {"jockeys", "ruv_kis.rn2", FRAME_KIND_JOCKEY},
    {"sires", "ruv_syu.rn2", FRAME_KIND_SIRE},        {"pedigrees", "ruv_ket.rn2", FRAME_KIND_PED},
    {"comments", "ruv_com1.rn2", FRAME_KIND_COMMENT},
};

const Members& Rn2RaceDayMembers() {
  static const Members members =
      samples::BuildRn2SampleMembers(samples::Preset::kRaceDay, samples::kDefaultSeed);
  return members;
}

class VistrokNameWindowTest : public NameWindowTest,
                              public ::testing::WithParamInterface<VistrokNameCase> {
 protected:
  VistrokNameWindowTest() { profile_ = &VistrokProfile(); }
};

TEST_P(VistrokNameWindowTest, OpensFromItsRn2MemberWithVistroksTemplate) {
  const VistrokNameCase& c = GetParam();
  const Members members = Pick(Rn2RaceDayMembers(), {c.member});
  ASSERT_EQ(members.size(), 1u);
  const size_t bytesBefore = ruv::BlockBytesInUse();
  Start();
  Frame().resize(1000, 700);
  OpenMembers(QString::fromUtf8(c.label) + ".lzh", members);
  ASSERT_EQ(Windows().size(), 1u);
  auto* frame = qobject_cast<CNameIndexFrame*>(Windows().front());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->m_nKind, c.kind);
  EXPECT_EQ(&frame->Traits(), VistrokNameWindow(c.kind));

  // Every record is listed under its kana row, in sort order, and the first
  // of "ア" is shown with Vistrok's page of its kind.
  const NameWindowTraits& traits = frame->Traits();
  const auto expected = ExpectedRows(traits, members.front().bytes);
  ASSERT_FALSE(expected[0].empty());
  EXPECT_EQ(NamesByRow(frame), expected);
  EXPECT_EQ(
      Shown(frame),
      ruv::DumpPageDoc(traits.buildPage(RecordUnder(traits, members.front().bytes, 0, 0)).get()));

  // Template 95 x 51: combo box and list 7 units in; the pane is as wide, or
  // wider where the list's columns need it.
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

TEST(VistrokNameWindowRows, CommentsAndPedigreesAreVistroksOwnAndNoFiveGenerationPedigreeExists) {
  const NameWindowTraits* comments = VistrokNameWindow(FRAME_KIND_COMMENT);
  ASSERT_NE(comments, nullptr);
  EXPECT_EQ(comments->recordSize, 2050u);
  EXPECT_EQ(comments->buildPage, &ruv::rn2::BuildCommentPage);
  EXPECT_EQ(VistrokNameWindow(FRAME_KIND_PED)->buildPage, &ruv::rn2::BuildPedPage);
  EXPECT_EQ(VistrokNameWindow(FRAME_KIND_PED5), nullptr);
}

}  // namespace
}  // namespace viewer::testing
