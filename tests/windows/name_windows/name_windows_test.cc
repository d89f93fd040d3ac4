// The six name-index windows that archives open: each from its own member of
// a generated archive, with its class, title, kana rows, names in sort order,
// columns and pages; updates by a second archive (one that cannot be sorted
// or indexed leaves the window as it was, and a window whose records cannot
// be sorted opens empty); empty members; and the blocks freed on close.
#include <gtest/gtest.h>

#include <QDir>
#include <QHeaderView>
#include <QPushButton>

#include "tests/windows/name_windows/name_window_fixture.h"
#include "viewer/windows/shell/dialog_units.h"

namespace viewer::testing {
namespace {

// One name window to open: its archive member and kind, the title prefix that the opened path
// follows, the Qt class names of frame and view, and the second column's heading.
struct WindowCase {
  const char* label;
  const char* member;
  FrameKind kind;
  const char* title;  // UTF-8 prefix
  const char* frameClass;
  const char* viewClass;
  const char* second;  // the second column's heading, or null
};

// gtest names a failing parameter by its label through this overload.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.label; }

// Stables, jockeys and sires have a second column; the pedigree and comment lists have one column.
const WindowCase kWindows[] = {
    {"stables", "ruv_kyu.rn3", FRAME_KIND_STABLE, "厩舎 : ", "viewer::CStableFrame",
     "viewer::CStableSelView", "所属"},
    {"jockeys", "ruv_kis.rn3", FRAME_KIND_JOCKEY, "騎手 : ", "viewer::CJockeyFrame",
     "viewer::CJockeySelView", "東西"},
    {"sires", "ruv_syu.rn3", FRAME_KIND_SIRE, "種牡馬 : ", "viewer::CSireFrame",
     "viewer::CSireSelView", "年齢"},
    {"pedigrees", "ruv_ket.rn3", FRAME_KIND_PED, "血統図 : ", "viewer::CPedFrame",
     "viewer::CPedSelView", nullptr},
    {"pedigrees5", "ruv_ket5.rn3", FRAME_KIND_PED5, "５代血統図 : ", "viewer::CPed5Frame",
     "viewer::CPed5SelView", nullptr},
    {"comments", "ruv_com1.rn3", FRAME_KIND_COMMENT, "コメント : ", "viewer::CCommentFrame",
     "viewer::CCommentSelView", nullptr},
};

class NameWindowOpenTest : public NameWindowTest,
                           public ::testing::WithParamInterface<WindowCase> {};

// Opens an archive with only this case's member and checks the window's class, title, combo and
// columns. It then checks the page shown first, every row's names against a sorted copy of the
// bytes, and paging within another row. Last, it saves a screenshot of the maximised window.
TEST_P(NameWindowOpenTest, OpensItsMemberListedByKanaRow) {
  const WindowCase& c = GetParam();
  // Pick keeps only the named member, so the size check fails if the sample lacks it.
  const Members members = Pick(RaceDayMembers(), {c.member});
  ASSERT_EQ(members.size(), 1u);
  const NameWindowTraits& traits = *VistrelNameWindow(c.kind);
  Start();
  Frame().resize(1000, 700);
  const QString path = OpenMembers(QString::fromUtf8(c.label) + ".lzh", members);
  ASSERT_EQ(Windows().size(), 1u);
  auto* frame = qobject_cast<CNameIndexFrame*>(Windows().front());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->metaObject()->className(), std::string(c.frameClass));
  EXPECT_EQ(frame->NameView()->metaObject()->className(), std::string(c.viewClass));
  EXPECT_EQ(frame->m_nKind, c.kind);
  // The title is the kind's prefix followed by the path that OpenMembers returns.
  EXPECT_EQ(frame->windowTitle(), QString::fromUtf8(c.title) + path);
  EXPECT_EQ(Frame().ActiveChild(), frame);

  QComboBox* combo = Combo(frame);
  ASSERT_EQ(combo->count(), KANA_BUCKET_COUNT);
  EXPECT_EQ(combo->itemText(0), QStringLiteral("ア"));
  EXPECT_EQ(combo->itemText(10), QStringLiteral("その他"));
  EXPECT_EQ(combo->currentIndex(), 0);

  QTreeWidget* list = NameList(frame);
  ASSERT_EQ(list->columnCount(), c.second ? 2 : 1);
  // The width given for the Windows UI font, scaled to the list's own: the
  // sample's names of "ア" fit in it.
  EXPECT_EQ(list->header()->sectionSize(0), FontScaledWidth(traits.nameColumn.width, list->font()));
  if (c.second) {
    EXPECT_EQ(list->headerItem()->text(1), QString::fromUtf8(c.second));
    // The second column exists with a width of 0, so only the name column shows until the user
    // widens it.
    EXPECT_EQ(list->header()->sectionSize(1), 0) << "present but closed";
  }

