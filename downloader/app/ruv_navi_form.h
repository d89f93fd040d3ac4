// TfrmRuvNavi, the downloader's main window and application shell. It owns
// what lives as long as the program: the settings (read from the store when
// the form is created, written back when it closes), the folders, the
// provider tables and current profile, the commands of toolbar and menu, the
// three pages with their switching, the help file and the error log. The
// pages share the state of the session with it (session) and reach the
// window only through FormServices, which it implements.
//
// Platform pieces come in through MainFormPlatform so tests can give fakes.
// Work that belongs to the network is reached through named hooks that stay
// empty until the program connects them: connectHook (the sign-in behind
// Connect) and startBannerHook (the banner, normally StartBanner).
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>

#include "downloader/app/web_image.h"
#include "downloader/config/settings_store.h"
#include "downloader/net/file_fetch.h"
#include "downloader/net/http_client.h"
#include "downloader/pages/download_page.h"
#include "downloader/pages/form_services.h"
#include "downloader/platform/clock.h"
#include "downloader/platform/desktop.h"
#include "downloader/platform/dialogs.h"
#include "downloader/platform/folders.h"
#include "downloader/platform/modal_forms.h"
#include "downloader/session/session_state.h"

namespace pelmora {

class PageSwitcher;
class TfraBrowser;
class TfraStart;

// Idle: Connect, Option, Help, About and Close enabled, Abort disabled.
// Signed in: Connect, Option and the about menu item disabled, Abort enabled.
enum class CommandState { kIdle, kSignedIn };

using DownloadPageFactory = std::function<DownloadPage*(class TfrmRuvNavi&, QWidget* parent)>;

struct MainFormPlatform {
  SettingsStore& store;
  Dialogs& dialogs;
  Folders& folders;
  Desktop& desktop;
  Clock& clock;
  ModalForms& forms;
  // Makes page 2; empty gives TfraDownload.
  DownloadPageFactory makeDownloadPage;
};

class TfrmRuvNavi : public QMainWindow, public FormServices {
  Q_OBJECT

 public:
  explicit TfrmRuvNavi(const MainFormPlatform& platform, QWidget* parent = nullptr);
  ~TfrmRuvNavi() override;

  // Start-up, in order: caption, splash, folders, settings, provider tables,
  // the first-run prompt with the options dialog, profile, plan layout,
  // banner. Runs before the window is first shown; the banner file arrives
  // afterwards, while the window is up.
  void FormCreate();

  void ShowPage(int page, bool back) override;
  void btnAbortClick() override;
  void btnConnectClick();
  void btnOptionClick();
  void btnHelpClick();
  void btnAboutClick();
  void mnuCloseClick();

  // Lays the start page out for plan 1 (pay per use) or the flat rate.
  void ApplyPlanLayout(int plan);

  // Replaces the error log with the five lines of one failure; false when it
  // could not be written (callers run it inside their own failure handling).
  bool WriteErrorLog(const QString& place, const QByteArray& header,
                     const QString& statusCode) override;

  // The banner: starts fetching the banner file into the work folder in the
  // background (bannerFetch) and returns at once. When the whole file has
  // come, reads the interval and the lists and shows the first picture. A
  // banner file that cannot be fetched shows nothing and says nothing.
  void StartBanner();
  // The next picture; an empty list stops the rotation for good.
  void tmrAdTimer();
  // Opens the current picture's link (through the notice's link rules).
  void WebImage1Click();
  // A picture did not load: the next tick starts over from the second.
  void WebImage1DownLoadError();
  // The banner file's URL on the service's web server.
  QUrl BannerUrl() const;

  void SetCommandState(CommandState state);
  CommandState GetCommandState() const { return commandState_; }
  // A sign-in or download runs: Connect, Option, the about item and Close are
  // disabled until EndOperation. Abort meanwhile stops the run and returns to
  // the start page when it has ended; closing the window aborts the run first
  // and closes when it has ended.
  void BeginOperation() override;
  void EndOperation() override;
  bool OperationRunning() const override { return operationRunning_; }
  // The window was asked to close (or the program to quit) while an
  // operation ran: its request has been ended, and the operation starts no
  // other and shows no failure on its way out.
  bool CloseRequested() const override { return closeAfterOperation_; }

  // The rest of FormServices, for the pages.
  void ShowStatus(const QString& provider, const QString& course) override;
  QProgressBar& fileProgress() override { return *bar1; }
  QProgressBar& runProgress() override { return *bar2; }
  TfraStart& startPage() override { return *fraStart1; }
  DownloadPage& downloadPage() override { return *fraDownload1; }
  PageSwitcher& pages() { return *pager_; }
  Dialogs& dialogs() override { return platform_.dialogs; }
  Clock& clock() override { return platform_.clock; }

  // Settings and state shared with the pages and the sign-in.
  SessionState session;
  QString programFolder;
  QString defaultDataFolder;
  QString helpFile;

  // The banner's pictures and links (always the same length, at most 20) and
  // the position shown; -1 until the first rotation.
  QStringList bannerPictures;
  QStringList bannerLinks;
  int bannerPosition = -1;

  // The banner file's fetch: its own network access, never the sign-in's.
  FileFetch* bannerFetch;

  // The main window's HTTP client (sign-in); it shares session.cookieJar.
  http::HttpClient* httpCredit;

  // Hooks of the network code; empty until it is connected.
  std::function<void()> connectHook;
  std::function<void()> startBannerHook;

  // Components.
  QToolBar* ToolBar1;
  QToolButton* btnAbort;
  QToolButton* btnConnect;
  QToolButton* btnOption;
  QToolButton* btnHelp;
  QToolButton* btnAbout;
  QToolButton* btnClose;
  QAction* mnuAbort;
  QAction* mnuConnect;
  QAction* mnuClose;
  QAction* mnuOption;
  QAction* mnuHelp;
  QAction* mnuAbout;
  WebImage* WebImage1;
  QWidget* pnlMain;
  TfraStart* fraStart1;
  TfraBrowser* fraBrowser1;
  DownloadPage* fraDownload1;
  QLabel* sta1;
  QLabel* sta2;
  QProgressBar* bar1;
  QProgressBar* bar2;
  QTimer* tmrAd;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateMenu();
  void CreateToolBar();
  void CreateStatusBar();
  void SetUpFolders();
  void ReadSettings();
  // Every session of the window (its HTTP clients, the banner file's fetch
  // and the banner's pictures) trusts the authorities of the service
  // configuration's file (a local stand-in's) besides the system's.
  void TrustConfiguredAuthorities();
  void WriteSettings();
  // Writes the settings the first time the program ends: by the close, or
  // by the quitting that ended every loop without one.
  void WriteSettingsOnce();
  void ApplyCommandStates();
  void ShowBannerFile(bool saved);

  MainFormPlatform platform_;
  PageSwitcher* pager_;
  CommandState commandState_ = CommandState::kIdle;
  bool operationRunning_ = false;
  bool abortAfterOperation_ = false;
  bool closeAfterOperation_ = false;
  bool settingsWritten_ = false;  // by the close; a quit after it writes nothing more
};

}  // namespace pelmora
