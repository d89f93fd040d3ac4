// The download run on the download page against the stand-in service: flat
// rate with and without overwriting, pay per use with its price question,
// files bought earlier, missing folders, failures, abort and dropped
// connections; the grid's check handlers. No file is ever left half-written,
// and each purchase is charged once.
#include "downloader/pages/download_run.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScrollBar>
#include <QSet>
#include <QWheelEvent>

#include "downloader/config/error_log.h"
#include "downloader/listing/data_kinds.h"
#include "downloader/net/answer_limits.h"
#include "downloader/pages/download_frame.h"
#include "downloader/pages/download_grid.h"
#include "downloader/pages/notice_wheel.h"
#include "downloader/pages/result_icons.h"
#include "downloader/platform/qt_cp932.h"
#include "tests/downloader/main_form_fixture.h"
#include "tests/downloader/operation_end.h"
#include "tests/downloader/standin_fixture.h"
#include "tests/downloader/standin_service_config.h"
#include "tools/standin/standin.h"
#include "tools/standin/standin_content.h"

namespace {

using pelmora::MessageKind;
using pelmora::MessageResult;
using pelmora::RuvList;
using pelmora::TfraDownload;
using pelmora::TRuv;

// The explanation text every finished run must leave on the page.
const QString kDoneText =
    QStringLiteral("ダウンロードが完了しました。閉じるボタンでプログラムを終了してください。");
// What RowResultIcon gives for a row without a result picture. As the tests below use them, 0 is a
// stored file, 1 a failure, 2 a file kept as it was and 3 one bought earlier.
constexpr int kNoIcon = -1;

class DownloadRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(standin_.ok()) << standin_.error().toStdString();
    pelmora_test::StoreStandInService(f_.store, standin_.service());
  }

  // The window signed in on `plan`, its download page showing `list`.
  TfraDownload& Start(int plan, const RuvList& list, const QString& user = "member01",
                      const QString& password = "pass01") {
    // The plan and course are written before Created, so the new form starts on them.
    f_.store.Set("frmOption", "gJuryo", QString::number(plan));
    f_.store.Set("frmOption", "gCourse", "0");
    pelmora::TfrmRuvNavi& form = f_.Created();
    form.session.settings.gUserName = user;
    form.session.settings.gPass = password;
    page_ = static_cast<TfraDownload*>(&form.downloadPage());
    http::HttpClient& client = *page_->FWinInetHttpClient;
    client.SetCaCertificates({standin_->Authority()});
    client.SetTimeout(5000);
    client.SetCredentials("ruvdata", "ruvpass");
    // Signed in, so the download page and its button are usable.
    form.SetCommandState(pelmora::CommandState::kSignedIn);
    form.ShowPage(pelmora::kDownloadPage, false);
    page_->ShowFileList(list, plan == pelmora::kPayPerUse, {});
    // Forgets dialogs raised while starting, so Messages shows only the run's own.
    f_.dialogs.asked.clear();
    return *page_;
  }

  QString Folder(const QString& kind) const { return f_.temp.filePath("data/" + kind); }
  // A flat-rate entry on plain http under /data/rn3/a/, with a price of 0. Its folder depends on
  // `kind`, so "dkis" rows land apart from "hb" rows.
  TRuv Flat(const QString& name, const QString& kind = "hb") const {
    return {name,
            kind,
            Folder(kind),
            "abc",
            standin_->HttpUrl("/data/rn3/a/" + name.toLatin1()).toString(),
            false,
            0};
  }
  // A pay-per-use entry on https under the member path, always in the "hb" folder, with `price`
  // shown and totalled.
  TRuv PayPerUse(const QString& name, int price) const {
    return {name,
            "hb",
            Folder("hb"),
            "",
            standin_->HttpsUrl("/ppu/member/syutuba/" + name.toLatin1()).toString(),
            false,
            price};
  }

  void Tick(std::initializer_list<int> rows) {
    // SetRowTicked behaves like a click on the box, enabling download as the check-handler test
    // shows.
    for (int row : rows) pelmora::SetRowTicked(*page_->grid1, row, true);
  }
  void Download() {
    // The checks after Download rely on the whole run being over when click returns.
    ASSERT_TRUE(page_->btnDownload->isEnabled());
    page_->btnDownload->click();
  }

  std::vector<int> Icons() const {
    std::vector<int> icons;
    for (int row = 0; row < page_->grid1->rowCount(); ++row)
      icons.push_back(pelmora::RowResultIcon(*page_->grid1, row));
    return icons;
  }
  std::vector<bool> Ticks() const {
    std::vector<bool> ticks;
    for (int row = 0; row < page_->grid1->rowCount(); ++row)
      ticks.push_back(pelmora::IsRowTicked(*page_->grid1, row));
    return ticks;
  }
  // A missing file reads as "(none)", so it never equals an archive or "earlier".
  QByteArray FileBytes(const QString& kind, const QString& name) const {
    QFile file(Folder(kind) + "/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
  }
  void WriteFile(const QString& kind, const QString& name, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(Folder(kind)));
    QFile file(Folder(kind) + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // Every file under the storage folders: no temporary part may remain.
  QStringList StoredFiles() const {
    QStringList files;
    // Walks every sub-folder, so a leftover temporary file anywhere under "data" changes the list.
    // Relative paths, sorted, make the comparison independent of the walk's order.
    QDirIterator it(f_.temp.filePath("data"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(f_.temp.filePath("data")).relativeFilePath(it.next());
    files.sort();
    return files;
  }
  QSet<QByteArray> RequestedPaths() const {
    // A set, so a request repeated with the account after a challenge counts once.
    QSet<QByteArray> paths;
    for (const auto& request : standin_->Requests()) paths.insert(request.path);
    return paths;
  }
  QStringList Messages() const {
    QStringList texts;
    for (const auto& asked : f_.dialogs.asked) texts << asked.text;
    return texts;
  }
  // The run ended and left the page ready for the next one.
  void ExpectIdleAfterTheRun() const {
    EXPECT_FALSE(page_->FBusy);
    EXPECT_EQ(page_->lblSetsumei->text(), kDoneText);
    // Both progress bars back at 0, with bar1's maximum restored to 100 even after a busy
    // indicator.
    EXPECT_EQ(f_.form->bar1->value(), 0);
    EXPECT_EQ(f_.form->bar1->maximum(), 100);
    EXPECT_EQ(f_.form->bar2->value(), 0);
    EXPECT_TRUE(f_.form->btnClose->isEnabled());
    EXPECT_TRUE(f_.form->mnuClose->isEnabled());
    EXPECT_FALSE(f_.form->OperationRunning());
  }
  QByteArray Archive(const QString& name) const { return standin_->ArchiveBytes(name.toLatin1()); }
  QByteArray ErrorLog() const {
    QFile log(f_.form->session.workFolder + pelmora::kErrorLogName);
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
  }

  // Declared before f_, so the service is built before the form and destroyed after it.
  standin::StandIn standin_;
  pelmora_test::MainFormFixture f_;
  TfraDownload* page_ = nullptr;
};

TEST_F(DownloadRunTest, FlatRateFetchesTheTickedRowsWithTheDataAccount) {
  Start(pelmora::kFlatRate,
        {Flat("rn3_hb1.lzh"), Flat("rn3_dkis.lzh", "dkis"), Flat("rn3_hb2.lzh")});
  Tick({0, 2});
  bool busy_while_running = false;
  // Sampled at each Progress, so the flag shows the state at the last one.
  QObject::connect(page_->FWinInetHttpClient, &http::HttpClient::Progress, page_,
                   [&] { busy_while_running = page_->FBusy && !f_.form->btnClose->isEnabled(); });
  Download();

  // Row 1 was not ticked, so it has no icon; the fetched rows lose their ticks.
  EXPECT_EQ(Icons(), (std::vector<int>{0, kNoIcon, 0}));
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(FileBytes("hb", "rn3_hb1.lzh"), Archive("rn3_hb1.lzh"));
  EXPECT_EQ(FileBytes("hb", "rn3_hb2.lzh"), Archive("rn3_hb2.lzh"));
  EXPECT_EQ(StoredFiles(), (QStringList{"hb/rn3_hb1.lzh", "hb/rn3_hb2.lzh"}));
  // The files only, each with the data account once the server asked for it.
  EXPECT_EQ(RequestedPaths(),
            (QSet<QByteArray>{"/data/rn3/a/rn3_hb1.lzh", "/data/rn3/a/rn3_hb2.lzh"}));
  // A request without a user is allowed, for a first try before the challenge. Any request with a
  // user must carry the data account.
  for (const auto& request : standin_->Requests()) {
    if (!request.authUser.isEmpty()) {
      EXPECT_EQ(request.authUser, "ruvdata");
    }
  }
  EXPECT_TRUE(busy_while_running);
  // bar2 counts files, so its maximum is the number of ticked rows.
  EXPECT_EQ(f_.form->bar2->maximum(), 2);
  EXPECT_FALSE(page_->btnDownload->isEnabled());
  EXPECT_TRUE(Messages().isEmpty());
  ExpectIdleAfterTheRun();
}

// Where the settings file places the flat-rate files, and whether the service
// configuration names data hosts (without them: the settings file's host).
struct DataHostCase {
  const char* name;
  bool filesElsewhere;      // on another host than the settings file
  bool configureElsewhere;  // FlatRateDataHosts names that other host
  bool fetched;
};

void PrintTo(const DataHostCase& c, std::ostream* out) { *out << c.name; }

class DataHostTest : public DownloadRunTest, public ::testing::WithParamInterface<DataHostCase> {
 protected:
  void SetUp() override {
    DownloadRunTest::SetUp();
    ASSERT_TRUE(elsewhere_.ok()) << elsewhere_.error().toStdString();
  }
  standin::StandIn elsewhere_;
};

TEST_P(DataHostTest, TheDataAccountGoesOnlyToTheDataHosts) {
  const DataHostCase& c = GetParam();
  const QString elsewhere = QStringLiteral("127.0.0.1:%1").arg(elsewhere_->HttpPort());
  if (c.configureElsewhere) f_.store.Set("Service", "FlatRateDataHosts", elsewhere);
  // Whichever service the settings file below points the file URLs at.
  standin::Service& files = c.filesElsewhere ? elsewhere_.service() : standin_.service();
  Start(pelmora::kFlatRate, {});
  // Every kind's storage folder goes under the temporary folder, so LoadFileList places entries
  // there.
  for (int kind = 0; kind < pelmora::kDataKindCount; ++kind)
    f_.form->session.settings.gDir[size_t(kind)] = Folder(pelmora::DataKindCode(kind));
  // The settings file's URL names the files' host and port; its NEW_A section lists two files.
  standin_->SetFile(standin::kFlatSettingsNewPath,
                    "[SITE_DATA]\r\nURL=127.0.0.1:" + QByteArray::number(files.HttpPort()) +
                        "/data/\r\nTYPE=rn3\r\nCOURSE_A=a\r\n[NEW_A]\r\nTYPE=a\r\n"
                        "FILE=rn3_hb1.lzh\r\nFILE=rn3_hb2.lzh\r\n");
  page_->LoadFileList();
  ASSERT_EQ(page_->FList.size(), 2);
  // Forgets the listing's own requests; the file host's requests are read from `files` below.
  standin_->ClearRequests();
  Tick({0, 1});
  Download();

  const QList<standin::RecordedRequest> requests = files.Requests();
  if (c.fetched) {
    EXPECT_EQ(Icons(), (std::vector<int>{0, 0}));
    EXPECT_EQ(StoredFiles(), (QStringList{"hb/rn3_hb1.lzh", "hb/rn3_hb2.lzh"}));
    ASSERT_FALSE(requests.isEmpty());
    // The last request to the file host carried the data account.
    EXPECT_EQ(requests.last().authUser, "ruvdata");
    EXPECT_TRUE(Messages().isEmpty());
  } else {
    // Not even asked: a host that is no data host never sees a request, so
    // it cannot answer with a challenge for the account.
    EXPECT_TRUE(requests.isEmpty());
    // The first row fails and the run stops, so the second row gets no icon.
    EXPECT_EQ(Icons(), (std::vector<int>{1, kNoIcon}));
    EXPECT_TRUE(StoredFiles().isEmpty());
    const QString host = QStringLiteral("127.0.0.1:%1").arg(files.HttpPort());
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("データファイルの取得先 ") + host +
                                      QStringLiteral(" は登録されたデータサーバーではありません。"
                                                     "処理を中止します。")});
  }
  ExpectIdleAfterTheRun();
}

// Same host without configuration: fetched. Another host: refused. A configured host: fetched.
// Configured hosts exclude the settings file's own host: refused.
INSTANTIATE_TEST_SUITE_P(
    Hosts, DataHostTest,
    ::testing::Values(DataHostCase{"FilesBesideTheSettingsFile", false, false, true},
                      DataHostCase{"FilesOnAnotherHost", true, false, false},
                      DataHostCase{"FilesOnAConfiguredDataHost", true, true, true},
                      DataHostCase{"ConfiguredHostsReplaceTheSettingsFilesHost", false, true,
                                   false}),
    [](const ::testing::TestParamInfo<DataHostCase>& info) {
      return std::string(info.param.name);
    });

TEST_F(DownloadRunTest, AnExistingFileIsSkippedOrReplacedByTheOverwriteSetting) {
  const struct {
    bool overwrite;
    int icon;
    bool replaced;
  } cases[] = {{false, 2, false}, {true, 0, true}};
  for (const auto& c : cases) {
    // Each case starts the page afresh and writes "earlier" again.
    SCOPED_TRACE(c.overwrite);
    Start(pelmora::kFlatRate, {Flat("rn3_hb1.lzh")});
    f_.form->session.settings.gOverwrite = c.overwrite;
    WriteFile("hb", "rn3_hb1.lzh", "earlier");
    standin_->ClearRequests();
    Tick({0});
    Download();
    EXPECT_EQ(Icons(), std::vector<int>{c.icon});
    EXPECT_EQ(FileBytes("hb", "rn3_hb1.lzh"), c.replaced ? Archive("rn3_hb1.lzh") : "earlier");
    // A kept file is not even requested; a replaced one is.
    EXPECT_EQ(standin_->Requests().isEmpty(), !c.replaced);
  }
}

TEST_F(DownloadRunTest, AFailedOrDroppedTransferLeavesThePreviousFileOrNone) {
  Start(pelmora::kFlatRate, {Flat("rn3_hb1.lzh"), Flat("rn3_hb2.lzh"), Flat("rn3_hb3.lzh")});
  WriteFile("hb", "rn3_hb2.lzh", "earlier");
  // rn3_hb1 is answered with 404 under this behaviour.
  standin_->SetBehaviour("/data/rn3/a/rn3_hb1.lzh", {.failTimes = -1, .failStatus = 404});
  standin::Behaviour drop;
  // rn3_hb2's connection drops after half its archive's bytes.
  drop.delivery.dropAfter = Archive("rn3_hb2.lzh").size() / 2;
  standin_->SetBehaviour("/data/rn3/a/rn3_hb2.lzh", drop);
  Tick({0, 1, 2});
  Download();
  // Two failures and one success: the drop leaves "earlier" in place, and the 404 leaves no
  // rn3_hb1 file at all.
  EXPECT_EQ(Icons(), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(StoredFiles(), (QStringList{"hb/rn3_hb2.lzh", "hb/rn3_hb3.lzh"}));
  EXPECT_EQ(FileBytes("hb", "rn3_hb2.lzh"), "earlier");
  ExpectIdleAfterTheRun();
}

// A data file is held to its limit: an archive of exactly that many bytes
// is saved; one byte more fails its row, keeps the previous file and is
// written to the error log as too large.
TEST_F(DownloadRunTest, ADataFileLongerThanItsLimitFailsAndIsLogged) {
  // 1 MiB, i.e. 1048576 bytes.
  constexpr qint64 kLimit = qint64(1) << 20;  // the program's own is far larger
  Start(pelmora::kFlatRate, {Flat("rn3_hb1.lzh"), Flat("rn3_hb2.lzh")});
  f_.form->session.requestBounds.maxDataFileBytes = kLimit;
  f_.form->session.settings.gOverwrite = true;
  WriteFile("hb", "rn3_hb2.lzh", "earlier");
  // Pads each default archive with generated bytes to exactly kLimit for rn3_hb1 and kLimit + 1
  // for rn3_hb2. A 200-byte default archive would get 1048376 and 1048377 bytes added.
  standin_->SetArchiveMaker([](const QByteArray& name) {
    const QByteArray archive = standin::content::DefaultArchive(name);
    const qint64 size = name == "rn3_hb1.lzh" ? kLimit : kLimit + 1;
    return archive + standin::content::GeneratedBytes(0, size - archive.size());
  });
  Tick({0, 1});
  Download();
  EXPECT_EQ(Icons(), (std::vector<int>{0, 1}));
  EXPECT_EQ(FileBytes("hb", "rn3_hb1.lzh"), Archive("rn3_hb1.lzh"));
  EXPECT_EQ(FileBytes("hb", "rn3_hb2.lzh"), "earlier");
  EXPECT_EQ(StoredFiles(), (QStringList{"hb/rn3_hb1.lzh", "hb/rn3_hb2.lzh"}));
  const QByteArray log = ErrorLog();
  EXPECT_TRUE(log.contains(
      "Place=" + pelmora::ToCp932(pelmora::TooLargeLogPlace(QStringLiteral("rn3_hb2.lzh")))))
      << log.toStdString();
  // The file that fit is not logged.
  EXPECT_FALSE(log.contains("rn3_hb1.lzh"));
  ExpectIdleAfterTheRun();
}

// A data file that trickles without end fails its row at the first window
// it falls short of the lowest speed in, and keeps no part.
TEST_F(DownloadRunTest, ADataFileThatTricklesFailsAtTheLowestSpeed) {
  Start(pelmora::kFlatRate, {Flat("rn3_hb1.lzh")});
  // At least 1000 bytes in every 300 ms window, which the trickling answer falls short of.
  f_.form->session.requestBounds.archive = {.minBytesPerWindow = 1000, .windowMs = 300};
  standin_->SetBehaviour("/data/rn3/a/rn3_hb1.lzh", ruv_test::Trickle());
  Tick({0});
  Download();
  EXPECT_EQ(page_->FWinInetHttpClient->LastResponse().error, http::HttpError::kTimeout);
  EXPECT_EQ(Icons(), std::vector<int>{1});
  EXPECT_TRUE(StoredFiles().isEmpty());
  ExpectIdleAfterTheRun();
}

TEST_F(DownloadRunTest, APageAnsweredWithOkNeverReplacesAnArchive) {
  Start(pelmora::kFlatRate, {Flat("rn3_hb1.lzh"), Flat("rn3_hb2.lzh")});
  f_.form->session.settings.gOverwrite = true;
  WriteFile("hb", "rn3_hb1.lzh", Archive("rn3_hb1.lzh"));
  // A 200 answer whose body is an HTML page, and another with an empty body.
  standin_->SetFile("/data/rn3/a/rn3_hb1.lzh", "<html><body>Service busy</body></html>");
  standin_->SetFile("/data/rn3/a/rn3_hb2.lzh", "");
  Tick({0, 1});
  Download();
  // The request did reach the service, so the failure comes from the answer's content.
  EXPECT_EQ(standin_->RequestsTo("/data/rn3/a/rn3_hb1.lzh").last().path, "/data/rn3/a/rn3_hb1.lzh");
  EXPECT_EQ(Icons(), (std::vector<int>{1, 1}));
  EXPECT_EQ(FileBytes("hb", "rn3_hb1.lzh"), Archive("rn3_hb1.lzh"));
  EXPECT_EQ(StoredFiles(), (QStringList{"hb/rn3_hb1.lzh"}));
  ExpectIdleAfterTheRun();
}

TEST_F(DownloadRunTest, AResponseWithoutLengthShowsActivity) {
  Start(pelmora::kFlatRate, {Flat("rn3_hb1.lzh")});
  standin::Behaviour unframed;
  // Chunked framing sends no Content-Length, so the total size is unknown.
  unframed.delivery.framing = standin::Delivery::Framing::kChunked;
  standin_->SetBehaviour("/data/rn3/a/rn3_hb1.lzh", unframed);
  int busy_maximum = -1;
  QObject::connect(page_->FWinInetHttpClient, &http::HttpClient::Progress, page_,
                   [&] { busy_maximum = f_.form->bar1->maximum(); });
  Tick({0});
  Download();
  // A maximum of 0 puts the bar into Qt's busy indicator.
  EXPECT_EQ(busy_maximum, 0);
  EXPECT_EQ(Icons(), std::vector<int>{0});
  ExpectIdleAfterTheRun();
}

TEST_F(DownloadRunTest, AMissingFolderIsToldPerEntryAndKeepsItsTicks) {
  RuvList list = {Flat("rn3_dkis.lzh", "dkis"), Flat("rn3_hb1.lzh"), Flat("rn3_ekyu.lzh", "dkis")};
  // A regular file, so no folder can be made beneath it.
  QFile blocker(f_.temp.filePath("blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  for (int row : {0, 2}) {
    // The kind text appears in the message, which is why both rows share it.
    list[row].Kind = QStringLiteral("騎手");
    list[row].Folder = blocker.fileName() + "/dkis";
  }
  Start(pelmora::kFlatRate, list);
  Tick({0, 1, 2});
  Download();
  const QString message = QStringLiteral("騎手データの保存先フォルダがありません。");
  // One message per entry, not one per folder.
  EXPECT_EQ(Messages(), (QStringList{message, message}));
  for (const auto& asked : f_.dialogs.asked) EXPECT_EQ(asked.kind, MessageKind::kError);
  EXPECT_EQ(Icons(), (std::vector<int>{kNoIcon, 0, kNoIcon}));
  EXPECT_EQ(Ticks(), (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(page_->btnDownload->isEnabled());  // ticks remain
  ExpectIdleAfterTheRun();
}

TEST_F(DownloadRunTest, ATargetThatCannotBeCreatedStopsTheRun) {
  Start(pelmora::kFlatRate, {Flat("rn3_hb1.lzh"), Flat("rn3_hb2.lzh")});
  // A folder with the target file's name, so the file cannot be created there.
  ASSERT_TRUE(QDir().mkpath(Folder("hb") + "/rn3_hb1.lzh"));  // a folder in the way
  Tick({0, 1});
  Download();
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].contains("rn3_hb1.lzh")) << Messages()[0].toStdString();
  EXPECT_EQ(Icons(), (std::vector<int>{kNoIcon, kNoIcon}));
  EXPECT_EQ(Ticks(), (std::vector<bool>{true, true}));
  // The run stopped before any request went out.
  EXPECT_TRUE(standin_->Requests().isEmpty());
  ExpectIdleAfterTheRun();
}

TEST_F(DownloadRunTest, AbortMidFileEndsTheRunBeforeThePageChanges) {
  Start(pelmora::kFlatRate, {Flat("rn3_hb1.lzh"), Flat("rn3_hb2.lzh"), Flat("rn3_hb3.lzh")});
  WriteFile("hb", "rn3_hb2.lzh", "earlier");
  // The file stops after 64 bytes until the test lets it go, which it never does.
  standin_->Hold("/data/rn3/a/rn3_hb2.lzh", 64);
  int page_at_abort = -1;
  QObject::connect(page_->FWinInetHttpClient, &http::HttpClient::Progress, page_,
                   [&](qint64 received) {
                     if (received < 64 || page_at_abort >= 0 || !page_->FBusy) return;
                     if (standin_->RequestsTo("/data/rn3/a/rn3_hb2.lzh").isEmpty()) return;
                     f_.form->btnAbortClick();
                     page_at_abort = f_.form->pages().VisiblePage();
                   });
  Tick({0, 1, 2});
  Download();
  EXPECT_EQ(page_at_abort, pelmora::kDownloadPage);
  // rn3_hb1 was stored, rn3_hb2 failed keeping "earlier", and rn3_hb3 was never asked for and
  // keeps its tick.
  EXPECT_EQ(Icons(), (std::vector<int>{0, 1, kNoIcon}));
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(FileBytes("hb", "rn3_hb2.lzh"), "earlier");
  EXPECT_EQ(StoredFiles(), (QStringList{"hb/rn3_hb1.lzh", "hb/rn3_hb2.lzh"}));
  EXPECT_TRUE(standin_->RequestsTo("/data/rn3/a/rn3_hb3.lzh").isEmpty());
  ExpectIdleAfterTheRun();
  // The run over, Abort goes on to the start page.
  EXPECT_EQ(f_.form->pages().VisiblePage(), pelmora::kStartPage);
  EXPECT_EQ(f_.form->GetCommandState(), pelmora::CommandState::kIdle);
}

// Closing the window or quitting the program while a file arrives ends its
// transfer at once, long before any timeout: the file's row fails and keeps
// no part of it, the later rows keep their ticks, and the settings are
// written as a close at rest writes them.
class DownloadRunEnd : public DownloadRunTest,
                       public ::testing::WithParamInterface<pelmora_test::EndCase> {};

TEST_P(DownloadRunEnd, EndsTheFileAtOnceAndKeepsNoPart) {
  const pelmora_test::EndCase& c = GetParam();
  const bool payPerUse = c.plan == pelmora::kPayPerUse;
  Start(c.plan, payPerUse ? RuvList{PayPerUse("hb1.lzh", 500), PayPerUse("hb2.lzh", 300)}
                          : RuvList{Flat("rn3_hb1.lzh"), Flat("rn3_hb2.lzh")});
  const QString first = payPerUse ? "hb1.lzh" : "rn3_hb1.lzh";
  WriteFile("hb", first, "earlier");
  f_.form->session.settings.gOverwrite = true;
  // Three times the hang limit, so passing shows the end cut the transfer rather than the timeout.
  page_->FWinInetHttpClient->SetTimeout(pelmora_test::kHangLimitMs * 3);
  // The archive stops after 64 bytes until the test lets it go, which it
  // never does.
  const QByteArray path =
      payPerUse ? QByteArray(standin::kPurchaseCgiPath) : "/data/rn3/a/" + first.toLatin1();
  standin_->Hold(path, 64);
  // Shown, so a close has a visible window to close.
  f_.form->show();
  {
    // The ApplicationQuit lives only in this block; the checks inside run before it ends.
    pelmora_test::ApplicationQuit quit;
    QObject::connect(page_->FWinInetHttpClient, &http::HttpClient::Progress, page_,
                     [&](qint64 received) {
                       if (received < 64 || standin_->RequestsTo(path).isEmpty()) return;
                       // May run at every later Progress; EndNow only closes or quits.
                       pelmora_test::EndNow(c, *f_.form, quit);
                     });
    Tick({0, 1});
    Download();
    EXPECT_EQ(page_->FWinInetHttpClient->LastResponse().error, http::HttpError::kAborted);
    EXPECT_EQ(Icons(), (std::vector<int>{1, kNoIcon}));
    EXPECT_EQ(Ticks(), (std::vector<bool>{false, true}));
    EXPECT_EQ(FileBytes("hb", first), "earlier");
    EXPECT_EQ(StoredFiles(), QStringList{"hb/" + first});
  }
  if (c.by == pelmora_test::End::kClose) {
    // A close takes effect after the run, so the test waits for the window to be hidden.
    EXPECT_TRUE(pelmora_test::WaitUntil([this] { return !f_.form->isVisible(); }));
  }
  // The settings were written exactly once.
  EXPECT_EQ(f_.store.flushes, 1);
  standin_->Release(path);
}

INSTANTIATE_TEST_SUITE_P(Ends, DownloadRunEnd, pelmora_test::EveryEnd(),
                         pelmora_test::EndCaseName);

TEST_F(DownloadRunTest, PayPerUseAsksForTheTotalAndCancelChangesNothing) {
  Start(pelmora::kPayPerUse,
        {PayPerUse("hb1.lzh", 500), PayPerUse("hb2.lzh", 300), PayPerUse("hb3.lzh", 200)});
  Tick({0, 2});
  page_->lblKakinzumi->setVisible(true);
  // The price question will be answered with Cancel.
  f_.dialogs.answers.push_back(MessageResult::kCancel);
  Download();
  ASSERT_EQ(f_.dialogs.asked.size(), 1u);
  EXPECT_EQ(f_.dialogs.asked[0].kind, MessageKind::kInformation);
  EXPECT_EQ(f_.dialogs.asked[0].buttons, pelmora::MessageButtons::kOkCancel);
  // The total is 500 + 200 = 700 for the ticked rows 0 and 2.
  EXPECT_EQ(f_.dialogs.asked[0].text, QStringLiteral("購入合計金額は【700円(+消費税)】です。\r\n"
                                                     "ダウンロードを開始してもよろしいですか？"));
  EXPECT_TRUE(page_->btnDownload->isEnabled());
  EXPECT_FALSE(page_->lblKakinzumi->isHidden());
  EXPECT_NE(page_->lblSetsumei->text(), kDoneText);
  EXPECT_EQ(Ticks(), (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(standin_->Requests().isEmpty());
}

TEST_F(DownloadRunTest, PayPerUseBuysOnceAndMarksFilesBoughtEarlier) {
  Start(pelmora::kPayPerUse, {PayPerUse("hb1.lzh", 500), PayPerUse("hb2.lzh", 300)});
  // Marked as bought for "member01", Start's default user.
  standin_->MarkBought("member01", "hb2.lzh");
  Tick({0, 1});
  Download();
  // hb1 was bought and stored, hb2 was marked as bought earlier; both files are stored.
  EXPECT_EQ(Icons(), (std::vector<int>{0, 3}));
  EXPECT_FALSE(page_->lblKakinzumi->isHidden());
  EXPECT_EQ(FileBytes("hb", "hb1.lzh"), Archive("hb1.lzh"));
  EXPECT_EQ(FileBytes("hb", "hb2.lzh"), Archive("hb2.lzh"));
  // Only the purchase not made earlier is charged.
  EXPECT_EQ(standin_->Charges(), QList<QByteArray>{"hb1.lzh"});
  ExpectIdleAfterTheRun();

  // For people to look at: the icons and the "済" note after a run.
  QDir().mkpath(RUV_ARTIFACT_DIR);
  f_.form->show();
  // Writes a screenshot of the window for people to look at.
  EXPECT_TRUE(f_.form->grab().save(QStringLiteral(RUV_ARTIFACT_DIR "/pelmora_download_run.png")));

  // Again: both come back as bought, nothing more is charged.
  Tick({0, 1});
  f_.dialogs.asked.clear();
  Download();
  // Both rows come back as bought earlier, and the charge count stays at one.
  EXPECT_EQ(Icons(), (std::vector<int>{3, 3}));
  EXPECT_EQ(standin_->Charges().size(), 1);
}

TEST_F(DownloadRunTest, AFailedPurchaseIsLoggedAndLeavesNoArchive) {
  Start(pelmora::kPayPerUse, {PayPerUse("hb1.lzh", 500), PayPerUse("hb2.lzh", 300)});
  // The purchase is answered with a page instead of an archive.
  standin_->SetPurchasePages({.pageForArchive = true});
  Tick({0});
  Download();
  EXPECT_EQ(Icons(), (std::vector<int>{1, kNoIcon}));
  EXPECT_TRUE(page_->lblKakinzumi->isHidden());
  EXPECT_TRUE(StoredFiles().isEmpty());
  EXPECT_TRUE(standin_->Charges().isEmpty());
  QFile log(f_.form->session.workFolder + "error_log.txt");
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QByteArray text = log.readAll();
  EXPECT_TRUE(text.contains("Place=" + pelmora::ToCp932(QStringLiteral("購入確認"))));
  // The 200 status is logged alongside the purchase place.
  EXPECT_TRUE(text.contains("StatusCode=200"));
}

TEST_F(DownloadRunTest, CheckAllAndNoneDriveTheDownloadButtonButNotDuringARun) {
  Start(pelmora::kFlatRate, {Flat("rn3_hb1.lzh"), Flat("rn3_hb2.lzh")});
  page_->btnCheckAll->click();
  EXPECT_EQ(Ticks(), (std::vector<bool>{true, true}));
  EXPECT_TRUE(page_->btnDownload->isEnabled());
  // A ticked row's cells take kTickedRowColour; unticking clears it to NoBrush.
  EXPECT_EQ(page_->grid1->item(1, pelmora::kKindColumn)->background().color(),
            pelmora::kTickedRowColour);
  page_->btnUnCheckAll->click();
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, false}));
  EXPECT_FALSE(page_->btnDownload->isEnabled());
  EXPECT_EQ(page_->grid1->item(1, pelmora::kKindColumn)->background().style(), Qt::NoBrush);

  pelmora::SetRowTicked(*page_->grid1, 1, true);  // as a click on the box does
  EXPECT_TRUE(page_->btnDownload->isEnabled());
  pelmora::SetRowTicked(*page_->grid1, 1, false);
  EXPECT_FALSE(page_->btnDownload->isEnabled());

  // During a run "check all" ticks but starts nothing, and a second run
  // cannot start inside the first.
  bool enabled_during_run = true;
  // During the run: tick all, note whether download was enabled, then try to start a second run
  // inside the first.
  QObject::connect(page_->FWinInetHttpClient, &http::HttpClient::Progress, page_, [&] {
    if (!page_->FBusy) return;
    page_->btnCheckAll->click();
    enabled_during_run = page_->btnDownload->isEnabled();
    page_->btnDownloadClick();
  });
  Tick({0});
  Download();
  EXPECT_FALSE(enabled_during_run);
  // Only rn3_hb1 was requested: the nested start did nothing, and rn3_hb2, ticked mid-run, was not
  // added to it.
  EXPECT_EQ(RequestedPaths(), QSet<QByteArray>{"/data/rn3/a/rn3_hb1.lzh"});
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, true}));
  // rn3_hb2's tick from the run survives, so download is enabled again.
  EXPECT_TRUE(page_->btnDownload->isEnabled());
}