  // The first record of "ア" is shown, and its row selected.
  const auto expected = ExpectedRows(traits, members.front().bytes);
  ASSERT_FALSE(expected[0].empty()) << "the sample has names under ア";
  EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
  EXPECT_EQ(
      Shown(frame),
      ruv::DumpPageDoc(traits.buildPage(RecordUnder(traits, members.front().bytes, 0, 0)).get()));

  // Summing the names of every row and comparing the sum with bytes / recordSize shows that no
  // whole record was dropped.
  size_t listed = 0;
  const auto rows = NamesByRow(frame);
  for (int b = 0; b < KANA_BUCKET_COUNT; ++b) {
    EXPECT_EQ(rows[size_t(b)], expected[size_t(b)]) << "row " << b;
    listed += rows[size_t(b)].size();
  }
  EXPECT_EQ(listed, members.front().bytes.size() / traits.recordSize) << "every record once";

  // A record of another row, then another of the same row.
  int other = 1;
  while (other < KANA_BUCKET_COUNT && expected[size_t(other)].size() < 2) ++other;
  // Rows from 1 upward are searched for one with at least two names, so that ChooseItem(frame, 1)
  // below has a second item to pick.
  ASSERT_LT(other, KANA_BUCKET_COUNT) << "a row with two names";
  // Choosing a row shows its first record without any click on the list.
  ChooseRow(frame, other);
  EXPECT_EQ(Shown(frame),
            ruv::DumpPageDoc(
                traits.buildPage(RecordUnder(traits, members.front().bytes, other, 0)).get()));
  // Selecting the second item shows that row's second record in sort order.
  ChooseItem(frame, 1);
  EXPECT_EQ(Shown(frame),
            ruv::DumpPageDoc(
                traits.buildPage(RecordUnder(traits, members.front().bytes, other, 1)).get()));
  if (c.second) {
    EXPECT_FALSE(list->topLevelItem(1)->text(1).isEmpty());
  }

  // The screenshot goes to the artifact directory; save() returns false if the file cannot be
  // written.
  frame->showMaximized();
  ProcessEvents();
  QDir().mkpath(RUV_ARTIFACT_DIR);
  const QImage image = Frame().grab().toImage();
  EXPECT_TRUE(image.save(QStringLiteral(RUV_ARTIFACT_DIR "/vistrel_%1_window.png").arg(c.label)));
}

// The name generator appends the label, so each case reports as …/stables, …/jockeys and so on.
INSTANTIATE_TEST_SUITE_P(Members, NameWindowOpenTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                           return std::string(info.param.label);
                         });

// `before` is taken after Start. The blocks of every window opened here, including the horse
// window, must count above it, and closing all windows must bring the total back exactly to it.
TEST_F(NameWindowTest, AnArchiveOfAllMembersOpensEveryWindowAndClosingFreesTheBlocks) {
  Start();
  const size_t before = ruv::BlockBytesInUse();
  OpenMembers("all.lzh", RaceDayMembers());
  for (const WindowCase& c : kWindows) {
    EXPECT_NE(Frame().FindChildByKind(c.kind), nullptr) << c.label;
  }
  auto* cards = Window<CDenmaFrame>();
  ASSERT_NE(cards, nullptr);
  // The horse window is opened through the card window's horse button.
  cards->RaceListView()->HorseButton()->click();
  ASSERT_NE(Window<CHorseFrame>(), nullptr);
  EXPECT_GT(ruv::BlockBytesInUse(), before);
  CloseAllWindows();
  EXPECT_TRUE(Windows().empty());
  EXPECT_EQ(ruv::BlockBytesInUse(), before);
}

// A seed other than kDefaultSeed builds a second jockey member for update tests.
Members JockeysOf(uint64_t seed) {
  return Pick(samples::BuildSampleMembers(samples::Preset::kRaceDay, seed), {"ruv_kis.rn3"});
}

