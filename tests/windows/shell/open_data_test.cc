// Archives entering the main frame: File Open and drops load through the
// real loader and dispatch through the profile's opener table, with the
// archive's path held for exactly the dispatch; failed loads dispatch and
// write nothing; drops are handled after the drop event, in order.
#include <gtest/gtest.h>

#include <QDir>
#include <string>
#include <vector>

#include "tests/windows/viewer_fixture.h"
#include "tools/lha/lha_writer.h"
#include "viewer/engine/archive/rn3_data_types.h"
#include "viewer/windows/shell/command_ids.h"

namespace viewer::testing {
namespace {

struct Dispatch {
  QString path;
  int index;
  int count;
  ruv::DataType type;
  uint32_t bytes;
};

std::vector<Dispatch>& Dispatches() {
  static std::vector<Dispatch> dispatches;
  return dispatches;
}

// An opener that records what it was given and takes its lead block, as a
// real opener does.
void RecordingOpener(CMainFrame& frame, OpenerBlocks& blocks) {
  ruv::CountedBlock taken = std::move(blocks.blocks[0]);
  Dispatches().push_back({frame.m_strArchivePath, blocks.leadIndex, blocks.entryCount,
                          blocks.types[0], taken.count()});
}

constexpr OpenerRow kOpeners[] = {
    {ruv::rn3::DATA_DEN1, RecordingOpener, {{{ruv::rn3::DATA_DEN1}}}},
    {ruv::rn3::DATA_SEI1, RecordingOpener, {{{ruv::rn3::DATA_SEI1}}}},
};

const ViewerProfile& RecordingProfile() {
  static const ViewerProfile profile = [] {
    ViewerProfile p = VistrelProfile();
    p.openers = kOpeners;
    return p;
  }();
  return profile;
}

class OpenDataTest : public ViewerTest {
 protected:
  void SetUp() override {
    Dispatches().clear();
    profile_ = &RecordingProfile();
  }
  // An archive of members with `size` bytes each, written into the test folder.
  QString Archive(const QString& name, std::vector<std::pair<std::string, int>> members) {
    lha::Writer writer;
    for (const auto& [member, size] : members) writer.Add(member, std::string(size, '0'));
    const QString path = dir_.filePath(name);
    EXPECT_TRUE(writer.WriteFile(path.toStdString()));
    return QDir::toNativeSeparators(path);
  }
};

TEST_F(OpenDataTest, FileOpenDispatchesEachLeadMemberAndKeepsTheFolder) {
  const QString path = Archive("race.lzh", {{"ruv_den1.rn3", 848},
                                            {"ruv_den2.rn3", 1000},
                                            {"ruv_sei1.rn3", 3200},
                                            {"ruv_uma.rn3", 5166}});
  Start();
  Dialogs().openAnswers = {path};
  Frame().Action(ID_FILE_OPEN)->trigger();
  ASSERT_EQ(Dispatches().size(), 2u);
  EXPECT_EQ(Dispatches()[0].path, path);
  EXPECT_EQ(Dispatches()[0].type, ruv::rn3::DATA_DEN1);
  EXPECT_EQ(Dispatches()[0].index, 0);
  EXPECT_EQ(Dispatches()[0].count, 4);
  EXPECT_EQ(Dispatches()[0].bytes, 848u);
  EXPECT_EQ(Dispatches()[1].type, ruv::rn3::DATA_SEI1);
  EXPECT_EQ(Dispatches()[1].index, 2);
  EXPECT_TRUE(Frame().m_strArchivePath.isEmpty());
  EXPECT_EQ(StoredSettings()->GetString("option", "lastdir"),
            QDir::toNativeSeparators(dir_.path()));
}

TEST_F(OpenDataTest, LoadsThatFailDispatchAndWriteNothing) {
  StoredSettings()->WriteString("option", "lastdir", "/old");
  const QString damaged = Archive("bad.lzh", {{"ruv_den1.rn3", 848}});
  QFile file(damaged);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  file.seek(file.size() - 10);
  file.write("XXXX");  // the member's data no longer matches its CRC
  file.close();
  const QString horsesOnly = Archive("uma.lzh", {{"ruv_uma.rn3", 5166}});
  Start();
  Dialogs().openAnswers = {dir_.filePath("missing.lzh"), damaged, dir_.filePath("a.txt"),
                           horsesOnly};
  for (int i = 0; i < 4; ++i) Frame().Action(ID_FILE_OPEN)->trigger();
  EXPECT_TRUE(Dispatches().empty());
  // The horses-only archive loaded, so its folder is kept though no window took it.
  EXPECT_EQ(StoredSettings()->GetString("option", "lastdir"),
            QDir::toNativeSeparators(dir_.path()));
}

TEST_F(OpenDataTest, DropsAreHandledAfterTheDropInOrderEachWithItsPath) {
  const QString first = Archive("first.lzh", {{"ruv_den1.rn3", 848}});
  const QString second = Archive("second.txt", {{"ruv_den1.rn3", 848}});
  const QString third = Archive("third.lzh", {{"ruv_sei1.rn3", 3200}});
  StoredSettings()->WriteString("option", "lastdir", "/old");
  Start();
  Drop({first, second, third});
  EXPECT_TRUE(Dispatches().empty()) << "nothing loads inside the drop event";
  ProcessEvents();
  ASSERT_EQ(Dispatches().size(), 2u);
  EXPECT_EQ(Dispatches()[0].path, first);
  EXPECT_EQ(Dispatches()[1].path, third);
  EXPECT_EQ(Dispatches()[1].type, ruv::rn3::DATA_SEI1);
  EXPECT_TRUE(Frame().m_strArchivePath.isEmpty());
  EXPECT_EQ(StoredSettings()->GetString("option", "lastdir"), QStringLiteral("/old"));
}

TEST_F(OpenDataTest, BlocksNoOpenerTakesAreFreedAfterTheDispatch) {
  const QString path = Archive("race.lzh", {{"ruv_den1.rn3", 848}, {"ruv_uma.rn3", 5166}});
  Start();
  const size_t before = ruv::BlockBytesInUse();
  Dialogs().openAnswers = {path};
  Frame().Action(ID_FILE_OPEN)->trigger();
  ASSERT_EQ(Dispatches().size(), 1u);
  EXPECT_EQ(ruv::BlockBytesInUse(), before);
}

}  // namespace
}  // namespace viewer::testing
