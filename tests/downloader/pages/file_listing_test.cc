// LoadFileList against the stand-in service: the settings file fetched with
// the data server's account, the notice in the box, the list and grid over
// plans, courses, data kinds, filters and month boundaries, the failures and
// the user's own abort.
#include <gtest/gtest.h>

#include <QFile>
#include <QTimer>

#include "common/cp932.h"
#include "downloader/listing/download_list.h"
#include "downloader/listing/short_date.h"
#include "downloader/net/answer_limits.h"
#include "downloader/pages/browser_frame.h"
#include "downloader/pages/download_frame.h"
#include "downloader/pages/download_grid.h"
#include "downloader/pages/start_frame.h"
#include "tests/downloader/file_lines.h"
#include "tests/downloader/main_form_fixture.h"
#include "tests/downloader/standin_fixture.h"
#include "tests/downloader/standin_service_config.h"
#include "tools/standin/standin.h"

namespace {

using pelmora::TfraDownload;
using pelmora::TfrmRuvNavi;

// Expected notices are encoded the same way as the served settings files, so they can be compared
// byte for byte with what the page shows.
QByteArray Cp932(const QByteArray& utf8) {
  return QByteArray::fromStdString(cp932::FromUtf8(utf8.toStdString()));
}
// Line ends become CRLF before encoding, so every settings file built here ends its lines with
// CRLF, and notices shown as written keep those CRLFs.
QByteArray SettingsFile(const char* utf8) { return Cp932(QByteArray(utf8).replace("\n", "\r\n")); }

const QByteArray kFlatFile = SettingsFile(R"([INFO]
<b>お知らせ</b>
二行目
[SITE_DATA]
URL={HTTP}/data/
TYPE=rn3
COURSE_A=ca
COURSE_B=cb
COURSE_C=cc
[NEW_A]
TYPE=a
FILE=rn3_hb261212.lzh
[NEW_B]
TYPE=b
FILE=rn3_hb261212.lzh
FILE=2612/rn3_ib261211.lzh
[NEW_C]
TYPE=c
FILE=rn3_mb261212.lzh
[SYUTUBA+KYOUSOUBA]
TYPE=abc
FILE=rn3_hb261212.lzh
FILE=rn3_hb261115.lzh
[KISYU]
TYPE=bc
FILE=rn3_dkis.lzh
[COMMENT_SEISEKI]
TYPE=C
FILE=rn3_lb261211.lzh
)");

// This is the pay-per-use settings file. The member and guest sites differ only in URLN. PRICE and
// PATHN give the guest value first and the member value second: the guest gets kisyu/ at 300, a
// member gets kisyum/ at 200. In the TAN section, PLACE names the racecourses and each
// "place,file" line ties a file to one of them.
const QByteArray kPayPerUseFile = SettingsFile(R"([INFO]
従量制のお知らせ
二行目
[SITE_DATA_MEMBER]
URLN={HTTPS}/ppu/member/
[SITE_DATA_GUEST]
URLN={HTTPS}/ppu/guest/
[KISYU]
DAYS=1
PRICE=300,200
PATHN=kisyu/,kisyum/
FILE=dkis.lzh
[OZZ]
DAYS=2
PRICE=200,100
PATHN=odds/,odds/
FILE=jb261212.lzh
FILE=jb261211.lzh
[SYUTSUBA+KYOUSOUBA_TAN]
DAYS=1
PLACE=東京,京都
PRICE=400,300
PATHN=tan/,tan/
FILE=東京,ha_to261212.lzh
FILE=京都,ha_ky261212.lzh
[SYUTSUBA+KYOUSOUBA_ALL]
DAYS=2
FILE=hb261212.lzh
FILE=hb261211.lzh
[SEISEKI+KYOUSOUBA]
DAYS=1
PRICE=500,400
PATHN=seiseki/,seiseki/
FILE=2612/ib261211.lzh
FILE=2612/ib261205.lzh
)");

// The fixture runs the main window against a local service on loopback ports and records its
// dialogs. Each test configures the service, calls Start, optionally calls ChooseKinds, and then
// calls List.
class ListingTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(standin_.ok()) << standin_.error().toStdString();
    // Every test begins with both flat-rate paths, new and old format, serving the same file, plus
    // the pay-per-use file. A test then replaces or breaks only the path it is about.
    standin_->SetFile(standin::kFlatSettingsNewPath, kFlatFile);
    standin_->SetFile(standin::kFlatSettingsOldPath, kFlatFile);
    standin_->SetFile(standin::kPayPerUseSettingsPath, kPayPerUseFile);
  }

  // The window signed in on `plan` (and `course`), storage folders "/d/<kind>".
  TfrmRuvNavi& Start(int plan, int course = 0) {
    // The plan and course go into the option store before the window is created, so the session
    // starts signed in on them.
    f_.store.Set("frmOption", "gJuryo", QString::number(plan));
    f_.store.Set("frmOption", "gCourse", QString::number(course));
    pelmora_test::StoreStandInService(f_.store, standin_.service());
    TfrmRuvNavi& form = f_.Created();
    for (int kind = 0; kind < pelmora::kDataKindCount; ++kind) {
      form.session.settings.gDir[size_t(kind)] = "/d/" + pelmora::DataKindCode(kind);
    }
    page_ = static_cast<TfraDownload*>(&form.downloadPage());
    // A 20 ms pause between tries keeps the retry tests short, and the 5 s timeout bounds each
    // single request.
    page_->retryDelayMs = 20;
    page_->FWinInetHttpClient->SetTimeout(5000);
    form.fraBrowser1->CreateBrowser();
    form.SetCommandState(pelmora::CommandState::kSignedIn);
    // Dialogs raised while creating and signing in are cleared, so Messages() holds only what the
    // listing itself asked.
    f_.dialogs.asked.clear();
    return form;
  }

  // Choice mode with these kinds down (indices of kDataKinds).
  void ChooseKinds(std::initializer_list<int> kinds) {
    // radSelect switches the start page to choice mode. With an empty list nothing is chosen, and
    // the caller presses the kinds it wants.
    pelmora::SetDown(f_.form->fraStart1->radSelect, true);
    for (int kind : kinds) pelmora::SetDown(f_.form->fraStart1->chk[size_t(kind)], true);
  }

  void List() {
    // The plan decides which browser call builds the listing: pay per use has a page of its own.
    if (f_.form->session.settings.gJuryo == pelmora::kPayPerUse) {
      f_.form->fraBrowser1->ShowDownloadPagePayPerUse();
    } else {
      f_.form->fraBrowser1->ShowDownloadPage();
    }
  }

  QStringList Names() const {
    QStringList names;
    // Names are taken in FList order, which is also the grid's row order: the tests compare row i
    // with FList[i].
    for (const auto& entry : page_->FList) names << entry.FileName;
    return names;
  }
  QStringList Messages() const {
    QStringList texts;
    for (const auto& asked : f_.dialogs.asked) texts << asked.text;
    return texts;
  }
  QString Http(const QString& path) const {
    // Expected URLs use the service's own port, so they match whatever port it is listening on.
    return QString("http://127.0.0.1:%1%2").arg(standin_->HttpPort()).arg(path);
  }
  QString Https(const QString& path) const {
    return QString("https://127.0.0.1:%1%2").arg(standin_->HttpsPort()).arg(path);
  }
  // The local copy of the settings file is settei.tmp in the work folder. Flat rate leaves none
  // behind, while pay per use keeps it.
  bool LocalCopyExists() const { return QFile::exists(f_.form->session.workFolder + "settei.tmp"); }

  void ExpectBackAtTheStart() const {
    EXPECT_EQ(f_.form->pages().VisiblePage(), pelmora::kStartPage);
    // After a failure or an abort, the window shows the start page again and its commands return
    // to idle.
    EXPECT_EQ(f_.form->GetCommandState(), pelmora::CommandState::kIdle);
  }

  // Each try meets the server's challenge first, then answers it with the
  // data server's account.
  void ExpectFetchedWithTheDataAccount(const char* path, int tries) const {
    int answered = 0;
    for (const auto& request : standin_->RequestsTo(path)) {
      // Requests without a user name are the challenge rounds and are not counted. tries counts
      // only the answered requests, each of which must carry the data account.
      if (request.authUser.isEmpty()) continue;
      ++answered;
      EXPECT_EQ(request.authUser, "ruvdata");
      EXPECT_EQ(request.authPassword, "ruvpass");
    }
    EXPECT_EQ(answered, tries);
  }

  standin::StandIn standin_;
  pelmora_test::MainFormFixture f_;
  TfraDownload* page_ = nullptr;
};

