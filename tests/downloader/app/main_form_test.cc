/*
 * Tests for the main window TfrmRuvNavi, built through MainFormFixture, whose fake dialogs, forms,
 * store, folders and desktop record what the window asks of them. A test usually seeds stored
 * values, then runs start-up with Created or CreatedFlatRate, and checks the prompts, folders,
 * visible page and enabled commands that follow. Closing is checked by reading back what the
 * window flushed to the fake store. The SignedIn fixture swaps in a RecordingDownloadPage, so the
 * order of calls the window makes on its download page can be compared as plain strings.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "downloader/listing/short_date.h"
#include "downloader/pages/browser_frame.h"
#include "downloader/pages/download_frame.h"
#include "downloader/pages/start_frame.h"
#include "tests/downloader/main_form_fixture.h"
#include "tests/downloader/signal_wait.h"
#include "tests/support/param_names.h"

namespace {

using pelmora::CommandState;
using pelmora::MessageKind;
using pelmora_test::MainFormFixture;

// The exact prompt text is compared whole, so any change to the window's first-run wording must be
// made here too.
const QString kFirstRunPrompt = QStringLiteral("最初に定額/従量制とコースの選択をしてください。");

// The store is empty here, so start-up asks for the plan. The fake forms record the splash first
// and then options. The options dialog changes nothing, so gJuryo keeps -1 afterwards.
TEST(MainForm, FirstStartPromptsForThePlanBeforeTheWindowShows) {
  MainFormFixture f;
  bool visible_at_prompt = true;
  // This runs while the prompt is up, so it samples the window's visibility at that moment rather
  // than after start-up ends.
  f.dialogs.onShow = [&](const pelmora::FakeDialogs::Asked&) {
    visible_at_prompt = f.form->isVisible();
  };
  pelmora::TfrmRuvNavi& form = f.Created();

  ASSERT_EQ(f.dialogs.asked.size(), 1u);
  EXPECT_EQ(f.dialogs.asked[0].kind, MessageKind::kInformation);
  EXPECT_EQ(f.dialogs.asked[0].text, kFirstRunPrompt);
  EXPECT_FALSE(visible_at_prompt);
  EXPECT_EQ(f.forms.opened, QStringList({"splash", "options"}));
  EXPECT_EQ(form.session.settings.gJuryo, -1);  // the dialog was cancelled
  EXPECT_EQ(form.windowTitle(), QStringLiteral("RUVデータ受取BOX for @nifty"));

  // Centred on the screen, integer halves.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Each term is halved on its own with integer division. For a 1080-high screen and a 401-high
  // form, y is 540 - 200 = 340, while (1080 - 401) / 2 would give 339.
  EXPECT_EQ(form.y(), screen.height() / 2 - form.height() / 2);
  EXPECT_EQ(form.x(), screen.width() / 2 - form.width() / 2);
}

// One row of the first-run table: the stored gJuryo and gCourse texts, and whether the plan prompt
// is expected.
struct PromptCase {
  const char* juryo;
  const char* course;
  bool prompts;
};

// Lets gtest print a failing row by its two stored texts.
void PrintTo(const PromptCase& c, std::ostream* out) {
  *out << "gJuryo=" << c.juryo << " gCourse=" << c.course;
}
class FirstRunPrompt : public testing::TestWithParam<PromptCase> {};
// The rows cover no plan, flat rate without a course, flat rate with a course, pay per use without
// a course (no prompt, so only flat rate needs a course), and an unparsable plan text, which also
// prompts.
INSTANTIATE_TEST_SUITE_P(Plans, FirstRunPrompt,
                         testing::Values(PromptCase{"-1", "1", true}, PromptCase{"0", "-1", true},
                                         PromptCase{"0", "0", false}, PromptCase{"1", "-1", false},
                                         PromptCase{"junk", "2", true}),
                         [](const auto& info) {
                           // Names are built through NameForTest because raw values such as -1
                           // contain characters gtest does not allow in test names.
                           return "Plan" + test_support::NameForTest(info.param.juryo) + "Course" +
                                  test_support::NameForTest(info.param.course);
                         });

// Both checks must match the row, so the options dialog opens exactly when the plan prompt was
// shown.
TEST_P(FirstRunPrompt, AppearsWhenNoPlanOrAFlatRateWithoutCourse) {
  MainFormFixture f;
  // These values are seeded before Created, so start-up reads them as saved settings.
  f.store.Set("frmOption", "gJuryo", GetParam().juryo);
  f.store.Set("frmOption", "gCourse", GetParam().course);
  f.Created();
  EXPECT_EQ(f.forms.opened.contains("options"), GetParam().prompts);
  EXPECT_EQ(!f.dialogs.asked.empty() && f.dialogs.asked[0].text == kFirstRunPrompt,
            GetParam().prompts);
}

// onOptions plays a user who chooses flat rate, course 2 inside the options dialog. The profile's
// login URL and user-id field then follow that choice, so the profile is picked after the options
// dialog and not only from stored values.
TEST(MainForm, ProfileIsSelectedAfterTheOptionsDialogChoseAPlan) {
  MainFormFixture f;
  f.forms.onOptions = [](pelmora::TfrmRuvNavi& form) {
    form.session.settings.gJuryo = 0;
    form.session.settings.gCourse = 2;
  };
  pelmora::TfrmRuvNavi& form = f.Created();
  EXPECT_EQ(form.session.profile.CurLoginUrl, "https://" + form.session.serviceConfig.gatewayHost +
                                                  "/member/service/g-way/vantoro_c/m4-member/");
  EXPECT_EQ(form.session.profile.CurUserIdField, "CRSRED");
}

// On a normal start, the work folder is made under appData with a trailing slash. The default data
// folder sits under documents and also becomes gDir[kLb]. No dialog is raised.
TEST(MainForm, FoldersAreMadeUnderTheUserFolders) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate(0);
  EXPECT_EQ(form.session.workFolder, f.folders.appData + "/Pelmora/");
  EXPECT_TRUE(QDir(form.session.workFolder).exists());
  EXPECT_EQ(form.defaultDataFolder, f.folders.documents + "/My RuvData/");
  EXPECT_EQ(form.session.settings.gDir[pelmora::kLb], form.defaultDataFolder);
  EXPECT_EQ(form.helpFile, f.folders.program + "/Pelmora.chm");
  EXPECT_TRUE(f.dialogs.asked.empty());
}

// With an empty appData, start-up raises one error and leaves workFolder empty. WriteErrorLog then
// returns false instead of writing to a path built on an empty folder.
TEST(MainForm, AnUnknownAppDataFolderIsReportedNeverTheRoot) {
  MainFormFixture f;
  f.StoreFlatRate(0);
  f.folders.appData.clear();
  pelmora::TfrmRuvNavi& form = f.Created();
  ASSERT_EQ(f.dialogs.asked.size(), 1u);
  EXPECT_EQ(f.dialogs.asked[0].kind, MessageKind::kError);
  EXPECT_EQ(f.dialogs.asked[0].text, QStringLiteral("データフォルダの作成に失敗しました。"));
  EXPECT_TRUE(form.session.workFolder.isEmpty());
  EXPECT_FALSE(form.WriteErrorLog("x", "", "500"));  // nothing lands at the root
}

// A plain file at the appData path makes the folder impossible to create. The error is reported,
// but start-up goes on, which the profile chosen afterwards shows.
TEST(MainForm, AWorkFolderThatCannotBeMadeIsReportedAndStartUpGoesOn) {
  MainFormFixture f;
  f.StoreFlatRate(0);
  // The file lives in the fixture's temporary folder, so it is removed with the fixture.
  QFile blocker(f.temp.filePath("file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  f.folders.appData = blocker.fileName();  // a file where a folder is needed
  pelmora::TfrmRuvNavi& form = f.Created();
  ASSERT_FALSE(f.dialogs.asked.empty());
  EXPECT_EQ(f.dialogs.asked[0].text, QStringLiteral("データフォルダの作成に失敗しました。"));
  EXPECT_EQ(form.session.profile.CurUserIdField, "CRSRED");  // the rest of start-up ran
}

// Stored window position and start-page choices are applied on creation. gNewData 0 selects the
// old-data radio. radAll 0 with radSelect 1 picks per-kind mode, which enables kind buttons such
// as kd, while kFket5 stays disabled.
TEST(MainForm, StoredStatesReachTheStartPage) {
  MainFormFixture f;
  f.StoreFlatRate(1);
  f.store.Set("frmRuvNavi", "Top", "-3000");
  f.store.Set("frmRuvNavi", "Left", "12");
  f.store.Set("frmOption", "gNewData", "0");
  f.store.Set("fraStart1.", "radAll", "0");
  f.store.Set("fraStart1.", "radSelect", "1");
  f.store.Set("fraStart1.", "chk_kd", "1");
  pelmora::TfrmRuvNavi& form = f.Created();
  EXPECT_EQ(form.pos(), QPoint(12, -3000));  // applied as stored, even off screen
  EXPECT_TRUE(form.fraStart1->radOldData->isChecked());
  EXPECT_FALSE(form.fraStart1->radNewData->isChecked());
  EXPECT_TRUE(form.fraStart1->radSelect->isChecked());
  EXPECT_TRUE(form.fraStart1->chk[pelmora::kKd]->isChecked());
  EXPECT_TRUE(form.fraStart1->chk[pelmora::kKd]->isEnabled());
  EXPECT_FALSE(form.fraStart1->chk[pelmora::kFket5]->isEnabled());  // old format
}

// Closing writes the whole settings set in one flush. Moving the form, setting a password and
// clicking the start-page controls change values, so the test can check that each was written from
// the live widgets.
TEST(MainForm, ClosingWritesEveryValueBack) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate(2);
  form.move(40, 50);
  form.session.settings.gPass = QStringLiteral("秘密");
  form.fraStart1->radSelect->click();
  form.fraStart1->chk[pelmora::kNd]->click();
  form.show();
  ASSERT_TRUE(form.close());

  // 45 is the number of keys in the fake store after the close, so a dropped or added persisted
  // key changes this count.
  EXPECT_EQ(f.store.values.size(), 45);
  EXPECT_EQ(f.store.flushes, 1);
  EXPECT_EQ(f.store.Value("frmRuvNavi", "Left"), "40");
  EXPECT_EQ(f.store.Value("frmRuvNavi", "Top"), "50");
  EXPECT_EQ(f.store.Value("frmOption", "gCourse"), "2");
  EXPECT_EQ(f.store.Value("fraStart1.", "radSelect"), "1");
  EXPECT_EQ(f.store.Value("fraStart1.", "radAll"), "0");
  EXPECT_EQ(f.store.Value("fraStart1.", "chk_nd"), "1");
  // The password is stored enciphered and must come back through DecryptText with argument 1 as
  // the expected bytes.
  EXPECT_EQ(form.session.cipher->DecryptText(f.store.Value("frmOption", "gPass").toStdString(), 1),
            "\x94\xe9\x96\xa7");  // 秘密 in CP932
}

// When the store's flush fails, the close raises exactly one dialog, and it is an error.
TEST(MainForm, AFailedSaveIsReported) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate(0);
  f.store.failFlush = true;
  form.close();
  ASSERT_EQ(f.dialogs.asked.size(), 1u);
  EXPECT_EQ(f.dialogs.asked[0].kind, MessageKind::kError);
}

// ShowPage keeps exactly one of the start, browser and download pages shown. Index 3 is out of
// range and leaves the current page as it was. The final boolean does not change which page ends
// up visible.
TEST(MainForm, ShowPageKeepsExactlyOnePageVisible) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate(0);
  // Reads isHidden rather than isVisible, so the checks work while the window itself is not shown.
  const auto visible = [&] {
    return std::vector<bool>{!form.fraStart1->isHidden(), !form.fraBrowser1->isHidden(),
                             !form.downloadPage().Widget()->isHidden()};
  };
  EXPECT_EQ(visible(), (std::vector<bool>{true, false, false}));
  form.ShowPage(pelmora::kDownloadPage, false);
  EXPECT_EQ(visible(), (std::vector<bool>{false, false, true}));
  form.ShowPage(3, false);
  EXPECT_EQ(visible(), (std::vector<bool>{false, false, true}));
  form.ShowPage(pelmora::kBrowserPage, false);
  EXPECT_EQ(visible(), (std::vector<bool>{false, true, false}));
  form.ShowPage(pelmora::kStartPage, true);
  EXPECT_EQ(visible(), (std::vector<bool>{true, false, false}));
}

// With the window shown and a 30 ms duration, the switch starts an animation, yet VisiblePage
// already reports the target page. WaitUntil spins the event loop until the animation has ended.
TEST(MainForm, AnimatedSwitchEndsWithThePanelDrawingNormally) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate(0);
  form.show();
  form.pages().SetDurationMs(30);
  form.ShowPage(pelmora::kDownloadPage, false);
  EXPECT_TRUE(form.pages().Animating());
  EXPECT_EQ(form.pages().VisiblePage(), pelmora::kDownloadPage);
  EXPECT_TRUE(pelmora_test::WaitUntil([&form] { return !form.pages().Animating(); }));
}

// A download page that records what the main window asks of it.
class RecordingDownloadPage : public QWidget, public pelmora::DownloadPage {
 public:
  // Parented to the widget the window supplies, so the page is destroyed with the form.
  explicit RecordingDownloadPage(QWidget* parent) : QWidget(parent) {}
  QWidget* Widget() override { return this; }
  void ResetForListing() override { calls.append("reset"); }
  // Records the page that was visible when listing was asked for, or -1 before visible_page is
  // wired. Tests use this to check that the download page is already shown when listing starts.
  void LoadFileList() override {
    calls.append(QStringLiteral("list on page %1").arg(visible_page ? visible_page() : -1));
  }
  void AbortRun() override { calls.append("abort"); }
  // Calls in order, as short strings: reset, list on page N, and abort.
  QStringList calls;
  // Wired by SignedIn once the form exists, since it reads the form's pages().
  std::function<int()> visible_page;
};

// Builds a flat-rate course B window whose download page records its calls, creates the browser,
// and sets the signed-in command state that a successful sign-in leaves.
struct SignedIn : MainFormFixture {
  SignedIn() {
    StoreFlatRate(1);
    // Make takes a factory for the download page. The page is kept in the fixture so tests can
    // read its calls.
    Make([this](pelmora::TfrmRuvNavi&, QWidget* parent) {
      page = new RecordingDownloadPage(parent);
      return page;
    });
    form->FormCreate();
    page->visible_page = [this] { return form->pages().VisiblePage(); };
    form->fraBrowser1->CreateBrowser();
    form->SetCommandState(CommandState::kSignedIn);
  }
  RecordingDownloadPage* page = nullptr;
};

// Flat rate course B: the browser frame goes quiet, both status texts are set, and the page is
// reset and then listed while page 2, the download page, is already the visible one.
TEST(BrowserPage, FlatRateSignInShowsTheDownloadPageAndLists) {
  SignedIn f;
  f.form->fraBrowser1->ShowDownloadPage();
  EXPECT_TRUE(f.form->fraBrowser1->quiet);
  EXPECT_EQ(f.form->sta1->text(), "@nifty");
  EXPECT_EQ(f.form->sta2->text(), QStringLiteral("Bコース"));
  EXPECT_EQ(f.page->calls, QStringList({"reset", "list on page 2"}));
}

// Without SignedIn no browser was created, so ShowDownloadPage must create one on demand before it
// switches pages.
TEST(BrowserPage, ShowingTheDownloadPageWithoutABrowserMakesOne) {
  MainFormFixture f;
  f.StoreFlatRate(2);
  pelmora::TfrmRuvNavi& form = f.Make(
      [](pelmora::TfrmRuvNavi&, QWidget* parent) { return new RecordingDownloadPage(parent); });
  form.FormCreate();
  ASSERT_EQ(form.fraBrowser1->Browser(), nullptr);
  form.fraBrowser1->ShowDownloadPage();
  EXPECT_NE(form.fraBrowser1->Browser(), nullptr);
  EXPECT_EQ(form.sta2->text(), QStringLiteral("Cコース"));
  EXPECT_EQ(form.pages().VisiblePage(), pelmora::kDownloadPage);
}

// The pay-per-use label follows session.IsMember at the time of each call, so the same window can
// show either label.
TEST(BrowserPage, PayPerUseShowsMemberOrGuest) {
  SignedIn f;
  f.form->session.IsMember = true;
  f.form->fraBrowser1->ShowDownloadPagePayPerUse();
  EXPECT_EQ(f.form->sta2->text(), QStringLiteral("従量制(メンバー)"));
  f.form->session.IsMember = false;
  f.form->fraBrowser1->ShowDownloadPagePayPerUse();
  EXPECT_EQ(f.form->sta1->text(), "@nifty");
  EXPECT_EQ(f.form->sta2->text(), QStringLiteral("従量制(ゲスト)"));
}

// CourseName has names only for courses 0 to 2. Both -1 and 3 give an empty text rather than
// failing.
TEST(BrowserPage, ACourseWithoutNameLeavesTheCourseTextEmpty) {
  EXPECT_EQ(pelmora::CourseName(3), "");
  EXPECT_EQ(pelmora::CourseName(-1), "");
  EXPECT_EQ(pelmora::CourseName(0), QStringLiteral("Aコース"));
}

// Abort from the signed-in state calls AbortRun last, clears both status texts, returns to the
// start page and enables the idle commands. It also resets the browser frame's hint label to its
// waiting text, overwriting the value set just before.
TEST(MainForm, AbortReturnsToTheStartPageAndIdleCommands) {
  SignedIn f;
  f.form->fraBrowser1->ShowDownloadPage();
  EXPECT_FALSE(f.form->btnConnect->isEnabled());
  EXPECT_TRUE(f.form->btnAbort->isEnabled());
  f.form->fraBrowser1->lblSetsumei->setText("other");

  f.form->btnAbortClick();
  EXPECT_FALSE(f.form->fraBrowser1->quiet);
  EXPECT_EQ(f.page->calls.last(), "abort");
  EXPECT_EQ(f.form->sta1->text(), "");
  EXPECT_EQ(f.form->sta2->text(), "");
  EXPECT_EQ(f.form->pages().VisiblePage(), pelmora::kStartPage);
  // Each widget's objectName is printed on failure, so the message names the button that stayed
  // disabled.
  for (QWidget* enabled :
       {static_cast<QWidget*>(f.form->btnConnect), static_cast<QWidget*>(f.form->btnOption),
        static_cast<QWidget*>(f.form->btnClose)}) {
    EXPECT_TRUE(enabled->isEnabled()) << enabled->objectName().toStdString();
  }
  EXPECT_TRUE(f.form->mnuAbout->isEnabled());
  EXPECT_FALSE(f.form->btnAbort->isEnabled());
  EXPECT_FALSE(f.form->mnuAbort->isEnabled());
  EXPECT_EQ(f.form->fraBrowser1->lblSetsumei->text(),
            QStringLiteral("ログインページに移動中です。しばらくお待ちください。"));
}

// BeginOperation disables the commands and turns their click handlers into no-ops. A close
// requested meanwhile is refused but kept, and it runs from the event loop after EndOperation,
// writing the settings once. Connect works again after that.
TEST(MainForm, CommandsWaitWhileAnOperationRuns) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate(0);
  int sign_ins = 0;
  form.connectHook = [&] { ++sign_ins; };
  form.BeginOperation();
  EXPECT_FALSE(form.btnConnect->isEnabled());
  EXPECT_FALSE(form.mnuOption->isEnabled());
  EXPECT_FALSE(form.btnClose->isEnabled());
  form.btnConnectClick();  // a second sign-in is refused
  form.btnOptionClick();
  EXPECT_EQ(sign_ins, 0);
  EXPECT_FALSE(f.forms.opened.contains("options"));

  form.show();
  EXPECT_FALSE(form.close());  // not under a running operation
  EXPECT_EQ(f.store.flushes, 0);
  form.EndOperation();
  EXPECT_TRUE(form.btnConnect->isEnabled());
  QCoreApplication::processEvents();  // the deferred close
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(f.store.flushes, 1);
  form.btnConnectClick();
  EXPECT_EQ(sign_ins, 1);
}

// Closing while an operation runs calls the page's AbortRun and keeps the window open.
TEST(MainForm, ClosingDuringADownloadAbortsItFirst) {
  SignedIn f;
  f.form->show();
  f.form->BeginOperation();
  EXPECT_FALSE(f.form->close());
  EXPECT_EQ(f.page->calls.last(), "abort");
  EXPECT_TRUE(f.form->isVisible());
}

// An abort during a run only asks the run to stop. The page and command state change when
// EndOperation follows. The return to the start page happens once, so a later operation's end
// leaves the page alone.
TEST(MainForm, AbortDuringADownloadChangesThePageOnlyWhenTheRunHasEnded) {
  SignedIn f;
  f.form->fraBrowser1->ShowDownloadPage();
  f.form->BeginOperation();
  f.form->btnAbortClick();
  EXPECT_EQ(f.page->calls.last(), "abort");
  EXPECT_EQ(f.form->pages().VisiblePage(), pelmora::kDownloadPage);
  EXPECT_EQ(f.form->GetCommandState(), CommandState::kSignedIn);

  f.form->EndOperation();
  EXPECT_EQ(f.form->pages().VisiblePage(), pelmora::kStartPage);
  EXPECT_EQ(f.form->GetCommandState(), CommandState::kIdle);
  EXPECT_TRUE(f.form->btnConnect->isEnabled());
  // Once: a later operation ends without returning again.
  f.form->ShowPage(pelmora::kDownloadPage, false);
  f.form->BeginOperation();
  f.form->EndOperation();
  EXPECT_EQ(f.form->pages().VisiblePage(), pelmora::kDownloadPage);
}

// Both HTTP clients must go before the cookie jar they share. The QPointers become null when their
// objects are destroyed, so when the jar emits destroyed, both must already be null. Resetting the
// fixture's form starts the teardown.
TEST(MainForm, TheClientsGoBeforeTheCookieJarTheyShare) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate();
  const QPointer<http::HttpClient> sign_in = form.httpCredit;
  const QPointer<http::HttpClient> download =
      static_cast<pelmora::TfraDownload&>(form.downloadPage()).FWinInetHttpClient;
  bool jar_gone = false;
  bool clients_gone_before = false;
  QObject::connect(form.session.cookieJar, &QObject::destroyed, [&] {
    jar_gone = true;
    clients_gone_before = sign_in.isNull() && download.isNull();
  });
  f.form.reset();
  EXPECT_TRUE(jar_gone);
  EXPECT_TRUE(clients_gone_before);
}

// btnHelpClick opens the help file through the fake desktop only once the file exists on disk.
TEST(MainForm, HelpOpensTheHelpFileOnlyWhenItIsThere) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate(0);
  form.btnHelpClick();
  EXPECT_TRUE(f.desktop.openedFiles.isEmpty());
  QDir().mkpath(f.folders.program);
  QFile help(form.helpFile);
  ASSERT_TRUE(help.open(QIODevice::WriteOnly));
  help.close();
  form.btnHelpClick();
  EXPECT_EQ(f.desktop.openedFiles, QStringList({form.helpFile}));
}

// With Shift held, About opens the error log instead of the about form, and only when a log file
// exists. Without Shift, the about form opens.
TEST(MainForm, ShiftWithAboutOpensTheErrorLogWhenThereIsOne) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate(0);
  f.desktop.shift = true;
  form.btnAboutClick();
  EXPECT_TRUE(f.desktop.openedFiles.isEmpty());
  EXPECT_FALSE(f.forms.opened.contains("about"));

  ASSERT_TRUE(form.WriteErrorLog(QStringLiteral("PostLogin"),
                                 "HTTP/1.1 302 Found\r\nSet-Cookie: s=1", "302"));
  form.btnAboutClick();
  EXPECT_EQ(f.desktop.openedFiles, QStringList({form.session.workFolder + "error_log.txt"}));

  f.desktop.shift = false;
  form.btnAboutClick();
  EXPECT_TRUE(f.forms.opened.contains("about"));
}

// WriteErrorLog writes to error_log.txt in the work folder. It drops the Set-Cookie value, starts
// the entry with a short date and time, uses CRLF line ends, and closes the entry with a --//
// line. The expected first line depends on the time the fixture supplies.
TEST(MainForm, ErrorLogGoesToTheWorkFolderRedacted) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate(0);
  ASSERT_TRUE(form.WriteErrorLog(QStringLiteral("Nifty"),
                                 "HTTP/1.1 500 Error\r\nSet-Cookie: sid=SECRET", "500"));
  QFile log(form.session.workFolder + "error_log.txt");
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QByteArray text = log.readAll();
  EXPECT_FALSE(text.contains("SECRET"));
  EXPECT_TRUE(
      text.startsWith(pelmora::FormatShortDate(QDate(2026, 12, 12)).toUtf8() + " 09:30:05\r\n"));
  EXPECT_TRUE(text.endsWith("Header=HTTP/1.1 500 Error\r\nSet-Cookie:\r\n--//\r\n"));
}

}  // namespace

namespace {

// Saves a grab of the shown window as a PNG under the RUV_ARTIFACT_DIR macro's folder, and checks
// only that the file is not empty.
TEST(MainFormScreenshot, SavedForReview) {
  pelmora_test::MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate(0);
  form.show();
  QDir().mkpath(RUV_ARTIFACT_DIR);
  const QString path = QStringLiteral(RUV_ARTIFACT_DIR "/pelmora_main_form.png");
  ASSERT_TRUE(form.grab().save(path));
  EXPECT_GT(QFile(path).size(), 0);
}

}  // namespace
