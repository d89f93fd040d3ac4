// Pelmora from the start page to archives on disk, against the stand-in: sign
// in, list, tick all, download (flat rate) or buy (pay per use, as a member
// and as a guest), then open a downloaded archive with the viewer's loader.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <array>
#include <set>
#include <string>

#include "downloader/app/sign_in.h"
#include "downloader/pages/download_frame.h"
#include "downloader/pages/download_grid.h"
#include "downloader/pages/download_run.h"
#include "downloader/pages/start_frame.h"
#include "main_form_fixture.h"
#include "standin_service_config.h"
#include "tools/samples/sample_archive.h"
#include "tools/standin/pelmora/pelmora_service_settings.h"
#include "tools/standin/standin.h"
#include "viewer/engine/archive/data_archive.h"
#include "viewer/engine/archive/format_profile.h"

namespace {

using pelmora::TfraDownload;
using pelmora::TfrmRuvNavi;

// One seed for both sides: SetUp builds every served archive from it, and the check after loading
// rebuilds the expected members from the same preset and seed, so the two compare byte for byte.
constexpr uint64_t kSeed = 7;

// One journey through the window: the plan setting, the account, the price question expected
// before the download, and the number of files listed and then stored.
struct Journey {
  const char* name;
  // Stored as the "frmOption" "gJuryo" setting, and compared with pelmora::kPayPerUse to choose
  // how the start page selects files.
  int plan;
  QString user;
  QString password;
  QString priceQuestion;  // empty on the flat rate
  int files;              // offered, and then stored
};
// Lets gtest name a parameter in failure messages by its name alone.
void PrintTo(const Journey& c, std::ostream* os) { *os << c.name; }

class PelmoraEndToEndTest : public ::testing::TestWithParam<Journey> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(standin_.ok()) << standin_.error().toStdString();
    // The maker ignores which file was asked for, so every file served holds the same sample
    // archive, and whichever file sorts first can be checked against the sample members.
    standin_->SetArchiveMaker([](const QByteArray&) {
      const std::string bytes = samples::BuildSampleArchive(samples::Preset::kMinimal, kSeed);
      return QByteArray(bytes.data(), qsizetype(bytes.size()));
    });
  }

  // The window as the program starts it, pointed at the stand-in.
  TfrmRuvNavi& Start(const Journey& journey) {
    // The settings go into the store before the window is created, and the account goes into the
    // session after.
    pelmora_test::StoreStandInService(f_.store, standin_.service());
    f_.store.Set("frmOption", "gJuryo", QString::number(journey.plan));
    f_.store.Set("frmOption", "gCourse", "2");
    TfrmRuvNavi& form = f_.Created();
    form.session.settings.gUserName = journey.user;
    form.session.settings.gPass = journey.password;
    auto& page = static_cast<TfraDownload&>(form.downloadPage());
    // No wait between retries.
    page.retryDelayMs = 0;
    for (http::HttpClient* client : {form.httpCredit, page.FWinInetHttpClient}) {
      client->SetCaCertificates({standin_->Authority()});
      client->SetTimeout(5000);
    }
    pelmora::InstallSignIn(form);
    return form;
  }

  standin::StandIn standin_;
  pelmora_test::MainFormFixture f_;
};

TEST_P(PelmoraEndToEndTest, FromTheStartPageToAnArchiveTheViewerOpens) {
  const Journey& journey = GetParam();
  TfrmRuvNavi& form = Start(journey);
  form.show();
  // Pay per use picks two kinds (2 files in the journeys below); the flat rate takes everything
  // the course offers (3 files).
  if (journey.plan == pelmora::kPayPerUse) {
    // Jockeys and stables, by kind.
    form.fraStart1->radSelect->click();
    pelmora::SetDown(form.fraStart1->chk[pelmora::kDkis], true);
    pelmora::SetDown(form.fraStart1->chk[pelmora::kEkyu], true);
  } else {
    form.fraStart1->radAll->click();  // the course's newest files
  }

  form.btnConnect->click();
  // The checks straight after the click expect sign-in and listing to be over by the time it
  // returns.
  ASSERT_EQ(form.pages().VisiblePage(), pelmora::kDownloadPage);
  auto& page = static_cast<TfraDownload&>(form.downloadPage());
  ASSERT_EQ(page.FList.size(), journey.files);
  QStringList offered;
  for (const pelmora::TRuv& entry : page.FList) offered << entry.FileName;

  // Cleared so only the dialogs raised by the download itself are compared.
  f_.dialogs.asked.clear();
  page.btnCheckAll->click();
  page.btnDownload->click();

  QStringList questions;
  for (const auto& asked : f_.dialogs.asked) questions << asked.text;
  // Pay per use asks exactly one price question, for example 400 yen for the member's two files
  // and 600 for the guest's; the flat rate asks none.
  EXPECT_EQ(questions,
            journey.priceQuestion.isEmpty() ? QStringList() : QStringList{journey.priceQuestion});
  // A result icon of 0 is expected for every row of the grid.
  for (int row = 0; row < page.grid1->rowCount(); ++row)
    EXPECT_EQ(pelmora::RowResultIcon(*page.grid1, row), 0) << row;
  const QDir folder(form.session.settings.gDir[pelmora::kHb]);
  QStringList stored = folder.entryList(QDir::Files);
  // Both lists are sorted because the folder's order and the list's order need not match.
  stored.sort();
  offered.sort();
  EXPECT_EQ(stored, offered);
  if (journey.plan == pelmora::kPayPerUse) {
    // One charge for each file bought.
    EXPECT_EQ(standin_->Charges().size(), journey.files);
  }

  // The viewer opens what the downloader stored.
  ASSERT_FALSE(stored.isEmpty());
  std::array<ruv::ArchiveEntry, ruv::MAX_ARCHIVE_ENTRIES> entries;
  const std::string path = folder.filePath(stored.first()).toStdString();
  // The loader fills `entries` and returns how many it read, which must equal the number of sample
  // members.
  const int count = ruv::LoadDataArchive(ruv::Rn3Profile(), path, entries);
  const std::vector<samples::MemberFile> members =
      samples::BuildSampleMembers(samples::Preset::kMinimal, kSeed);
  ASSERT_EQ(count, int(members.size()));
  // Every member comes back byte for byte.
  std::multiset<std::string> loaded;
  std::multiset<std::string> sent;
  for (int i = 0; i < count; ++i) {
    EXPECT_NE(entries[i].type, 0) << i;
    loaded.insert(std::string(entries[i].data.bytes(), entries[i].data.count()));
  }
  for (const samples::MemberFile& member : members) sent.insert(member.bytes);
  EXPECT_TRUE(loaded == sent);
}