// A second archive with the same kind reuses the open window. The combo goes back to row 0
// although row 1 was chosen, the title takes the new path, and the records block is the new
// member's size.
TEST_F(NameWindowTest, ASecondArchiveUpdatesTheWindowBackToItsFirstRow) {
  Start();
  OpenMembers("first.lzh", JockeysOf(samples::kDefaultSeed));
  auto* frame = Window<CJockeyFrame>();
  ASSERT_NE(frame, nullptr);
  ChooseRow(frame, 1);
  const size_t before = ruv::BlockBytesInUse();
  const Members second = JockeysOf(samples::kDefaultSeed + 1);
  const QString path = OpenMembers("second.lzh", second);
  ASSERT_EQ(Windows().size(), 1u) << "the open window takes the data";
  EXPECT_EQ(Window<CJockeyFrame>(), frame);
  EXPECT_EQ(frame->windowTitle(), QStringLiteral("騎手 : ") + path);
  EXPECT_EQ(Combo(frame)->currentIndex(), 0);
  const NameWindowTraits& traits = frame->Traits();
  EXPECT_EQ(ListedNames(frame), ExpectedRows(traits, second.front().bytes)[0]);
  EXPECT_EQ(
      Shown(frame),
      ruv::DumpPageDoc(traits.buildPage(RecordUnder(traits, second.front().bytes, 0, 0)).get()));
  EXPECT_EQ(frame->m_blocks.records.count(), second.front().bytes.size());
  // `before` still includes the first archive's block, so the total would reach at least before
  // plus the new size if that block were kept.
  EXPECT_LT(ruv::BlockBytesInUse(), before + second.front().bytes.size())
      << "the first archive's block was freed";
}

// Shared countdown for FailingAllocate: it lets `allocationsLeft` calls through to AllocBlock,
// then every later call gets null. With 1, the first call sees 1 and passes, the second sees 0 and
// fails, and the count keeps falling below zero.
int allocationsLeft = 0;
void* FailingAllocate(int elemSize, int count) {
  if (allocationsLeft-- <= 0) return nullptr;
  return ruv::AllocBlock(elemSize, count);
}

// Where memory runs out during an update: in the sort (its record order,
// or the record it moves through) or in the kana index (after `made` of its
// buckets).
struct MemoryCase {
  const char* label;
  // True fails the frame's sort allocator; false fails the name view's bucket allocator.
  bool inSort;
  int made;  // allocations that succeed before the failing one
};

void PrintTo(const MemoryCase& c, std::ostream* os) { *os << c.label; }

class NameWindowMemoryTest : public NameWindowTest,
                             public ::testing::WithParamInterface<MemoryCase> {
 protected:
  // The countdown is set before the failing allocator is installed, so it counts from that
  // allocator's next call.
  static void FailAllocations(CNameIndexFrame* frame, const MemoryCase& c) {
    allocationsLeft = c.made;
    if (c.inSort) {
      frame->SetSortAllocatorForTesting(FailingAllocate);
    } else {
      frame->NameView()->SetBucketAllocatorForTesting(FailingAllocate);
    }
  }
  // Puts AllocBlock back on both allocators, so the retry at the end allocates normally.
  static void AllowAllocations(CNameIndexFrame* frame) {
    frame->SetSortAllocatorForTesting(ruv::AllocBlock);
    frame->NameView()->SetBucketAllocatorForTesting(ruv::AllocBlock);
  }
};

// The window is shown and maximised because ClickItem needs a visible list. The user keys to row 1
// and clicks its second name, and the page, names and block total are kept. A failing update must
// then change none of them, and a retry with working memory must take the new archive.
TEST_P(NameWindowMemoryTest, AnUpdateThatRunsOutOfMemoryLeavesTheWindowAsItWas) {
  Start();
  Frame().resize(1000, 700);
  Frame().show();
  const QString firstPath = OpenMembers("first.lzh", JockeysOf(samples::kDefaultSeed));
  auto* frame = Window<CJockeyFrame>();
  ASSERT_NE(frame, nullptr);
  frame->showMaximized();
  ProcessEvents();
  KeyToRow(frame, 1);
  ClickItem(frame, 1);
  const std::string page = Shown(frame);
  const auto names = ListedNames(frame);
  ASSERT_GT(names.size(), 1u);
  const size_t before = ruv::BlockBytesInUse();

  FailAllocations(frame, GetParam());
  const Members second = JockeysOf(samples::kDefaultSeed + 1);
  OpenMembers("second.lzh", second);
  ASSERT_EQ(Window<CJockeyFrame>(), frame);
  EXPECT_EQ(frame->windowTitle(), QStringLiteral("騎手 : ") + firstPath);
  EXPECT_EQ(Combo(frame)->currentIndex(), 1);
  EXPECT_EQ(ListedNames(frame), names);
  EXPECT_EQ(Shown(frame), page);
  // Equality means that the second archive's block and any order, spare record or buckets made for
  // it were all released.
  EXPECT_EQ(ruv::BlockBytesInUse(), before) << "the new block and what was made for it are freed";
  // The list still leads to the old records.
  ClickItem(frame, 0);
  // Clicking away and back shows that the list still maps to the first archive's records.
  ClickItem(frame, 1);
  EXPECT_EQ(Shown(frame), page);

  AllowAllocations(frame);
  const QString secondPath = OpenMembers("second.lzh", second);
  EXPECT_EQ(frame->windowTitle(), QStringLiteral("騎手 : ") + secondPath);
  EXPECT_EQ(ListedNames(frame), ExpectedRows(frame->Traits(), second.front().bytes)[0]);
}