// --- Flat rate

struct FlatCase {
  const char* name;
  int course;
  std::vector<int> kinds;  // empty: all of the latest
  // The value is written to gDateSeigen. Going by the case names and their results, 1 drops last
  // month's files and 2 drops this month's.
  int dateFilter;
  QDate today;
  QStringList files;
  QStringList newMarks;  // files shown with the NEW3 mark
};
// With PrintTo, gtest names a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const FlatCase& c, std::ostream* os) { *os << c.name; }

class FlatListing : public ListingTest, public testing::WithParamInterface<FlatCase> {};

TEST_P(FlatListing, ListsTheCoursesFilesOfTheChosenKinds) {
  const FlatCase& c = GetParam();
  TfrmRuvNavi& form = Start(pelmora::kFlatRate, c.course);
  f_.clock.now = QDateTime(c.today, QTime(10, 0));
  form.session.settings.gDateSeigen = c.dateFilter;
  if (!c.kinds.empty()) {
    // ChooseKinds({}) enters choice mode with nothing chosen, and then the case's kinds are
    // pressed. A case with no kinds stays in the default all-latest mode.
    ChooseKinds({});
    for (int kind : c.kinds) pelmora::SetDown(form.fraStart1->chk[size_t(kind)], true);
  }
  List();

  EXPECT_TRUE(f_.dialogs.asked.empty()) << Messages().join('|').toStdString();
  EXPECT_EQ(form.pages().VisiblePage(), pelmora::kDownloadPage);
  EXPECT_EQ(Names(), c.files);
  ASSERT_EQ(page_->grid1->rowCount(), c.files.size());
  // The course letter is 'a' plus the course index, so course 2 gives "c". That letter must appear
  // in each entry's lowercase CourseType, and the URL folder is "c" plus the letter.
  const QString letter = QString(QChar('a' + c.course));
  for (int row = 0; row < c.files.size(); ++row) {
    const pelmora::TRuv& entry = page_->FList[row];
    EXPECT_EQ(pelmora::HasNewMark(*page_->grid1, row), c.newMarks.contains(entry.FileName))
        << entry.FileName.toStdString();
    EXPECT_TRUE(entry.CourseType.contains(letter));
    EXPECT_EQ(entry.CourseType, entry.CourseType.toLower());
    EXPECT_EQ(entry.Price, 0);
    EXPECT_TRUE(entry.Url.startsWith(Http("/data/rn3/c" + letter + "/")))
        << entry.Url.toStdString();
    EXPECT_EQ(page_->grid1->item(row, pelmora::kKindColumn)->text(), entry.Kind);
  }
  // The hint label depends only on whether anything was listed.
  EXPECT_EQ(
      page_->lblSetsumei->text(),
      c.files.isEmpty()
          ? QStringLiteral(
                "ダウンロード可能なファイルはありません。ツールバーの中止ボタンを押してください。")
          : QStringLiteral(
                "必要なファイルにチェックをして、ダウンロード開始ボタンを押してください。"));
  EXPECT_EQ(page_->btnCheckAll->isEnabled(), !c.files.isEmpty());
  // The flat rate fetched the new-format file once with the data account and kept no local copy of
  // it.
  ExpectFetchedWithTheDataAccount(standin::kFlatSettingsNewPath, 1);
  EXPECT_FALSE(LocalCopyExists());
}