// The purchase question, with %1 filled in with the total price.
const QString kQuestion = QStringLiteral(
    "購入合計金額は【%1円(+消費税)】です。\r\nダウンロードを開始してもよろしいですか？");

// Each instance is named after its journey, for example
// Plans/PelmoraEndToEndTest.FromTheStartPageToAnArchiveTheViewerOpens/PayPerUseGuest.
INSTANTIATE_TEST_SUITE_P(
    Plans, PelmoraEndToEndTest,
    ::testing::Values(Journey{"FlatRateCourseC", pelmora::kFlatRate, "member01", "pass01", {}, 3},
                      Journey{"PayPerUseMember", pelmora::kPayPerUse, "member01", "pass01",
                              kQuestion.arg(400), 2},
                      Journey{"PayPerUseGuest", pelmora::kPayPerUse, "guest01", "pass02",
                              kQuestion.arg(600), 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The settings a demo gets from ruv_standin --pelmora-settings: with them
// alone Pelmora signs in over HTTPS to the stand-in, lists and downloads; the
// authority's file is what lets it trust the stand-in's certificate.
struct DemoCase {
  const char* name;
  // Whether the authority's file path is stored with the service settings or an empty string is
  // stored in its place.
  bool trustTheAuthority;
};

void PrintTo(const DemoCase& c, std::ostream* out) { *out << c.name; }

class StandInSettingsTest : public ::testing::TestWithParam<DemoCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(standin_.ok()) << standin_.error().toStdString(); }

  standin::StandIn standin_;
  pelmora_test::MainFormFixture f_;
};

TEST_P(StandInSettingsTest, PointPelmoraAtTheStandIn) {
  // The authority's certificate is written as PEM into the fixture's temporary folder.
  const QString authority = f_.temp.filePath("standin-ca.pem");
  QFile pem(authority);
  ASSERT_TRUE(pem.open(QIODevice::WriteOnly));
  pem.write(standin_->Authority().toPem());
  pem.close();
  standin::StorePelmoraService(f_.store, standin_.service(),
                               GetParam().trustTheAuthority ? authority : QString());
  f_.StoreFlatRate(2);
  TfrmRuvNavi& form = f_.Created();
  form.session.settings.gUserName = "member01";
  form.session.settings.gPass = "pass01";
  auto& page = static_cast<TfraDownload&>(form.downloadPage());
  for (http::HttpClient* client : {form.httpCredit, page.FWinInetHttpClient})
    client->SetTimeout(5000);
  pelmora::InstallSignIn(form);
  form.fraStart1->radAll->click();

  form.btnConnect->click();
  if (!GetParam().trustTheAuthority) {
    EXPECT_EQ(form.pages().VisiblePage(), pelmora::kStartPage);
    EXPECT_EQ(f_.dialogs.asked.size(), 1u);
    EXPECT_TRUE(standin_->Requests().isEmpty());  // no TLS handshake went through
    return;
  }
  ASSERT_EQ(form.pages().VisiblePage(), pelmora::kDownloadPage);
  // The flat rate lists the same three files here as in the FlatRateCourseC journey.
  ASSERT_EQ(page.FList.size(), 3);
  page.btnCheckAll->click();
  page.btnDownload->click();
  EXPECT_EQ(QDir(form.session.settings.gDir[pelmora::kHb]).entryList(QDir::Files).size(), 3);
  // The flat rate downloads without asking anything.
  EXPECT_TRUE(f_.dialogs.asked.empty());
}

// Two cases, with and without the stored authority.
INSTANTIATE_TEST_SUITE_P(Trust, StandInSettingsTest,
                         ::testing::Values(DemoCase{"WithTheAuthority", true},
                                           DemoCase{"WithoutTheAuthority", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