// The sort cases fail the record order (0) or the spare record (1). The index cases fail the
// first, fifth or last bucket.
INSTANTIATE_TEST_SUITE_P(
    FailedAllocation, NameWindowMemoryTest,
    ::testing::Values(MemoryCase{"sort_order", true, 0}, MemoryCase{"sort_spare_record", true, 1},
                      MemoryCase{"index_first_bucket", false, 0},
                      MemoryCase{"index_fifth_bucket", false, 4},
                      MemoryCase{"index_last_bucket", false, KANA_BUCKET_COUNT - 1}),
    [](const ::testing::TestParamInfo<MemoryCase>& info) { return std::string(info.param.label); });

// Fails the sort's first allocation (its record order) or its second (the
// record it moves through) while the window is made.
class NameWindowSortMemoryTest : public NameWindowTest,
                                 public ::testing::WithParamInterface<int> {};

// Builds the frame by hand as the opener would: a block of the member's size with 1-byte elements,
// the bytes copied in, a failing sort allocator, then CreateFrame. The window must come up with no
// names, no page and zero in every bucket, and closing it must free its block.
TEST_P(NameWindowSortMemoryTest, AWindowWhoseRecordsCannotBeSortedOpensEmpty) {
  Start();
  const Members jockeys = JockeysOf(samples::kDefaultSeed);
  const size_t before = ruv::BlockBytesInUse();
  {
    // What the opener does, with the sort failing.
    auto* frame = new CJockeyFrame(Frame());
    frame->m_blocks.records.reset(ruv::AllocBlock(1, int(jockeys.front().bytes.size())));
    std::copy(jockeys.front().bytes.begin(), jockeys.front().bytes.end(),
              frame->m_blocks.records.bytes());
    // 0 fails the order's allocation; 1 lets the order through and fails the spare record.
    allocationsLeft = GetParam();
    frame->SetSortAllocatorForTesting(FailingAllocate);
    ASSERT_TRUE(frame->CreateFrame(&Frame(), Frame().GetNewChildStyle()));
  }
  auto* frame = Window<CJockeyFrame>();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(NameList(frame)->topLevelItemCount(), 0);
  EXPECT_EQ(frame->m_pPageView->Page(), nullptr);
  for (int b = 0; b < KANA_BUCKET_COUNT; ++b) EXPECT_EQ(frame->NameView()->Index().Count(b), 0u);
  // Keying to another row still lists nothing, because every bucket count is 0.
  KeyToRow(frame, 2);
  EXPECT_EQ(NameList(frame)->topLevelItemCount(), 0) << "no row lists anything";
  frame->close();
  ProcessEvents();
  EXPECT_EQ(ruv::BlockBytesInUse(), before);
}

INSTANTIATE_TEST_SUITE_P(FailedAllocation, NameWindowSortMemoryTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == 0 ? std::string("order") : std::string("spare");
                         });

TEST_F(NameWindowTest, AMemberWithoutAWholeRecordOpensAnEmptyWindow) {
  // Neither size holds a whole jockey record. Start and CloseAndExit run on each pass, so each
  // size gets a fresh viewer.
  for (const size_t bytes : {size_t{0}, size_t{1728}}) {
    SCOPED_TRACE(bytes);
    Members members = Pick(RaceDayMembers(), {"ruv_kis.rn3"});
    members.front().bytes.resize(bytes);
    Start();
    OpenMembers("short.lzh", members);
    auto* frame = Window<CJockeyFrame>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(NameList(frame)->topLevelItemCount(), 0);
    EXPECT_EQ(frame->m_pPageView->Page(), nullptr);
    for (int b = 0; b < KANA_BUCKET_COUNT; ++b) EXPECT_EQ(frame->NameView()->Index().Count(b), 0u);
    CloseAndExit();
  }
}