const QDate kToday(2026, 12, 12);

INSTANTIATE_TEST_SUITE_P(
    Courses, FlatListing,
    testing::Values(
        FlatCase{"AllLatestCourseA", 0, {}, 0, kToday, {"rn3_hb261212.lzh"}, {"rn3_hb261212.lzh"}},
        FlatCase{"AllLatestCourseB",
                 1,
                 {},
                 0,
                 kToday,
                 {"rn3_hb261212.lzh", "rn3_ib261211.lzh"},
                 {"rn3_hb261212.lzh", "rn3_ib261211.lzh"}},
        // KISYU is for courses B and C; COMMENT_SEISEKI's "C" is course C.
        FlatCase{"ChosenKindsCourseA",
                 0,
                 {pelmora::kHb, pelmora::kDkis, pelmora::kLb},
                 0,
                 kToday,
                 {"rn3_hb261212.lzh", "rn3_hb261115.lzh"},
                 {"rn3_hb261212.lzh"}},
        FlatCase{"LastMonthDroppedCourseC",
                 2,
                 {pelmora::kHb, pelmora::kDkis, pelmora::kLb},
                 1,
                 kToday,
                 {"rn3_hb261212.lzh", "rn3_dkis.lzh", "rn3_lb261211.lzh"},
                 {}},
        FlatCase{"ThisMonthDroppedCourseB",
                 1,
                 {pelmora::kHb, pelmora::kDkis},
                 2,
                 kToday,
                 {"rn3_hb261115.lzh", "rn3_dkis.lzh"},
                 {}},
        // In January, December's files are last month's and November's are older.
        FlatCase{"LastMonthAcrossTheYear",
                 2,
                 {pelmora::kHb, pelmora::kDkis, pelmora::kLb},
                 1,
                 QDate(2027, 1, 5),
                 {"rn3_hb261115.lzh", "rn3_dkis.lzh"},
                 {}},
        FlatCase{"NothingOffered", 0, {pelmora::kDkis, pelmora::kJb}, 0, kToday, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListingTest, FlatRateNoticeIsShownAsWrittenAndTheOldFormatHasItsOwnFile) {
  TfrmRuvNavi& form = Start(pelmora::kFlatRate, 0);
  // With gNewData off, the old-format path is fetched and the new one never is. The flat-rate
  // notice is the [INFO] lines as written, CRLFs included, with the vertical scrollbar always on.
  form.session.settings.gNewData = false;
  List();
  EXPECT_EQ(page_->htmlbox->html(), Cp932("<b>お知らせ</b>\r\n二行目\r\n"));
  EXPECT_EQ(page_->htmlbox->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  ExpectFetchedWithTheDataAccount(standin::kFlatSettingsOldPath, 1);
  EXPECT_TRUE(standin_->RequestsTo(standin::kFlatSettingsNewPath).isEmpty());
  EXPECT_EQ(Names(), QStringList({"rn3_hb261212.lzh"}));
}

TEST_F(ListingTest, FlatRateFetchFailureTellsWhichFileAndGoesBack) {
  for (const bool new_data : {true, false}) {
    const char* path = new_data ? standin::kFlatSettingsNewPath : standin::kFlatSettingsOldPath;
    // failTimes -1 makes every try fail with 404. The loop checks that each format reports its own
    // file in the message.
    standin_->SetBehaviour(path, {.failTimes = -1, .failStatus = 404});
    TfrmRuvNavi& form = Start(pelmora::kFlatRate, 1);
    form.session.settings.gNewData = new_data;
    List();
    EXPECT_EQ(
        Messages(),
        QStringList(new_data
                        ? QStringLiteral("設定ファイル2が取得できませんでした。処理を中止します。")
                        : QStringLiteral(
                              "設定ファイル(定額制)が取得できませんでした。処理を中止します。")));
    EXPECT_EQ(standin_->RequestsTo(path).size(), 1);  // one try on the flat rate
    ExpectBackAtTheStart();
    EXPECT_TRUE(page_->FList.isEmpty());
    // Requests are cleared, so the next round counts only its own requests.
    standin_->ClearRequests();
  }
}

// A settings file that trickles without end stops the listing at its
// deadline, with the plan's message, though bytes keep coming.
TEST_F(ListingTest, ASettingsFileThatTricklesStopsAtItsDeadline) {
  // Trickle keeps sending bytes. Only the 300 ms deadline on the settings file can end the
  // request, and it ends as kTimeout.
  standin_->SetBehaviour(standin::kFlatSettingsNewPath, ruv_test::Trickle());
  TfrmRuvNavi& form = Start(pelmora::kFlatRate, 0);
  form.session.requestBounds.settingsFile.deadlineMs = 300;
  List();
  EXPECT_EQ(page_->FWinInetHttpClient->LastResponse().error, http::HttpError::kTimeout);
  EXPECT_EQ(Messages(),
            QStringList(QStringLiteral("設定ファイル2が取得できませんでした。処理を中止します。")));
  ExpectBackAtTheStart();
  EXPECT_FALSE(LocalCopyExists());
}

// The settings file is held to kMaxSettingsFileBytes: a file of exactly
// that length lists; a longer one, or one that never ends, stops the listing
// with the plan's message and the reason, and no copy of it is kept.
enum class FileLength { kAtTheLimit, kOneByteOver, kEndless };

struct SettingsLimitCase {
  const char* name;
  int plan;
  FileLength length;
};

void PrintTo(const SettingsLimitCase& c, std::ostream* out) { *out << c.name; }

class SettingsFileLimit : public ListingTest,
                          public testing::WithParamInterface<SettingsLimitCase> {};

TEST_P(SettingsFileLimit, AFileLongerThanTheLimitIsRefused) {
  const SettingsLimitCase& c = GetParam();
  const bool pay_per_use = c.plan == pelmora::kPayPerUse;
  const char* path = pay_per_use ? standin::kPayPerUseSettingsPath : standin::kFlatSettingsNewPath;
  if (c.length == FileLength::kEndless) {
    standin_->SetBehaviour(path, {.endlessBody = true});
  } else {
    // The hosts filled in first, so the length is the one served; the
    // padding goes to a section nothing reads.
    QByteArray file = QByteArray(kFlatFile).replace(
        "{HTTP}", "127.0.0.1:" + QByteArray::number(standin_->HttpPort()));
    // The pad opens a section that nothing reads, and the run of x's after it sets the length. If
    // the file is F bytes here, it gains kMaxSettingsFileBytes minus F bytes of x, plus one in the
    // over case.
    file += "[PAD]\r\nx=";
    const qint64 length =
        pelmora::kMaxSettingsFileBytes + (c.length == FileLength::kOneByteOver ? 1 : 0);
    file.append(length - file.size(), 'x');
    standin_->SetFile(path, file);
  }
  Start(c.plan);
  List();

  // At the limit the file lists as usual, and course 0 gets the single hb file.
  if (c.length == FileLength::kAtTheLimit) {
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    EXPECT_EQ(Names(), QStringList({"rn3_hb261212.lzh"}));
    return;
  }
  const QString failure =
      pay_per_use ? QStringLiteral("設定ファイル(従量制)が取得できませんでした。処理を中止します。")
                  : QStringLiteral("設定ファイル2が取得できませんでした。処理を中止します。");
  // The message is the plan's failure line, then CRLF, then the shared too-large reason.
  EXPECT_EQ(Messages(), QStringList(failure + "\r\n" + pelmora::TooLargeAnswerText()));
  ExpectBackAtTheStart();
  EXPECT_TRUE(page_->FList.isEmpty());
  EXPECT_FALSE(LocalCopyExists());
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileLimit,
    testing::Values(
        SettingsLimitCase{"FlatRateAtTheLimit", pelmora::kFlatRate, FileLength::kAtTheLimit},
        SettingsLimitCase{"FlatRateOneByteOver", pelmora::kFlatRate, FileLength::kOneByteOver},
        SettingsLimitCase{"FlatRateEndless", pelmora::kFlatRate, FileLength::kEndless},
        SettingsLimitCase{"PayPerUseEndless", pelmora::kPayPerUse, FileLength::kEndless}),
    [](const auto& info) { return std::string(info.param.name); });

// A listing offers at most kMaxListedFiles files: at the limit each one is in
// the grid; one more, on either plan or among the course's new files, stops
// the listing with a message and lists nothing.
enum class Crowded { kFlatSection, kPayPerUseSection, kNewSection };

struct FileCountCase {
  const char* name;
  Crowded where;
};
void PrintTo(const FileCountCase& c, std::ostream* out) { *out << c.name; }

// Where the files are, and how many there are past the limit (0 or 1).
class ListedFileLimit : public ListingTest,
                        public testing::WithParamInterface<std::tuple<FileCountCase, int>> {};

TEST_P(ListedFileLimit, OneFilePastTheLimitListsNothing) {
  const auto& c = std::get<0>(GetParam());
  const int past = std::get<1>(GetParam());
  // Every variant puts this many entries into one section: exactly kMaxListedFiles, or one more.
  const qsizetype files = pelmora::kMaxListedFiles + past;
  // The site section serves course A only, which is the course Start(plan) selects by default.
  const QByteArray site = "[SITE_DATA]\r\nURL={HTTP}/data/\r\nTYPE=rn3\r\nCOURSE_A=ca\r\n";
  QByteArray file;
  qsizetype rows = files;
  bool marked = false;
  int plan = pelmora::kFlatRate;
  switch (c.where) {
    case Crowded::kFlatSection:
      file = site + "[KISYU]\r\nTYPE=a\r\n" + pelmora_test::FileLines("rn3_dkis", 0, files);
      break;
    case Crowded::kPayPerUseSection:
      plan = pelmora::kPayPerUse;
      file = "[SITE_DATA_GUEST]\r\nURLN={HTTPS}/ppu/guest/\r\n[KISYU]\r\nDAYS=" +
             QByteArray::number(files) + "\r\nPRICE=300,200\r\n" +
             pelmora_test::FileLines("dkis", 0, files);
      break;
    case Crowded::kNewSection:
      // The whole count sits in NEW_A, while KISYU offers one file. One row is listed at the
      // limit, and it is expected to carry the new mark. One new file past the limit still stops
      // the listing.
      file = site + "[NEW_A]\r\nTYPE=a\r\n" + pelmora_test::FileLines("rn3_hb", 0, files) +
             "[KISYU]\r\nTYPE=a\r\nFILE=rn3_hb0.lzh\r\n";
      rows = 1;
      marked = true;
      break;
  }
  standin_->SetFile(
      plan == pelmora::kPayPerUse ? standin::kPayPerUseSettingsPath : standin::kFlatSettingsNewPath,
      file);
  Start(plan);
  // KISYU is the only chosen kind, and every variant serves it through its KISYU section.
  ChooseKinds({pelmora::kDkis});
  List();

  if (past == 0) {
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    EXPECT_EQ(page_->FList.size(), rows);
    ASSERT_EQ(page_->grid1->rowCount(), rows);
    EXPECT_EQ(pelmora::HasNewMark(*page_->grid1, int(rows) - 1), marked);
    EXPECT_TRUE(page_->btnCheckAll->isEnabled());
    return;
  }
  // Past the limit nothing is kept. FList, the grid and the check-all button all stay empty.
  EXPECT_EQ(Messages(),
            QStringList(QStringLiteral(
                "設定ファイルを読み込めませんでした。処理を中止します。\r\n"
                "ダウンロード可能なファイルが 10000 件を超えるため、一覧にできません。")));
  EXPECT_TRUE(page_->FList.isEmpty());
  EXPECT_EQ(page_->grid1->rowCount(), 0);
  EXPECT_FALSE(page_->btnCheckAll->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListedFileLimit,
    testing::Combine(testing::Values(FileCountCase{"FlatRate", Crowded::kFlatSection},
                                     FileCountCase{"PayPerUse", Crowded::kPayPerUseSection},
                                     FileCountCase{"NewFiles", Crowded::kNewSection}),
                     testing::Values(0, 1)),
    [](const auto& info) {
      // Names read like FlatRateAtTheLimit or NewFilesOnePast.
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) ? "OnePast" : "AtTheLimit");
    });

// --- Pay per use

struct PayPerUseCase {
  const char* name;
  bool member;
  std::vector<int> kinds;
  // syubetSyu is written to gSyubetSyu. PerRacecourse sets 2 and gets the files of the
  // per-racecourse TAN section.
  int syubetSyu;
  // latestSyu and latestSei go to gLatestSyu and gLatestSei. With latestSyu off, EveryDayAllowed
  // gets both of OZZ's files instead of one. With latestSei off, the results come from the date
  // range.
  bool latestSyu;
  bool latestSei;
  // Path below the plan's URLN and price of each listed file.
  std::vector<std::pair<QString, int>> files;
};
void PrintTo(const PayPerUseCase& c, std::ostream* os) { *os << c.name; }

class PayPerUseListing : public ListingTest, public testing::WithParamInterface<PayPerUseCase> {};

TEST_P(PayPerUseListing, ListsTheSectionsOfTheChosenKindsWithThePlansPrice) {
  const PayPerUseCase& c = GetParam();
  TfrmRuvNavi& form = Start(pelmora::kPayPerUse);
  form.session.IsMember = c.member;
  ChooseKinds({});
  for (int kind : c.kinds) pelmora::SetDown(form.fraStart1->chk[size_t(kind)], true);
  form.session.settings.gSyubetSyu = c.syubetSyu;
  form.session.settings.gLatestSyu = c.latestSyu;
  form.session.settings.gLatestSei = c.latestSei;
  // The range is written with FormatShortDate. It takes effect only when gLatestSei is off:
  // ResultsByDateRange lists both ib files, while ResultsLatest lists only the first.
  form.session.settings.gRangeSei1 = pelmora::FormatShortDate(QDate(2026, 12, 5));
  form.session.settings.gRangeSei2 = pelmora::FormatShortDate(QDate(2026, 12, 11));
  List();

  EXPECT_TRUE(f_.dialogs.asked.empty()) << Messages().join('|').toStdString();
  const QString base = Https(c.member ? "/ppu/member/" : "/ppu/guest/");
  std::vector<std::pair<QString, int>> listed;
  for (const auto& entry : page_->FList)
    listed.emplace_back(entry.Url.mid(base.size()), entry.Price);
  EXPECT_EQ(listed, c.files);
  ASSERT_EQ(page_->grid1->rowCount(), int(c.files.size()));
  for (int row = 0; row < page_->grid1->rowCount(); ++row) {
    const pelmora::TRuv& entry = page_->FList[row];
    EXPECT_TRUE(entry.Url.startsWith(base));
    // The pay-per-use kind column shows the kind, a slash, the price and a unit suffix, and no row
    // carries the new mark.
    EXPECT_EQ(page_->grid1->item(row, pelmora::kKindColumn)->text(),
              entry.Kind + "/" + QString::number(entry.Price) + QStringLiteral("円"));
    EXPECT_FALSE(pelmora::HasNewMark(*page_->grid1, row));
  }
  ExpectFetchedWithTheDataAccount(standin::kPayPerUseSettingsPath, 1);
  EXPECT_TRUE(LocalCopyExists());  // pay per use keeps its copy
}

INSTANTIATE_TEST_SUITE_P(
    Plans, PayPerUseListing,
    testing::Values(
        // ALL has no PRICE or PATHN of its own: OZZ's carry over.
        PayPerUseCase{
            "Guest",
            false,
            {pelmora::kDkis, pelmora::kJb, pelmora::kHb},
            0,
            true,
            true,
            {{"kisyu/dkis.lzh", 300}, {"odds/jb261212.lzh", 200}, {"odds/hb261212.lzh", 200}}},
        PayPerUseCase{
            "Member",
            true,
            {pelmora::kDkis, pelmora::kJb, pelmora::kHb},
            0,
            true,
            true,
            {{"kisyum/dkis.lzh", 200}, {"odds/jb261212.lzh", 100}, {"odds/hb261212.lzh", 100}}},
        PayPerUseCase{"EveryDayAllowed",
                      false,
                      {pelmora::kJb, pelmora::kHb},
                      0,
                      false,
                      true,
                      {{"odds/jb261212.lzh", 200},
                       {"odds/jb261211.lzh", 200},
                       {"odds/hb261212.lzh", 200},
                       {"odds/hb261211.lzh", 200}}},
        PayPerUseCase{"PerRacecourse",
                      false,
                      {pelmora::kHb},
                      2,
                      false,
                      true,
                      {{"tan/ha_to261212.lzh", 400}, {"tan/ha_ky261212.lzh", 400}}},
        PayPerUseCase{"ResultsByDateRange",
                      true,
                      {pelmora::kIb},
                      0,
                      true,
                      false,
                      {{"seiseki/2612/ib261211.lzh", 400}, {"seiseki/2612/ib261205.lzh", 400}}},
        PayPerUseCase{"ResultsLatest",
                      true,
                      {pelmora::kIb},
                      0,
                      true,
                      true,
                      {{"seiseki/2612/ib261211.lzh", 400}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListingTest, PayPerUseNoticeTurnsLineEndsIntoBreaksUnlessItHasOne) {
  Start(pelmora::kPayPerUse);
  ChooseKinds({pelmora::kDkis});
  List();
  // A pay-per-use notice without <br> has each line end turned into <br>, with its CRLF removed.
  EXPECT_EQ(page_->htmlbox->html(), Cp932("従量制のお知らせ<br>二行目<br>"));

  standin_->SetFile(standin::kPayPerUseSettingsPath,
                    SettingsFile("[INFO]\nお知らせ<br>\n二行目\n[KISYU]\nFILE=dkis.lzh\n"));
  List();
  EXPECT_EQ(page_->htmlbox->html(), Cp932("お知らせ<br>\r\n二行目\r\n"));
  EXPECT_EQ(Names(), QStringList({"dkis.lzh"}));
}

TEST_F(ListingTest, PayPerUseTriesThreeTimes) {
  // Two failures, then success. The two refused tries plus the challenge and the answered request
  // on the third make four requests, one of them authenticated.
  standin_->SetBehaviour(standin::kPayPerUseSettingsPath, {.failTimes = 2, .failStatus = 500});
  Start(pelmora::kPayPerUse);
  ChooseKinds({pelmora::kDkis});
  List();
  EXPECT_TRUE(f_.dialogs.asked.empty()) << Messages().join('|').toStdString();
  // Two failed tries, then the third meets the challenge and answers it.
  EXPECT_EQ(standin_->RequestsTo(standin::kPayPerUseSettingsPath).size(), 4);
  ExpectFetchedWithTheDataAccount(standin::kPayPerUseSettingsPath, 1);
  EXPECT_EQ(Names(), QStringList({"dkis.lzh"}));

  standin_->ClearRequests();
  // Failing every time gives exactly three requests, each refused before any challenge, followed
  // by the plan's message.
  standin_->SetBehaviour(standin::kPayPerUseSettingsPath, {.failTimes = -1, .failStatus = 500});
  List();
  EXPECT_EQ(Messages(), QStringList(QStringLiteral(
                            "設定ファイル(従量制)が取得できませんでした。処理を中止します。")));
  EXPECT_EQ(standin_->RequestsTo(standin::kPayPerUseSettingsPath).size(), 3);
  ExpectBackAtTheStart();
}

TEST_F(ListingTest, TheUsersOwnAbortIsNoFailure) {
  for (const int plan : {pelmora::kFlatRate, pelmora::kPayPerUse}) {
    standin::Behaviour silent;
    // A 10 s delay before the headers keeps the fetch open, so the abort always lands while the
    // request is still pending.
    silent.delivery.headerDelayMs = 10000;
    standin_->SetBehaviour(standin::kPayPerUseSettingsPath, silent);
    standin_->SetBehaviour(standin::kFlatSettingsNewPath, silent);
    TfrmRuvNavi& form = Start(plan);
    ChooseKinds({pelmora::kDkis});
    // Abort once the fetch has reached the service.
    QTimer watch;
    // The timer polls every 10 ms and presses abort as soon as the service has seen a request.
    QObject::connect(&watch, &QTimer::timeout, &form, [&] {
      if (standin_->Requests().isEmpty()) return;
      watch.stop();
      form.btnAbortClick();
    });
    watch.start(10);
    List();
    EXPECT_TRUE(f_.dialogs.asked.empty()) << Messages().join('|').toStdString();
    ExpectBackAtTheStart();
    // The abort shows no message and leaves the window at the start page.
    EXPECT_EQ(standin_->Requests().size(), 1);  // no second try after an abort
    standin_->ClearRequests();
  }
}

// Closing the window in the pause between two tries of the settings file
// ends the listing at once: no second try, no message, and the window closes
// with its settings written.
TEST_F(ListingTest, ClosingInThePauseBetweenTriesEndsTheListingAtOnce) {
  standin_->SetBehaviour(standin::kPayPerUseSettingsPath, {.failTimes = -1, .failStatus = 500});
  TfrmRuvNavi& form = Start(pelmora::kPayPerUse);
  ChooseKinds({pelmora::kDkis});
  // Only the close can end a pause this long. Anything else would run into the hang guard below.
  page_->retryDelayMs = pelmora_test::kHangLimitMs * 3;  // a pause no test outlasts
  form.SetCommandState(pelmora::CommandState::kSignedIn);
  // The window is shown, so closing it really hides it and the visibility wait below can tell.
  form.show();
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, &form, [&] {
    // The first try has failed and the next is not out: the pause.
    if (standin_->Requests().isEmpty() || page_->FWinInetHttpClient->IsBusy()) return;
    watch.stop();
    form.close();
  });
  watch.start(10);
  // A pause that the close did not end is ended here, and fails the test.
  bool hung = false;
  QTimer::singleShot(pelmora_test::kHangLimitMs, page_, [&] {
    hung = page_->FAbort;
    page_->AbortRun();
  });
  List();
  EXPECT_FALSE(hung) << "the pause went on after the close";
  EXPECT_TRUE(f_.dialogs.asked.empty()) << Messages().join('|').toStdString();
  EXPECT_EQ(standin_->RequestsTo(standin::kPayPerUseSettingsPath).size(), 1);
  EXPECT_TRUE(pelmora_test::WaitUntil([&form] { return !form.isVisible(); }));
  // The settings are written exactly once, at the close.
  EXPECT_EQ(f_.store.flushes, 1);
}

TEST_F(ListingTest, AValueThatIsNoNumberEndsTheListingWithAMessage) {
  // DAYS=two is not a number. The listing stops with one error dialog that starts with the
  // read-failure line and names the bad value.
  standin_->SetFile(standin::kPayPerUseSettingsPath,
                    SettingsFile("[INFO]\nx\n[KISYU]\nDAYS=1\nFILE=dkis.lzh\n"
                                 "[KYUSYA]\nDAYS=two\nFILE=ekyu.lzh\n"));
  Start(pelmora::kPayPerUse);
  ChooseKinds({pelmora::kDkis, pelmora::kEkyu});
  List();
  ASSERT_EQ(f_.dialogs.asked.size(), 1u);
  EXPECT_EQ(f_.dialogs.asked[0].kind, pelmora::MessageKind::kError);
  EXPECT_TRUE(f_.dialogs.asked[0].text.startsWith(
      QStringLiteral("設定ファイルを読み込めませんでした。処理を中止します。")));
  EXPECT_TRUE(f_.dialogs.asked[0].text.contains("two"));
  // Nothing is listed, and the check-all button stays off.
  EXPECT_EQ(page_->grid1->rowCount(), 0);
  EXPECT_FALSE(page_->btnCheckAll->isEnabled());
}

TEST_F(ListingTest, UnsafeAndUnknownNamesNeverReachTheGrid) {
  // The first name climbs out of the folder, the second hides slashes behind %2F, and the third is
  // not an .lzh file. Only dkis.lzh reaches FList and the grid.
  standin_->SetFile(standin::kPayPerUseSettingsPath,
                    SettingsFile("[KISYU]\nDAYS=9\nFILE=../dkis.lzh\nFILE=dkis%2F..%2Fx.lzh\n"
                                 "FILE=readme.txt\nFILE=dkis.lzh\n"));
  Start(pelmora::kPayPerUse);
  ChooseKinds({pelmora::kDkis});
  List();
  EXPECT_EQ(Names(), QStringList({"dkis.lzh"}));
  EXPECT_EQ(page_->grid1->rowCount(), 1);
}

TEST_F(ListingTest, ShowDownloadPageResetsAnEarlierList) {
  TfrmRuvNavi& form = Start(pelmora::kFlatRate, 1);
  List();
  // Course B's listing leaves two rows. The flags below are then set by hand, so the second
  // listing must clear them.
  ASSERT_EQ(page_->grid1->rowCount(), 2);
  page_->btnDownload->setEnabled(true);
  page_->lblKakinzumi->setVisible(true);
  page_->FBusy = true;
  standin_->SetBehaviour(standin::kFlatSettingsNewPath, {.failTimes = -1, .failStatus = 404});
  // The second listing fails at its fetch. The searching text on the label shows that the reset
  // happened when the listing began, before the failure.
  List();
  EXPECT_EQ(page_->grid1->rowCount(), 0);
  EXPECT_FALSE(page_->btnDownload->isEnabled());
  EXPECT_FALSE(page_->btnCheckAll->isEnabled());
  EXPECT_FALSE(page_->lblKakinzumi->isVisibleTo(page_));
  EXPECT_FALSE(page_->FBusy);
  EXPECT_EQ(page_->lblSetsumei->text(),
            QStringLiteral("ダウンロード可能なファイルを検索中です。しばらくお待ちください。"));
  EXPECT_EQ(form.bar1->value(), 0);
}

}  // namespace
