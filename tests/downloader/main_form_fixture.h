// A main window on fakes: settings in memory, folders in a temporary
// directory, answered dialogs, a fixed clock. Tests of the pages and of the
// network code build on it.
#pragma once

#include <QTemporaryDir>
#include <memory>

#include "downloader/app/page_switcher.h"
#include "downloader/app/ruv_navi_form.h"
#include "downloader/platform/clock.h"
#include "tests/downloader/desktop_fake.h"
#include "tests/downloader/dialogs_fake.h"
#include "tests/downloader/folders_fake.h"
#include "tests/downloader/modal_forms_fake.h"
#include "tests/downloader/settings_store_fake.h"

namespace pelmora_test {

struct MainFormFixture {
  MainFormFixture() : clock(QDateTime(QDate(2026, 12, 12), QTime(9, 30, 5))) {
    folders.appData = temp.filePath("appdata");
    folders.documents = temp.filePath("documents");
    folders.program = temp.filePath("program");
  }

  // Makes the window; FormCreate is the test's to call.
  pelmora::TfrmRuvNavi& Make(pelmora::DownloadPageFactory downloadPage = {}) {
    form = std::make_unique<pelmora::TfrmRuvNavi>(pelmora::MainFormPlatform{
        store, dialogs, folders, desktop, clock, forms, std::move(downloadPage)});
    form->pages().SetDurationMs(0);
    return *form;
  }
  pelmora::TfrmRuvNavi& Created() {
    Make();
    form->FormCreate();
    return *form;
  }
  // The window started with a flat-rate plan and course stored (no prompt).
  pelmora::TfrmRuvNavi& CreatedFlatRate(int course = 0) {
    StoreFlatRate(course);
    return Created();
  }
  // A plan and course stored, so no first-run prompt.
  void StoreFlatRate(int course) {
    store.Set("frmOption", "gJuryo", "0");
    store.Set("frmOption", "gCourse", QString::number(course));
  }

  QTemporaryDir temp;
  pelmora::MemorySettingsStore store;
  pelmora::FakeDialogs dialogs;
  pelmora::FakeFolders folders;
  pelmora::FakeDesktop desktop;
  pelmora::FakeClock clock;
  pelmora::FakeModalForms forms;
  std::unique_ptr<pelmora::TfrmRuvNavi> form;
};

}  // namespace pelmora_test