// Keeping only the first sire record leaves one name in one bucket. Moving to the next bucket
// (modulo the count, so the last wraps to 0) empties the list, but the page pointer must stay the
// same.
TEST_F(NameWindowTest, AnEmptyRowEmptiesTheListAndKeepsThePage) {
  // One sire only: every row but its own is empty.
  Members members = Pick(RaceDayMembers(), {"ruv_syu.rn3"});
  const NameWindowTraits& traits = *VistrelNameWindow(FRAME_KIND_SIRE);
  members.front().bytes.resize(traits.recordSize);
  // The record's two kana bytes at offset 7 decide the only bucket with a name.
  const int bucket = KanaBucketOf(std::string_view(members.front().bytes).substr(7, 2));
  Start();
  OpenMembers("one.lzh", members);
  auto* frame = Window<CSireFrame>();
  ASSERT_NE(frame, nullptr);
  ChooseRow(frame, bucket);
  ASSERT_EQ(NameList(frame)->topLevelItemCount(), 1);
  const ruv::PageDoc* page = frame->m_pPageView->Page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Shown(frame), ruv::DumpPageDoc(traits.buildPage(members.front().bytes).get()));
  ChooseRow(frame, (bucket + 1) % KANA_BUCKET_COUNT);
  EXPECT_EQ(NameList(frame)->topLevelItemCount(), 0);
  EXPECT_EQ(frame->m_pPageView->Page(), page) << "the page stays";
}

// A format of its own: the jockey list shows the kana under another heading.
const NameWindowTraits* KanaJockeyRow(int kind) {
  // The static copy is built once, so every call returns the same address, and the test compares
  // &frame->Traits() with it. The copy takes the jockey traits but reads 48 bytes from offset 45
  // under the heading カナ; other kinds fall through to VistrelNameWindow.
  static const NameWindowTraits row = [] {
    NameWindowTraits r = *VistrelNameWindow(FRAME_KIND_JOCKEY);
    r.nameColumn.heading = "カナ";
    r.nameOffset = 45;
    r.nameLength = 48;
    return r;
  }();
  return kind == FRAME_KIND_JOCKEY ? &row : VistrelNameWindow(kind);
}

// profile_ is set before Start so the viewer reads its traits from this profile, and it is static
// so it outlives the test. The EXPECT_NE shows that the listed names really differ from the
// default jockey row.
TEST_F(NameWindowTest, TheWindowsReadTheProgramsOwnRows) {
  static const ViewerProfile profile = [] {
    ViewerProfile p = VistrelProfile();
    p.nameWindow = KanaJockeyRow;
    return p;
  }();
  profile_ = &profile;
  Start();
  const Members members = Pick(RaceDayMembers(), {"ruv_kis.rn3"});
  OpenMembers("jockeys.lzh", members);
  auto* frame = Window<CJockeyFrame>();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(&frame->Traits(), KanaJockeyRow(FRAME_KIND_JOCKEY));
  EXPECT_EQ(NameList(frame)->headerItem()->text(0), QStringLiteral("カナ"));
  EXPECT_EQ(ListedNames(frame), ExpectedRows(frame->Traits(), members.front().bytes)[0]);
  EXPECT_NE(ListedNames(frame),
            ExpectedRows(*VistrelNameWindow(FRAME_KIND_JOCKEY), members.front().bytes)[0]);
}

TEST_F(NameWindowTest, ANameCutToTheColumnsWidthKeepsWholeCharacters) {
  // 37 bytes of name: 'X' and eighteen katakana. The list shows 30 bytes at
  // most, and byte 30 is the first half of the fifteenth katakana.
  std::string record(4002, ' ');
  // The size check of 37 confirms that each katakana takes two bytes in CP932. The expected name
  // ends at セ, the fourteenth katakana, which makes 1 + 28 = 29 bytes.
  const std::string name = "X" + cp932::FromUtf8("アイウエオカキクケコサシスセソタチツ");
  ASSERT_EQ(name.size(), 37u);
  record.replace(7, name.size(), name);
  Start();
  OpenMembers("ped5.lzh", {{"ruv_ket5.rn3", record}});
  auto* frame = Window<CPed5Frame>();
  ASSERT_NE(frame, nullptr);
  // 'X' is not kana, so the only record falls under KANA_BUCKET_OTHER.
  ChooseRow(frame, KANA_BUCKET_OTHER);
  EXPECT_EQ(ListedNames(frame), std::vector<std::string>{"Xアイウエオカキクケコサシスセ"});
}

}  // namespace
}  // namespace viewer::testing
