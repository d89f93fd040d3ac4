// CViewerApp: start-up, exit and the application-wide commands.
#include "viewer/windows/shell/viewer_app.h"

#include <QApplication>

#include "viewer/engine/qt/qt_page_fonts.h"
#include "viewer/windows/shell/about_dlg.h"
#include "viewer/windows/shell/command_ids.h"
#include "viewer/windows/shell/main_frame.h"
#include "viewer/windows/shell/settings_store.h"
#include "viewer/windows/shell/viewer_dialogs.h"

namespace viewer {

// profile_ is only a reference, so the profile must outlive the app; VistrelProfile's is a
// function-local static.
CViewerApp::CViewerApp(const ViewerProfile& profile, ViewerServices services)
    : profile_(profile), resources_(profile.resourceFolders) {
  // resources_ is already built here, since it comes before settings_ among the members, and
  // OpenProgramSettings reads the application name from it.
  settings_ = OpenProgramSettings(profile_, resources_, services.settingsFile);
  dialogs_ = services.dialogs ? std::move(services.dialogs) : std::make_unique<QtViewerDialogs>();
}

std::unique_ptr<SettingsStore> OpenProgramSettings(const ViewerProfile& profile,
                                                   const ResourceSet& resources,
                                                   const QString& settingsFile) {
  const QString appName = resources.String(IDS_APP_NAME);
  return settingsFile.isEmpty() ? std::make_unique<SettingsStore>(profile.registryKey, appName)
                                : SettingsStore::AtFile(settingsFile, appName);
}

// mainFrame_ is a QPointer, so once the frame has been destroyed data() is null and this delete
// does nothing.
CViewerApp::~CViewerApp() { delete mainFrame_.data(); }

CMainFrame* CViewerApp::MainFrame() const { return mainFrame_.data(); }

bool CViewerApp::InitInstance() {
  // The page fonts live from here to ExitInstance.
  ruv::CreatePageFonts();
  auto* frame = new CMainFrame(*this);
  mainFrame_ = frame;
  // On failure the delete also nulls mainFrame_ and the page fonts are released, so a false return
  // leaves nothing for ExitInstance, which RunViewer then skips.
  if (!frame->Create()) {
    delete frame;
    ruv::DeletePageFonts();
    return false;
  }
  m_hNewChildMenu = resources_.Menu(IDR_NEWCHILD);
  m_hChildAccel = resources_.Accelerators(IDR_NEWCHILD);
  m_hDataMenu = resources_.Menu(IDR_DATAMENU);
  if (frame->StartsMaximized()) {
    frame->showMaximized();
  } else {
    frame->show();
  }
  return true;
}

int CViewerApp::ExitInstance(int exitCode) {
  m_hNewChildMenu.reset();
  m_hDataMenu.reset();
  m_hChildAccel.reset();
  ruv::DeletePageFonts();
  return exitCode;
}

void CViewerApp::OnFileNew() {
  if (mainFrame_) mainFrame_->CreateNewChild();
}

void CViewerApp::OnAppAbout() {
  // The about box is parented to the frame, which is null once the frame has closed, and it runs
  // through dialogs_, so a test's fake answers in place of exec.
  CAboutDlg about(resources_, mainFrame_);
  dialogs_->RunModal(about);
}

int RunViewer(int argc, char** argv, const ViewerProfile& profile) {
  // qapp is declared before app, so app's destructor, which deletes the main frame, runs while the
  // QApplication still exists.
  QApplication qapp(argc, argv);
  CViewerApp app(profile);
  if (!app.InitInstance()) return 1;
  return app.ExitInstance(QApplication::exec());
}

}  // namespace viewer
