// PurchaseAndDownload against the stand-in gateway: a purchase, a file bought
// earlier, the default form lines, every failing step of the dialogue with its
// error-log place, aborts and dropped connections; the target is whole or
// untouched, and each file is charged once.
#include "downloader/net/purchase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "downloader/net/answer_limits.h"
#include "downloader/platform/qt_cp932.h"
#include "tests/downloader/standin_fixture.h"
#include "tools/standin/standin_content.h"

namespace {

using pelmora::FetchResult;

// One call of writeErrorLog as recorded by the fixture: the place string it was given and the
// status of the response it was given. Defaulted equality lets a whole log be checked with a
// single EXPECT_EQ against an expected vector.
struct LogEntry {
  QString place;
  int status;
  bool operator==(const LogEntry&) const = default;
};

// Lets gtest print a LogEntry that fails a comparison as "place status" instead of raw bytes.
void PrintTo(const LogEntry& entry, std::ostream* out) {
  *out << entry.place.toStdString() << " " << entry.status;
}

// 2^20 = 1048576 bytes, given to each setup as maxDataFileBytes;
// TheArchiveIsHeldToTheDataFileLimit serves archives of exactly this size and one byte more.
constexpr qint64 kDataFileLimit = qint64(1) << 20;

class PurchaseAndDownloadTest : public ruv_test::StandInTest {
 protected:
  // The same name serves as the file the gateway sells, the key for its charges and bought marks,
  // and the target's name in the test folder.
  const QByteArray kFile = "dkis.lzh";
  const QByteArray kFilePath = "/ppu/member/kisyu/dkis.lzh";
  // Written to the target before a failing purchase, so a test can tell that the file was left
  // untouched rather than replaced or removed.
  const QByteArray kPreviousFile = "the previous archive";

  void SetUp() override {
    StandInTest::SetUp();
    client_ = NewClient();
  }

  // Defaults to an account the gateway accepts, as the first test's successful purchase shows. The
  // sign-in form sends two fixed lines followed by the id and password lines, in that order.
  pelmora::PurchaseSetup PurchaseFor(const QByteArray& id = "member01",
                                     const QByteArray& password = "pass01") {
    pelmora::PurchaseSetup setup;
    setup.signInForm = {"CRSYLW=0", "CRSPNK=NULL", "CRSRED=" + id, "CRSBLU=" + password};
    setup.purchaseCgiUrl =
        pelmora::PurchaseCgiUrl(QStringLiteral("127.0.0.1:%1").arg(standin_->HttpsPort()));
    setup.credentialHosts = {"127.0.0.1:" + QByteArray::number(standin_->HttpsPort())};
    // Error-log writes are captured in log_ rather than written anywhere, keeping only the place
    // and the status.
    setup.writeErrorLog = [this](const QString& place, const http::HttpResponse& response) {
      log_.push_back({place, response.status});
    };
    // While stop_ is empty this always answers false, so a stop is only seen in tests that set
    // stop_.
    setup.stopRequested = [this] { return stop_ && stop_(); };
    // Far below the program's own limit, so that a body past it comes quickly.
    setup.maxDataFileBytes = kDataFileLimit;
    return setup;
  }

  // A new Purchase is made for each call, always buying kFilePath into Target(), so a second Buy
  // in one test is a fresh purchase on the same client.
  FetchResult Buy(const pelmora::PurchaseSetup& setup) {
    pelmora::Purchase purchase(*client_, setup);
    return purchase.PurchaseAndDownload(standin_->HttpsUrl(kFilePath), Target());
  }
  FetchResult Buy() { return Buy(PurchaseFor()); }