TEST(ResultIconsTest, FourDistinctPictures) {
  // Every picture is 16 by 16, and each pair of different icons differs as an image.
  for (int a = 0; a < pelmora::kResultIconCount; ++a) {
    EXPECT_EQ(pelmora::ResultIconPicture(a).size(), QSize(16, 16));
    for (int b = a + 1; b < pelmora::kResultIconCount; ++b)
      EXPECT_NE(pelmora::ResultIconPicture(a).toImage(), pelmora::ResultIconPicture(b).toImage());
  }
}

TEST_F(DownloadRunTest, TheWheelOverTheNoticeScrollsByLineSteps) {
  Start(pelmora::kFlatRate, {});
  QByteArray notice;
  for (int line = 0; line < 200; ++line) notice += "line " + QByteArray::number(line) + "<br>";
  f_.form->show();
  // Always on, so the bar has a range even before it would be needed.
  page_->htmlbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  page_->htmlbox->setHtml(notice);
  QScrollBar* bar = page_->htmlbox->verticalScrollBar();
  // Enough range that one step cannot reach the end and hide the expected value.
  ASSERT_GT(bar->maximum(), 100);
  const QPointF at(10, 10);
  // An angle delta of -120 is one wheel notch downwards.
  QWheelEvent down(at, page_->htmlbox->viewport()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(page_->htmlbox->viewport(), &down);
  // One notch moves the bar by singleStep times the line count WheelLineSteps derives from the
  // system's wheel setting.
  EXPECT_EQ(bar->value(),
            bar->singleStep() * pelmora::WheelLineSteps(QApplication::wheelScrollLines()));
}

}  // namespace
