// The main window: its components, start-up, commands and closing.
#include "downloader/app/ruv_navi_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>

#include "downloader/platform/app_info.h"
#include "downloader/app/banner.h"
#include "downloader/app/page_switcher.h"
#include "downloader/config/error_log.h"
#include "downloader/config/service_config_store.h"
#include "downloader/listing/ini_file.h"
#include "downloader/listing/short_date.h"
#include "downloader/net/answer_limits.h"
#include "downloader/notice/core/link_target.h"
#include "downloader/pages/browser_frame.h"
#include "downloader/pages/download_frame.h"
#include "downloader/pages/start_frame.h"

namespace pelmora {
namespace {

// The whole main window's fixed size; setFixedSize keeps the user from resizing it.
constexpr int kClientWidth = 834;
constexpr int kClientHeight = 695;

QString FirstRunPrompt() {
  return QStringLiteral("最初に定額/従量制とコースの選択をしてください。");
}

}  // namespace

// Menus, tool bar and status bar come first, because ApplyCommandStates at the end reaches into
// the buttons and menu items they create.
TfrmRuvNavi::TfrmRuvNavi(const MainFormPlatform& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform) {
  setObjectName(QStringLiteral("frmRuvNavi"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);
  CreateMenu();
  CreateToolBar();
  CreateStatusBar();

  // The download page's client shares the jar, so it comes first.
  session.cookieJar = new QNetworkCookieJar(this);
  httpCredit = new http::HttpClient(session.cookieJar, this);
  httpCredit->setObjectName(QStringLiteral("httpCredit"));

  pnlMain = new QWidget(this);
  pnlMain->setObjectName(QStringLiteral("pnlMain"));
  setCentralWidget(pnlMain);
  // The download page comes from the platform's factory when one is given, else it is the real
  // TfraDownload; either shares the session and this window.
  fraStart1 = new TfraStart(&session.settings, pnlMain);
  fraBrowser1 = new TfraBrowser(session, *this, pnlMain);
  fraDownload1 = platform_.makeDownloadPage ? platform_.makeDownloadPage(*this, pnlMain)
                                            : new TfraDownload(session, *this, pnlMain);
  // The order here fixes the numbers ShowPage takes: 0 start, 1 browser, 2 download.
  pager_ = new PageSwitcher(pnlMain, {fraStart1, fraBrowser1, fraDownload1->Widget()});

  bannerFetch = new FileFetch(this);
  bannerFetch->setObjectName(QStringLiteral("bannerFetch"));
  // When the fetch ends, ShowBannerFile is told whether the file was saved.
  connect(bannerFetch, &FileFetch::Finished, this, &TfrmRuvNavi::ShowBannerFile);

  tmrAd = new QTimer(this);
  tmrAd->setObjectName(QStringLiteral("tmrAd"));
  // Interval 0 means a timer that never fires; a QTimer would fire at once,
  // so it stays stopped until the banner file gives an interval.
  tmrAd->setInterval(0);
  connect(tmrAd, &QTimer::timeout, this, &TfrmRuvNavi::tmrAdTimer);
  // Every command is enabled or disabled from the starting state: idle, with no operation running.
  ApplyCommandStates();
  // Every loop of the program ended at once (its quitting without a close):
  // the running request has failed with them, and the settings are written
  // as a close would.
  connect(qApp, &QCoreApplication::aboutToQuit, this, &TfrmRuvNavi::WriteSettingsOnce);
}

TfrmRuvNavi::~TfrmRuvNavi() {
  // The window's children go in the order they were made, and the cookie jar
  // came before the clients that share it: they must go first.
  delete pnlMain;
  delete httpCredit;
}

// Each item's triggered signal goes to the same handler as its tool button, so a menu item and its
// button always run the same code.
void TfrmRuvNavi::CreateMenu() {
  const auto add = [this](QMenu* menu, const char* name, const QString& text,
                          void (TfrmRuvNavi::*handler)()) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  QMenu* run = menuBar()->addMenu(QStringLiteral("実行(&R)"));
  mnuAbort = add(run, "mnuAbort", QStringLiteral("戻る(&B)..."), &TfrmRuvNavi::btnAbortClick);
  mnuConnect = add(run, "mnuConnect", QStringLiteral("接続(&C)"), &TfrmRuvNavi::btnConnectClick);
  run->addSeparator();
  mnuClose = add(run, "mnuClose", QStringLiteral("RUVデータ受取BOX を閉じる(&X)..."),
                 &TfrmRuvNavi::mnuCloseClick);
  mnuClose->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
  QMenu* tools = menuBar()->addMenu(QStringLiteral("ツール(&T)"));
  mnuOption = add(tools, "mnuOption", QStringLiteral("設定(&O)..."), &TfrmRuvNavi::btnOptionClick);
  QMenu* help = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
  mnuHelp = add(help, "mnuHelp", QStringLiteral("RUVデータ受取BOX の ヘルプ(&H)"),
                &TfrmRuvNavi::btnHelpClick);
  mnuHelp->setShortcut(QKeySequence(Qt::Key_F1));
  mnuAbout =
      add(help, "mnuAbout", QStringLiteral("バージョン情報(&A)..."), &TfrmRuvNavi::btnAboutClick);
}

// Six buttons with standard style icons, then an expanding spacer that pushes the 240 x 80 banner
// image to the right end of the bar.
void TfrmRuvNavi::CreateToolBar() {
  ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setMovable(false);
  ToolBar1->setFixedHeight(82);
  ToolBar1->setIconSize(QSize(32, 32));
  const auto add = [this](const char* name, const QString& text, QStyle::StandardPixmap icon,
                          int width, void (TfrmRuvNavi::*handler)()) {
    auto* button = new QToolButton(ToolBar1);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setIcon(style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFixedSize(width, 76);
    connect(button, &QToolButton::clicked, this, handler);
    return button;
  };
  btnAbort = add("btnAbort", QStringLiteral("戻る"), QStyle::SP_ArrowBack, 95,
                 &TfrmRuvNavi::btnAbortClick);
  btnConnect = add("btnConnect", QStringLiteral("接続"), QStyle::SP_DriveNetIcon, 95,
                   &TfrmRuvNavi::btnConnectClick);
  btnOption = add("btnOption", QStringLiteral("設定"), QStyle::SP_FileDialogDetailedView, 95,
                  &TfrmRuvNavi::btnOptionClick);
  btnHelp = add("btnHelp", QStringLiteral("ヘルプ"), QStyle::SP_DialogHelpButton, 95,
                &TfrmRuvNavi::btnHelpClick);
  btnAbout = add("btnAbout", QStringLiteral("バージョン情報"), QStyle::SP_MessageBoxInformation, 95,
                 &TfrmRuvNavi::btnAboutClick);
  btnClose = add("btnClose", QStringLiteral("閉じる"), QStyle::SP_DialogCloseButton, 91,
                 &TfrmRuvNavi::mnuCloseClick);
  ToolBar1->addWidget(btnAbort);
  ToolBar1->addWidget(btnConnect);
  ToolBar1->addSeparator();
  ToolBar1->addWidget(btnOption);
  ToolBar1->addSeparator();
  ToolBar1->addWidget(btnHelp);
  // The version button's action is hidden, so the version box opens only from the Help menu.
  ToolBar1->addWidget(btnAbout)->setVisible(false);
  ToolBar1->addSeparator();
  ToolBar1->addWidget(btnClose);

  auto* spacer = new QWidget(ToolBar1);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  ToolBar1->addWidget(spacer);
  WebImage1 = new WebImage(ToolBar1);
  WebImage1->setObjectName(QStringLiteral("WebImage1"));
  WebImage1->setFixedSize(240, 80);
  // A click opens the current picture's link; a failed picture download moves the position back to
  // the start.
  connect(WebImage1, &WebImage::Clicked, this, &TfrmRuvNavi::WebImage1Click);
  connect(WebImage1, &WebImage::DownLoadError, this, &TfrmRuvNavi::WebImage1DownLoadError);
  ToolBar1->addWidget(WebImage1);
}

// sta1 and sta2 show provider and course from ShowStatus; bar1 and bar2 are meters from 0 to 100
// with no text.
void TfrmRuvNavi::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setSizeGripEnabled(false);
  bar->setFixedHeight(21);
  const auto label = [bar](const char* name, int width) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(QLatin1String(name));
    panel->setFixedWidth(width);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    bar->addWidget(panel);
    return panel;
  };
  const auto progress = [bar](const char* name) {
    auto* meter = new QProgressBar(bar);
    meter->setObjectName(QLatin1String(name));
    meter->setFixedWidth(200);
    meter->setRange(0, 100);
    meter->setValue(0);
    meter->setTextVisible(false);
    bar->addWidget(meter);
    return meter;
  };
  sta1 = label("sta1", 90);
  sta2 = label("sta2", 105);
  bar1 = progress("bar1");
  bar2 = progress("bar2");
}

// Order matters. The splash shows first. Folders come before settings because the default data
// folder is an input to LoadSettings. InitProviderTables needs the service config that
// ReadSettings loads.
void TfrmRuvNavi::FormCreate() {
  setWindowTitle(AppTitle());
  platform_.forms.ShowSplash();
  SetUpFolders();
  ReadSettings();

  fraStart1->radNewData->setChecked(session.settings.gNewData);
  fraStart1->radOldData->setChecked(!session.settings.gNewData);
  fraStart1->radSelectClick();
  fraStart1->RefreshStartButtons();

  session.tables = InitProviderTables(session.serviceConfig);
  // First run, meaning no plan or a flat rate without a course, prompts and opens the options
  // dialog, so SelectProfile runs after the user's choice there.
  const bool no_plan = session.settings.gJuryo == kNoPlan;
  const bool flat_rate_without_course =
      session.settings.gJuryo == kFlatRate && session.settings.gCourse == kNoCourse;
  if (no_plan || flat_rate_without_course) {
    platform_.dialogs.ShowMessage(MessageKind::kInformation, FirstRunPrompt());
    btnOptionClick();
  }
  session.SelectProfile();
  // The download list keeps its URL and price columns out of sight itself.
  if (session.settings.gJuryo == kPayPerUse) ApplyPlanLayout(kPayPerUse);
  // The banner starts only through the hook that main sets; without the hook, nothing is fetched.
  if (startBannerHook) startBannerHook();
}

// Each folder gets a trailing delimiter so file names can be appended directly; the help file is
// expected beside the program.
void TfrmRuvNavi::SetUpFolders() {
  programFolder = IncludeTrailingDelimiter(platform_.folders.ProgramFolder());
  helpFile = programFolder + QStringLiteral("Pelmora.chm");

  // An empty special folder is an error, never a folder at the root.
  const QString app_data = platform_.folders.AppDataFolder();
  const QString documents = platform_.folders.DocumentsFolder();
  // An app data folder of "/data" gives "/data/Pelmora/"; the documents folder gives "My RuvData/"
  // the same way.
  session.workFolder = app_data.isEmpty()
                           ? QString()
                           : IncludeTrailingDelimiter(app_data) + QStringLiteral("Pelmora/");
  defaultDataFolder = documents.isEmpty()
                          ? QString()
                          : IncludeTrailingDelimiter(documents) + QStringLiteral("My RuvData/");

  // A failed work folder is reported, but start-up carries on.
  if (session.workFolder.isEmpty() || !QDir().mkpath(session.workFolder)) {
    platform_.dialogs.ShowMessage(MessageKind::kError,
                                  QStringLiteral("データフォルダの作成に失敗しました。"));
  }
  if (defaultDataFolder.isEmpty()) {
    platform_.dialogs.ShowMessage(
        MessageKind::kError,
        QStringLiteral(
            "ドキュメントフォルダの場所が分かりません。格納フォルダを設定してください。"));
  }
}

// The service config comes first: it names the trusted authorities and holds the cipher's key
// integers, and LoadSettings needs the cipher.
void TfrmRuvNavi::ReadSettings() {
  session.serviceConfig = LoadServiceConfig(platform_.store);
  TrustConfiguredAuthorities();
  // Once the cipher is set, WriteSettingsOnce may write; before ReadSettings has run, nothing is
  // saved.
  session.cipher = std::make_unique<const CredentialCipher>(session.serviceConfig.keyIntegers);
  const QString today = FormatShortDate(platform_.clock.Now().date());
  // The default data folder and today's short date go to LoadSettings as its defaults.
  session.settings = LoadSettings(platform_.store, *session.cipher, {defaultDataFolder, today});

  // A missing position centres the window on the screen (integer halves).
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // On a 1920 x 1080 screen, the 834 x 695 window gets top 540 - 347 = 193 and left 960 - 417 =
  // 543.
  const int top = session.settings.Top.value_or(screen.height() / 2 - height() / 2);
  const int left = session.settings.Left.value_or(screen.width() / 2 - width() / 2);
  move(left, top);

  // The provider is always the nifty one, whatever the settings hold.
  session.providerIndex = kNiftyProvider;
  fraStart1->SetState(session.settings.start);
}

// Reads PEM certificates from the configured file and hands them to each HTTP client, file fetch
// and web image among the window's descendants. Only those made by the constructor, before
// ReadSettings runs this, get them. An empty setting changes nothing; a file with no certificate
// only warns.
void TfrmRuvNavi::TrustConfiguredAuthorities() {
  if (session.serviceConfig.trustedAuthoritiesFile.empty()) return;
  const QString path = QString::fromStdString(session.serviceConfig.trustedAuthoritiesFile);
  const QList<QSslCertificate> authorities = QSslCertificate::fromPath(path, QSsl::Pem);
  if (authorities.isEmpty()) {
    qWarning("Pelmora: no certificate authority in %s", qPrintable(path));
    return;
  }
  // Every session of the window: the banner's too, whose file a redirect
  // may send to https.
  for (http::HttpClient* client : findChildren<http::HttpClient*>())
    client->SetCaCertificates(authorities);
  for (FileFetch* fetch : findChildren<FileFetch*>()) fetch->SetCaCertificates(authorities);
  for (WebImage* image : findChildren<WebImage*>()) image->SetCaCertificates(authorities);
}

// Takes the start page's state back into the settings, then saves them with the window's current
// top, left and outer frame height; a failed flush is reported.
void TfrmRuvNavi::WriteSettings() {
  session.settings.start = fraStart1->State();
  SaveSettings(platform_.store, *session.cipher, session.settings, y(), x(),
               frameGeometry().height());
  if (!platform_.store.Flush()) {
    platform_.dialogs.ShowMessage(MessageKind::kError,
                                  QStringLiteral("設定の保存に失敗しました。"));
  }
}

void TfrmRuvNavi::closeEvent(QCloseEvent* event) {
  if (operationRunning_) {
    // Never close under a running sign-in, listing or download: its request
    // ends now (a file being received is not kept), and the window closes
    // at rest once the operation has unwound.
    closeAfterOperation_ = true;
    httpCredit->Abort();
    // While running, btnAbortClick only stops the download and marks the way back to the start
    // page; EndOperation then does that first, and then the deferred close.
    if (commandState_ == CommandState::kSignedIn) btnAbortClick();
    event->ignore();
    return;
  }
  // Whether this close or aboutToQuit comes first, the settings are written once.
  WriteSettingsOnce();
  event->accept();
}

// Writes nothing until ReadSettings has made the cipher, and nothing after the first write.
void TfrmRuvNavi::WriteSettingsOnce() {
  if (!session.cipher || settingsWritten_) return;
  settingsWritten_ = true;
  WriteSettings();
}

void TfrmRuvNavi::ShowPage(int page, bool back) { pager_->ShowPage(page, back); }

void TfrmRuvNavi::ShowStatus(const QString& provider, const QString& course) {
  sta1->setText(provider);
  sta2->setText(course);
}

void TfrmRuvNavi::ApplyPlanLayout(int plan) { fraStart1->ApplyPlanLayout(plan); }

// When nothing runs, it blanks and stops the browser and stops any download. It then clears both
// status panels, slides back to the start page, returns to idle, and leaves the browser page's
// waiting text ready for its next use.
void TfrmRuvNavi::btnAbortClick() {
  if (operationRunning_) {
    // A running download stops first; the page changes once it has ended.
    fraDownload1->AbortRun();
    abortAfterOperation_ = true;
    return;
  }
  fraBrowser1->quiet = false;
  if (BlankBrowser* browser = fraBrowser1->Browser()) {
    browser->NavigateBlank();
    browser->Stop();
  }
  fraDownload1->AbortRun();
  sta1->clear();
  sta2->clear();
  ShowPage(kStartPage, true);
  SetCommandState(CommandState::kIdle);
  fraBrowser1->lblSetsumei->setText(
      QStringLiteral("ログインページに移動中です。しばらくお待ちください。"));
}

// Connect acts only when idle and nothing runs; what it does is whatever connectHook holds, and
// nothing without a hook.
void TfrmRuvNavi::btnConnectClick() {
  if (operationRunning_ || commandState_ != CommandState::kIdle) return;
  if (connectHook) connectHook();
}

void TfrmRuvNavi::btnOptionClick() {
  if (operationRunning_) return;
  platform_.forms.ShowOptions(*this);
}

void TfrmRuvNavi::btnHelpClick() {
  // A missing help file opens nothing and shows no message.
  if (QFileInfo::exists(helpFile)) platform_.desktop.OpenFile(helpFile);
}

void TfrmRuvNavi::btnAboutClick() {
  // Shift held while asking for the version opens the error log instead, but only when a work
  // folder is known and the log exists; otherwise nothing opens.
  if (platform_.desktop.ShiftHeld()) {
    const QString log = session.workFolder + kErrorLogName;
    if (!session.workFolder.isEmpty() && QFileInfo::exists(log)) platform_.desktop.OpenFile(log);
    return;
  }
  platform_.forms.ShowAboutBox(this);
}

void TfrmRuvNavi::mnuCloseClick() { close(); }

// Returns false without a work folder; otherwise it returns what WriteErrorLogFile reports for the
// text built from the current time, place, header and status code.
bool TfrmRuvNavi::WriteErrorLog(const QString& place, const QByteArray& header,
                                const QString& statusCode) {
  if (session.workFolder.isEmpty()) return false;
  return WriteErrorLogFile(session.workFolder + kErrorLogName,
                           ErrorLogText(platform_.clock.Now(), place, header, statusCode));
}

QUrl TfrmRuvNavi::BannerUrl() const {
  return QUrl(QStringLiteral("http://") + QString::fromStdString(session.serviceConfig.webHost) +
              QLatin1String(kBannerPath));
}

// The position is reset so that the first step shows picture 0; without a work folder there is
// nowhere to save the file, and no fetch starts.
void TfrmRuvNavi::StartBanner() {
  bannerPosition = -1;
  if (session.workFolder.isEmpty()) return;
  bannerFetch->Start(BannerUrl(), session.workFolder + QLatin1String(kBannerFileName),
                     {kBannerDeadlineMs, kMaxBannerFileBytes});
}

// A failed save or an unreadable file leaves the current pictures and timer as they were.
void TfrmRuvNavi::ShowBannerFile(bool saved) {
  if (!saved) return;
  const std::optional<IniFile> file =
      IniFile::Load(session.workFolder + QLatin1String(kBannerFileName), kMaxBannerFileBytes);
  if (!file) return;
  const BannerList list = ReadBannerList(*file);
  bannerPictures = list.pictures;
  bannerLinks = list.links;
  tmrAd->setInterval(list.intervalMs);
  // An interval of 0 leaves the timer stopped, so the first picture stays.
  if (list.intervalMs > 0) tmrAd->start();
  // Shows the first picture at once, without waiting a whole interval.
  tmrAdTimer();
}

// With 3 pictures, the position runs 0, 1, 2, 0 and so on; starting from -1, the first step gives
// 0. An empty list stops the timer and keeps it from firing again.
void TfrmRuvNavi::tmrAdTimer() {
  ++bannerPosition;
  if (bannerPosition >= bannerPictures.size()) bannerPosition = 0;
  if (bannerPictures.isEmpty()) {
    tmrAd->stop();
    tmrAd->setInterval(0);
    return;
  }
  WebImage1->SetUrl(QUrl(bannerPictures[bannerPosition]));
}

// Acts only when the position indexes a link, the address passes IsOpenableAddress, and strict
// parsing gives a valid URL.
void TfrmRuvNavi::WebImage1Click() {
  if (bannerLinks.isEmpty() || bannerPosition < 0 || bannerPosition >= bannerLinks.size()) return;
  // The link as the banner file writes it: the notice's "mailto://" reading
  // is the notice's own.
  const QString& link = bannerLinks[bannerPosition];
  if (!notice::IsOpenableAddress(link.toStdU16String())) return;
  const QUrl url(link, QUrl::StrictMode);
  if (url.isValid()) platform_.desktop.OpenLink(url);
}

// After a failed picture, the next step moves to position 1, or back to 0 when there is only one
// picture.
void TfrmRuvNavi::WebImage1DownLoadError() { bannerPosition = 0; }

void TfrmRuvNavi::SetCommandState(CommandState state) {
  commandState_ = state;
  ApplyCommandStates();
}

// Brackets a sign-in, listing or download. While it is set, close and back are deferred, and the
// commands follow ApplyCommandStates.
void TfrmRuvNavi::BeginOperation() {
  operationRunning_ = true;
  ApplyCommandStates();
}

// Commands are re-enabled first, then a deferred back runs, then a deferred close is queued.
void TfrmRuvNavi::EndOperation() {
  operationRunning_ = false;
  ApplyCommandStates();
  if (abortAfterOperation_) {
    abortAfterOperation_ = false;
    btnAbortClick();
  }
  if (closeAfterOperation_) {
    closeAfterOperation_ = false;
    // Queued with a zero timer, so closeEvent runs from the event loop after the operation's
    // callers have returned.
    QTimer::singleShot(0, this, &QWidget::close);
  }
}

// Connect, options and the about item need idle with nothing running. Back needs signed in, even
// while something runs, so a download can be stopped. Close is disabled only while an operation
// runs.
void TfrmRuvNavi::ApplyCommandStates() {
  const bool idle = commandState_ == CommandState::kIdle && !operationRunning_;
  const bool signed_in = commandState_ == CommandState::kSignedIn;
  for (QToolButton* button : {btnConnect, btnOption}) button->setEnabled(idle);
  for (QAction* item : {mnuConnect, mnuOption, mnuAbout}) item->setEnabled(idle);
  btnAbort->setEnabled(signed_in);
  mnuAbort->setEnabled(signed_in);
  btnClose->setEnabled(!operationRunning_);
  mnuClose->setEnabled(!operationRunning_);
}

}  // namespace pelmora
