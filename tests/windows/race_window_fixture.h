// Race windows opened the way the user opens them: a generated archive (or a
// bent copy of one) written to the test folder and loaded through File Open
// of a Vistrel main frame, whose openers are the program's own.
#pragma once

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "tests/windows/user_input.h"
#include "tools/lha/lha_writer.h"
#include "tools/samples/sample_archive.h"
#include "viewer/engine/records/race_key.h"
#include "viewer/engine/testing/page_dump.h"
#include "viewer/windows/race_windows/race_list_frame.h"
#include "viewer/windows/shell/command_ids.h"
#include "viewer/windows/views/page_view.h"
#include "viewer/windows/views/race_list_view.h"
#include "viewer_fixture.h"

namespace viewer::testing {

using Members = std::vector<samples::MemberFile>;

// The raceday preset's members (three courses of twelve races).
inline const Members& RaceDayMembers() {
  static const Members members =
      samples::BuildSampleMembers(samples::Preset::kRaceDay, samples::kDefaultSeed);
  return members;
}

// The members of `members` with the given names, in that order.
inline Members Pick(const Members& members, std::initializer_list<const char*> names) {
  Members picked;
  for (const char* name : names) {
    for (const samples::MemberFile& member : members) {
      if (member.name == name) picked.push_back(member);
    }
  }
  return picked;
}

inline std::string& BytesOf(Members& members, const char* name) {
  for (samples::MemberFile& member : members) {
    if (member.name == name) return member.bytes;
  }
  ADD_FAILURE() << "no member " << name;
  static std::string none;
  return none;
}

// The first record of `name` and the records of `companion` from the first
// one with the same RaceKey on.
struct FirstRace {
  FirstRace(Members& members, const char* name, size_t size) {
    race = ruv::RecordSpan(BytesOf(members, name), size)[0];
  }
  ruv::RecordSpan From(Members& members, const char* companion, size_t size) const {
    const ruv::RecordSpan records(BytesOf(members, companion), size);
    return records.subspan(ruv::FindRaceRecord(records, race));
  }
  std::string_view race;
};

class RaceWindowTest : public ViewerTest {
 protected:
  QString WriteArchive(const QString& name, const Members& members) {
    lha::Writer writer;
    for (const samples::MemberFile& member : members) writer.Add(member.name, member.bytes);
    const QString path = QDir::toNativeSeparators(dir_.filePath(name));
    EXPECT_TRUE(writer.WriteFile(path.toStdString()));
    return path;
  }
  // File Open of `path`, answered by the fake dialog.
  void OpenArchive(const QString& path) {
    Dialogs().openAnswers = {path};
    Frame().Action(ID_FILE_OPEN)->trigger();
  }
  // The same, picked from the File menu (the menu bar's first) with the mouse.
  void OpenArchiveFromFileMenu(const QString& path) {
    Dialogs().openAnswers = {path};
    QMenuBar* bar = Frame().menuBar();
    ASSERT_FALSE(bar->actions().isEmpty());
    PickMenuItem(bar, bar->actions().front()->text(), Frame().Action(ID_FILE_OPEN)->text());
    ProcessEvents();
  }
  // Writes a whole archive's `bytes` into the test folder and opens it.
  QString OpenArchiveBytes(const QString& name, const std::string& bytes) {
    const QString path = QDir::toNativeSeparators(dir_.filePath(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
    file.close();
    OpenArchive(path);
    return path;
  }
  QString OpenMembers(const QString& name, const Members& members) {
    const QString path = WriteArchive(name, members);
    OpenArchive(path);
    return path;
  }
  // The open windows in the order they were made.
  std::vector<CChildFrame*> Windows() {
    std::vector<CChildFrame*> windows;
    for (QMdiSubWindow* window : Frame().MdiClient()->subWindowList(QMdiArea::CreationOrder)) {
      if (auto* child = qobject_cast<CChildFrame*>(window); child && !child->isHidden()) {
        windows.push_back(child);
      }
    }
    return windows;
  }
  template <typename Frame>
  Frame* Window() {
    for (CChildFrame* child : Windows()) {
      if (auto* frame = qobject_cast<Frame*>(child)) return frame;
    }
    return nullptr;
  }
  void CloseAllWindows() {
    for (CChildFrame* child : Windows()) child->close();
    ProcessEvents();
  }

  static QTreeWidget* List(CRaceListFrame* frame) { return frame->RaceListView()->List(); }
  static void Select(CRaceListFrame* frame, int row) {
    List(frame)->setCurrentItem(List(frame)->topLevelItem(row));
  }
  static std::string ShownPage(CRaceListFrame* frame) {
    return ruv::DumpPageDoc(frame->m_pPageView->Page());
  }
};

}  // namespace viewer::testing