  QString Target() const { return Path(QString::fromLatin1(kFile)); }
  QByteArray TargetBytes() const {
    QFile file(Target());
    // A missing or unreadable target reads as "(none)", which never equals any expected content,
    // so a vanished file fails the comparison instead of matching empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
  }
  void WritePreviousFile() {
    QFile file(Target());
    // An ASSERT failure here only returns from this helper; the calling test goes on unless it
    // checks for fatal failures.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kPreviousFile);
  }
  // Nothing but the target is left in the folder (no temporary part).
  QStringList FolderFiles() const { return QDir(dir_.path()).entryList(QDir::Files); }
  // value(index) gives an empty form when fewer posts were recorded, so a post that never went out
  // shows up as an empty list instead of an out-of-range access.
  QList<QByteArray> CgiForms(int index) const {
    return standin_->RequestsTo(standin::kPurchaseCgiPath).value(index).form;
  }

  std::unique_ptr<http::HttpClient> client_;
  std::vector<LogEntry> log_;
  // Empty by default; tests that need a stop set it to decide, from what the gateway has received
  // so far, when the purchase sees one.
  std::function<bool()> stop_;
};

// The whole dialogue on the gateway: the sign-in POST and the page GET to the file's path, then
// two posts to the purchase script, payment and confirmation, four requests in all.
TEST_F(PurchaseAndDownloadTest, SignsInPaysConfirmsAndSavesTheArchive) {
  EXPECT_EQ(Buy(), FetchResult::kDownloaded);
  EXPECT_EQ(TargetBytes(), standin_->ArchiveBytes(kFile));
  EXPECT_EQ(standin_->Charges(), QList<QByteArray>{kFile});
  EXPECT_TRUE(log_.empty());

  const QList<standin::RecordedRequest> requests = standin_->Requests();
  ASSERT_EQ(requests.size(), 4);
  EXPECT_EQ(requests[0].method + " " + requests[0].path, "POST " + kFilePath);
  EXPECT_EQ(requests[0].form,
            (QList<QByteArray>{"CRSYLW=0", "CRSPNK=NULL", "CRSRED=member01", "CRSBLU=pass01"}));
  // The account must travel only over TLS.
  EXPECT_TRUE(requests[0].tls);
  EXPECT_EQ(requests[1].method + " " + requests[1].path, "GET " + kFilePath);
  // The page's own LOCTMP, then the confirmation's four fields in their order.
  const QList<QByteArray> payment = CgiForms(0);
  // The payment post carries the LOCTMP line copied from the page, which differs from the default
  // line, followed by sp1 and type.
  ASSERT_EQ(payment.size(), 3);
  EXPECT_TRUE(payment[0].startsWith("LOCTMP=/cruiser/backup/member/kkn/ruvvisitor/T"));
  EXPECT_NE(payment[0], pelmora::DefaultLoctmpLine());
  EXPECT_EQ(payment.mid(1), (QList<QByteArray>{"sp1=0", "type=1"}));
  // mid(7) drops the seven characters of "LOCTMP=", so the confirmation sends the page's own value
  // again under the lowercase name, as its fourth and last field.
  EXPECT_EQ(CgiForms(1),
            (QList<QByteArray>{"mode=BUY", "type=1", "sp1=0", "loctmp=" + payment[0].mid(7)}));
}

// The target is removed first so that the second run has to fetch the archive again. The script
// count stays at the first purchase's two posts, proving the second run neither pays nor confirms.
TEST_F(PurchaseAndDownloadTest, BoughtEarlierIsFetchedAgainWithoutACharge) {
  EXPECT_EQ(Buy(), FetchResult::kDownloaded);
  ASSERT_TRUE(QFile::remove(Target()));
  EXPECT_EQ(Buy(), FetchResult::kBoughtEarlier);
  EXPECT_EQ(TargetBytes(), standin_->ArchiveBytes(kFile));
  EXPECT_EQ(standin_->Charges().size(), 1);
  EXPECT_EQ(standin_->RequestsTo(standin::kPurchaseCgiPath).size(), 2);  // the first purchase's
}

// The account is marked as having bought the file, and the archive it receives contains the
// payment-page marker text. The result must still be bought-earlier with no script post, so marker
// text inside an archive body is not taken for a payment page.
TEST_F(PurchaseAndDownloadTest, AnArchiveHoldingThePaymentMarkerIsNotBoughtAgain) {
  // A stored (uncompressed) member may hold any text, the marker's included.
  const QByteArray stored = QByteArray("\x40\x00-lh0-", 7) + QByteArray(15, '\0') + "notice.txt" +
                            pelmora::ToCp932(QStringLiteral("決済方法の決定"));
  // Every archive name is answered with the same stored bytes.
  standin_->SetArchiveMaker([stored](const QByteArray&) { return stored; });
  standin_->MarkBought("member01", kFile);
  EXPECT_EQ(Buy(), FetchResult::kBoughtEarlier);
  EXPECT_EQ(TargetBytes(), stored);
  EXPECT_TRUE(standin_->RequestsTo(standin::kPurchaseCgiPath).isEmpty());
  EXPECT_TRUE(standin_->Charges().isEmpty());
}

TEST_F(PurchaseAndDownloadTest, PagesWithoutTemporaryFileFieldsGetTheDefaultLines) {
  standin_->SetPurchasePages({.loctmpOnPaymentPage = false, .loctmpOnConfirmation = false});
  EXPECT_EQ(Buy(), FetchResult::kDownloaded);
  EXPECT_EQ(CgiForms(0).value(0), pelmora::DefaultLoctmpLine());
  EXPECT_EQ(CgiForms(1).value(3), pelmora::DefaultLowerLoctmpLine());
  EXPECT_EQ(pelmora::DefaultLowerLoctmpLine(),
            QByteArray("loctmp=/cruiser/backup/member/kkn/ruvvisitor/PRSbhMWD_tqFaJ.loc"));
  EXPECT_EQ(standin_->Charges().size(), 1);
}

// When the payment post itself answers with the archive, no confirmation is posted: a single
// script request, one charge, and kDownloaded.
TEST_F(PurchaseAndDownloadTest, AnArchiveAnsweredByThePaymentPostIsSavedAsBoughtNow) {
  standin_->SetPurchasePages({.archiveFromPayment = true});
  EXPECT_EQ(Buy(), FetchResult::kDownloaded);
  EXPECT_EQ(TargetBytes(), standin_->ArchiveBytes(kFile));
  EXPECT_EQ(standin_->RequestsTo(standin::kPurchaseCgiPath).size(), 1);
  EXPECT_EQ(standin_->Charges().size(), 1);
}

// A redirect after signing in is followed and is not logged as an error.
TEST_F(PurchaseAndDownloadTest, ASignInAnsweredWithARedirectGoesOn) {
  standin_->SetSignInAnswer(standin::SignInAnswer::kRedirect);
  EXPECT_EQ(Buy(), FetchResult::kDownloaded);
  EXPECT_EQ(TargetBytes(), standin_->ArchiveBytes(kFile));
  EXPECT_TRUE(log_.empty());
}

// Each way the dialogue can fail: no file replaced, nothing charged, and the
// error log written only for its three places and for an answer refused as
// too large, whatever its step.
struct FailingStep {
  // Also used as the generated test name, through the name generator at the end of the
  // instantiation.
  const char* name;
  std::function<void(standin::Service&)> arrange;
  // The exact error-log entries the case must produce; empty for failures that are not logged.
  std::vector<LogEntry> log;
};
// Prints only the case name, since the std::function member has nothing useful to print.
void PrintTo(const FailingStep& c, std::ostream* os) { *os << c.name; }

class FailingStepTest : public PurchaseAndDownloadTest,
                        public ::testing::WithParamInterface<FailingStep> {};

// Lets the first passTimes requests through and fails the next one with status. For example,
// Failing(500, 1) on kPath passes the sign-in POST and fails the page GET.
standin::Behaviour Failing(int status, int passTimes = 0) {
  return {.passTimes = passTimes, .failTimes = 1, .failStatus = status};
}

// Every case checks the same outcome: kFailed, the previous bytes intact, no other file left in
// the folder, no charge, and exactly the expected log.
TEST_P(FailingStepTest, LeavesThePreviousFileAndChargesNothing) {
  WritePreviousFile();
  GetParam().arrange(standin_.service());
  EXPECT_EQ(Buy(), FetchResult::kFailed);
  EXPECT_EQ(TargetBytes(), kPreviousFile);
  // A single file in the folder means no temporary part was left behind by the failed download.
  EXPECT_EQ(FolderFiles(), QStringList{QString::fromLatin1(kFile)});
  EXPECT_TRUE(standin_->Charges().isEmpty());
  EXPECT_EQ(log_, GetParam().log);
}

// The same path as kFilePath, but at namespace scope so that the case lambdas, which sit outside
// the fixture, can use it.
const QByteArray kPath = "/ppu/member/kisyu/dkis.lzh";

// The log place used for any answer refused as too large, derived from the file's name.
QString TooLarge() { return pelmora::TooLargeLogPlace(QStringLiteral("dkis.lzh")); }

INSTANTIATE_TEST_SUITE_P(
    Steps, FailingStepTest,
    ::testing::Values(
        FailingStep{"SignInServerError",
                    [](standin::Service& s) { s.SetBehaviour(kPath, Failing(500)); },
                    {}},
        FailingStep{
            "SignInNotFound", [](standin::Service& s) { s.SetBehaviour(kPath, Failing(404)); }, {}},
        FailingStep{"RedirectWithoutAPage",
                    [](standin::Service& s) {
                      // After a redirected sign-in, the page GET that follows fails with 500,
                      // which is logged at the redirect's place with that status.
                      s.SetSignInAnswer(standin::SignInAnswer::kRedirect);
                      s.SetBehaviour(kPath, Failing(500, 1));
                    },
                    {{QStringLiteral("302リダイレクト"), 500}}},
        FailingStep{"PageNotFound",
                    [](standin::Service& s) { s.SetBehaviour(kPath, Failing(404, 1)); },
                    {}},
        FailingStep{
            "PaymentPostFails",
            [](standin::Service& s) { s.SetBehaviour(standin::kPurchaseCgiPath, Failing(500)); },
            {{QStringLiteral("決済方法の決定"), 500}}},
        FailingStep{"PaymentAnswersAnErrorPage",
                    [](standin::Service& s) {
                      // The page carries a ticket the gateway refuses.
                      s.SetRoute("/ppu/member/kisyu/dkis.lzh", [](const standin::Request& r) {
                        // GET answers a page that has the payment marker but a LOCTMP outside the
                        // usual folder, while POST just signs in; the purchase fails and writes
                        // nothing to the log.
                        standin::Response page;
                        page.body = r.method == "GET"
                                        ? pelmora::ToCp932(QStringLiteral(
                                              "<p>決済方法の決定</p><input name=\"LOCTMP\" "
                                              "value=\"/elsewhere.loc\">"))
                                        : QByteArray("signed in");
                        return page;
                      });
                    },
                    {}},
        FailingStep{
            "ConfirmationPostFails",
            [](standin::Service& s) { s.SetBehaviour(standin::kPurchaseCgiPath, Failing(503, 1)); },
            {{QStringLiteral("購入確認"), 503}}},
        FailingStep{"ConfirmationAnswersAPage",
                    [](standin::Service& s) { s.SetPurchasePages({.pageForArchive = true}); },
                    {{QStringLiteral("購入確認"), 200}}},
        // Answers that never end are refused at their limit, a page's, or an
        // archive's when the answer may be the archive, and logged as too
        // large.
        FailingStep{"SignInPageNeverEnds",
                    [](standin::Service& s) { s.SetBehaviour(kPath, {.endlessBody = true}); },
                    {{TooLarge(), 200}}},
        FailingStep{"PaymentPageNeverEnds",
                    [](standin::Service& s) {
                      // The sign-in answers normally and the page GET never ends, so the page
                      // limit refuses it.
                      s.SetBehaviour(kPath, {.passTimes = 1, .endlessBody = true});
                    },
                    {{TooLarge(), 200}}},
        FailingStep{"ArchiveBoughtEarlierNeverEnds",
                    [](standin::Service& s) {
                      // With the file marked as bought, the page GET answers the archive itself;
                      // endless, it runs into the data-file limit instead of the page limit.
                      s.MarkBought("member01", "dkis.lzh");
                      s.SetBehaviour(kPath, {.passTimes = 1, .endlessBody = true});
                    },
                    {{TooLarge(), 200}}},
        FailingStep{"PaymentAnswerNeverEnds",
                    [](standin::Service& s) {
                      // The first post to the script, the payment, answers a body that never ends.
                      s.SetBehaviour(standin::kPurchaseCgiPath, {.endlessBody = true});
                    },
                    {{TooLarge(), 200}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The payment-method page is held to kMaxPageBytes: one byte more and the
// purchase fails before anything is posted; at the limit it goes on.
TEST_F(PurchaseAndDownloadTest, APaymentPageLongerThanThePageLimitBuysNothing) {
  WritePreviousFile();
  // passTimes = 1 leaves the sign-in alone and pads only the page GET to one byte past the limit,
  // so no script request is made.
  standin_->SetBehaviour(kFilePath, {.passTimes = 1, .fillTo = pelmora::kMaxPageBytes + 1});
  EXPECT_EQ(Buy(), FetchResult::kFailed);
  EXPECT_EQ(TargetBytes(), kPreviousFile);
  EXPECT_TRUE(standin_->RequestsTo(standin::kPurchaseCgiPath).isEmpty());
  EXPECT_TRUE(standin_->Charges().isEmpty());

  // Same target and account on a fresh Purchase; a page of exactly kMaxPageBytes is accepted and
  // the purchase completes with one charge.
  standin_->SetBehaviour(kFilePath, {.passTimes = 1, .fillTo = pelmora::kMaxPageBytes});
  EXPECT_EQ(Buy(), FetchResult::kDownloaded);
  EXPECT_EQ(TargetBytes(), standin_->ArchiveBytes(kFile));
  EXPECT_EQ(standin_->Charges().size(), 1);
}

// The archive a purchase saves is held to its limit, whether it is bought
// now or comes back as bought earlier: an archive of exactly that many bytes
// is saved; one byte more fails like every answer refused as too large,
// logged as such, the previous file kept.
TEST_F(PurchaseAndDownloadTest, TheArchiveIsHeldToTheDataFileLimit) {
  // Each of the four runs signs in as a new account, buyer1 to buyer4, so the bought-now runs
  // start unbought and the bought-earlier runs are marked only for their own account.
  int subscriber = 0;
  for (const bool boughtEarlier : {false, true}) {
    for (const qint64 extra : {0, 1}) {
      SCOPED_TRACE(std::string(boughtEarlier ? "bought earlier" : "bought now") + ", " +
                   std::to_string(extra) + " over");
      WritePreviousFile();
      log_.clear();
      const QByteArray id = "buyer" + QByteArray::number(++subscriber);
      standin_->AddAccount(id, "secret", true);
      if (boughtEarlier) standin_->MarkBought(id, kFile);
      // The default archive is padded with generated bytes up to kDataFileLimit + extra. If the
      // default archive were 200 bytes, extra 1 would add 1048377 bytes, giving 1048577.
      standin_->SetArchiveMaker([extra](const QByteArray& name) {
        const QByteArray archive = standin::content::DefaultArchive(name);
        return archive +
               standin::content::GeneratedBytes(0, kDataFileLimit + extra - archive.size());
      });
      const QByteArray served = standin_->ArchiveBytes(kFile);
      // Guards the size arithmetic, so the limit checks below test exactly 0 or 1 byte over.
      ASSERT_EQ(served.size(), kDataFileLimit + extra);
      const FetchResult result = Buy(PurchaseFor(id, "secret"));
      if (extra == 0) {
        EXPECT_EQ(result, boughtEarlier ? FetchResult::kBoughtEarlier : FetchResult::kDownloaded);
        EXPECT_EQ(TargetBytes(), served);
        EXPECT_TRUE(log_.empty());
      } else {
        EXPECT_EQ(result, FetchResult::kFailed);
        // The refusal comes from the client's own size limit, not from any error answered by the
        // gateway.
        EXPECT_EQ(client_->LastResponse().error, http::HttpError::kTooLarge);
        EXPECT_EQ(TargetBytes(), kPreviousFile);
        EXPECT_EQ(log_, (std::vector<LogEntry>{{TooLarge(), 200}}));
      }
      // Holds in all four runs, whether the archive was saved or refused.
      EXPECT_EQ(FolderFiles(), QStringList{QString::fromLatin1(kFile)});
    }
  }
}

// Every request of the purchase, each of which may answer an archive, is
// held to a lowest speed: a gateway that trickles its answer ends the
// purchase at the first window it falls short in, the previous file kept.
TEST_F(PurchaseAndDownloadTest, AGatewayThatTricklesEndsThePurchase) {
  WritePreviousFile();
  // One byte every 20 ms gives at most about 15 bytes per 300 ms window (300 / 20), far below
  // 1000. The first window judged after the payment post ends the endless confirmation answer with
  // kTimeout.
  standin::Behaviour trickle{.passTimes = 1, .endlessBody = true};
  trickle.delivery.pieceBytes = 1;
  trickle.delivery.pieceDelayMs = 20;
  standin_->SetBehaviour(standin::kPurchaseCgiPath, trickle);
  pelmora::PurchaseSetup setup = PurchaseFor();
  setup.time = {.minBytesPerWindow = 1000, .windowMs = 300};
  EXPECT_EQ(Buy(setup), FetchResult::kFailed);
  EXPECT_EQ(client_->LastResponse().error, http::HttpError::kTimeout);
  EXPECT_EQ(TargetBytes(), kPreviousFile);
  EXPECT_EQ(FolderFiles(), QStringList{QString::fromLatin1(kFile)});
}

// A refused sign-in stops before the script is posted to and creates no target file.
TEST_F(PurchaseAndDownloadTest, AWrongPasswordBuysNothing) {
  EXPECT_EQ(Buy(PurchaseFor("member01", "wrong")), FetchResult::kFailed);
  EXPECT_FALSE(QFile::exists(Target()));
  EXPECT_TRUE(standin_->RequestsTo(standin::kPurchaseCgiPath).isEmpty());
}

TEST_F(PurchaseAndDownloadTest, ADroppedArchiveLeavesNoPartAndIsNotChargedTwice) {
  WritePreviousFile();
  standin::Behaviour drop{.passTimes = 1};
  // The confirmation answer is cut after half the archive's bytes, once the gateway has already
  // charged.
  drop.delivery.dropAfter = standin_->ArchiveBytes(kFile).size() / 2;
  standin_->SetBehaviour(standin::kPurchaseCgiPath, drop);
  EXPECT_EQ(Buy(), FetchResult::kFailed);
  EXPECT_EQ(TargetBytes(), kPreviousFile);
  EXPECT_EQ(FolderFiles(), QStringList{QString::fromLatin1(kFile)});
  // The cut answer is logged once, at the confirmation's place.
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_EQ(log_[0].place, QStringLiteral("購入確認"));
  // The gateway charged as it answered; the next try gets the file as bought.
  EXPECT_EQ(standin_->Charges().size(), 1);
  // The retry finds the file already bought and fetches it without a second charge.
  EXPECT_EQ(Buy(), FetchResult::kBoughtEarlier);
  EXPECT_EQ(TargetBytes(), standin_->ArchiveBytes(kFile));
  EXPECT_EQ(standin_->Charges().size(), 1);
}

// The gateway takes the confirmation (and charges) but the connection closes
// before a byte of answer: the post must not go out a second time.
TEST_F(PurchaseAndDownloadTest, TheChargingPostIsNeverSentTwice) {
  WritePreviousFile();
  standin::Behaviour closed{.passTimes = 1};
  closed.delivery.closeWithoutAnswer = true;
  standin_->SetBehaviour(standin::kPurchaseCgiPath, closed);
  EXPECT_EQ(Buy(), FetchResult::kFailed);
  // Exactly the payment and the confirmation reached the script: the unanswered charging post was
  // not repeated.
  EXPECT_EQ(standin_->RequestsTo(standin::kPurchaseCgiPath).size(), 2);
  EXPECT_EQ(standin_->Charges().size(), 1);
  EXPECT_EQ(TargetBytes(), kPreviousFile);
}

TEST_F(PurchaseAndDownloadTest, AbortWhileTheArchiveArrivesKeepsThePreviousFile) {
  WritePreviousFile();
  standin::Behaviour trickle{.passTimes = 1};
  trickle.delivery.pieceBytes = 64;
  trickle.delivery.pieceDelayMs = 5;
  standin_->SetBehaviour(standin::kPurchaseCgiPath, trickle);
  // Progress arrives on the client's own thread context; the handler aborts once at least one
  // 64-byte piece has arrived, mid-archive.
  QObject::connect(client_.get(), &http::HttpClient::Progress, client_.get(),
                   [this](qint64 received, qint64) {
                     if (received >= 64) client_->Abort();
                   });
  EXPECT_EQ(Buy(), FetchResult::kFailed);
  EXPECT_EQ(client_->LastResponse().error, http::HttpError::kAborted);
  EXPECT_EQ(TargetBytes(), kPreviousFile);
  EXPECT_EQ(FolderFiles(), QStringList{QString::fromLatin1(kFile)});
}

TEST_F(PurchaseAndDownloadTest, AStopNotedAfterThePagePostsNothingToThePurchaseScript) {
  // True once the sign-in POST and the page GET have both reached the file's path, so the stop is
  // first seen after the page and before the payment.
  stop_ = [this] { return standin_->RequestsTo(kFilePath).size() >= 2; };
  EXPECT_EQ(Buy(), FetchResult::kFailed);
  EXPECT_EQ(standin_->RequestsTo(kFilePath).size(), 2);
  EXPECT_TRUE(standin_->RequestsTo(standin::kPurchaseCgiPath).isEmpty());
  EXPECT_TRUE(standin_->Charges().isEmpty());
  EXPECT_FALSE(QFile::exists(Target()));
}

TEST_F(PurchaseAndDownloadTest, TheAccountGoesOnlyToAllowedHttpsHosts) {
  const QUrl plain = standin_->HttpUrl(kFilePath);
  const QUrl unlisted(QStringLiteral("https://localhost:%1").arg(standin_->HttpsPort()) +
                      QString::fromLatin1(kFilePath));
  for (const QUrl& url : {plain, unlisted}) {
    pelmora::Purchase purchase(*client_, PurchaseFor());
    EXPECT_EQ(purchase.PurchaseAndDownload(url, Target()), FetchResult::kFailed)
        << url.toString().toStdString();
  }
  EXPECT_TRUE(standin_->Requests().isEmpty());
}

TEST_F(PurchaseAndDownloadTest, ATargetThatCannotBeCreatedSendsNothing) {
  pelmora::Purchase purchase(*client_, PurchaseFor());
  // The folder does not exist, so the target cannot be created.
  const QString missing = Path(QStringLiteral("no such folder/dkis.lzh"));
  EXPECT_EQ(purchase.PurchaseAndDownload(standin_->HttpsUrl(kFilePath), missing),
            FetchResult::kTargetError);
  // The error text starts with the target's path; it is printed on failure to show the actual
  // message.
  EXPECT_TRUE(purchase.targetError().startsWith(missing)) << purchase.targetError().toStdString();
  // The target is checked before the network is used: no request is made at all.
  EXPECT_TRUE(standin_->Requests().isEmpty());
}

}  // namespace
