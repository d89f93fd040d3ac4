// The HTTP client's contract, against the stand-in service on 127.0.0.1.
#include "downloader/net/http_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPointer>

#include "downloader/net/http_form.h"
#include "downloader/net/transport/system_authorities.h"
#include "tests/downloader/signal_wait.h"
#include "tests/downloader/standin_fixture.h"
#include "tools/standin/standin_content.h"

namespace {

using http::HttpClient;
using http::HttpError;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using Framing = standin::Delivery::Framing;

// Returns the whole file, or the marker "<missing>" when it cannot be opened, so a failed
// comparison shows a readable value instead of quietly matching an empty file.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Writes the bytes over any existing file. ASSERT_TRUE is allowed here because the helper returns
// void; a failed open records a fatal failure and returns before anything is written.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Builds an answer with the given status and a Location header. The body "moved" is not empty, so
// tests that expect the caller's buffer to stay empty show that a redirect's body is never written
// out.
standin::Response Redirect(int status, const QByteArray& location) {
  standin::Response response;
  response.status = status;
  response.headers.append({"Location", location});
  response.body = "moved";
  return response;
}

// An answer sent in pieces of `pieceBytes`, `delayMs` apart.
standin::Behaviour Paced(int pieceBytes, int delayMs, Framing framing = Framing::kContentLength) {
  // Only the delivery is set; every other Behaviour field keeps its default, so the path otherwise
  // answers as usual.
  standin::Behaviour behaviour;
  behaviour.delivery.framing = framing;
  behaviour.delivery.pieceBytes = pieceBytes;
  behaviour.delivery.pieceDelayMs = delayMs;
  return behaviour;
}

class HttpClientTest : public ruv_test::StandInTest {};

TEST_F(HttpClientTest, GetWritesBodyAndKeepsTheRawHeader) {
  auto client = NewClient();
  QByteArray body;
  ASSERT_TRUE(client->Get(standin_->HttpUrl(standin::kBannerPath), &body))
      << client->LastResponse().errorText.toStdString();
  EXPECT_EQ(body, standin_->BannerFile());
  const http::HttpResponse& response = client->LastResponse();
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.StatusText(), "200");
  EXPECT_THAT(response.rawHeader.toStdString(), StartsWith("HTTP/1.1 200 OK\r\n"));
  EXPECT_THAT(response.rawHeader.toStdString(),
              HasSubstr("Content-Length: " + std::to_string(body.size()) + "\r\n"));
  // The raw header is kept through its closing empty line, not just up to the last header.
  EXPECT_TRUE(response.rawHeader.endsWith("\r\n\r\n"));
  const auto requests = standin_->RequestsTo(standin::kBannerPath);
  ASSERT_EQ(requests.size(), 1);
  // The client asks for no content coding, so the written bytes are the stored file byte for byte,
  // which lets them be compared with BannerFile.
  EXPECT_EQ(requests[0].Header("Accept-Encoding"), "identity");
}

TEST_F(HttpClientTest, HttpsNeedsTheTrustedAuthority) {
  auto trusting = NewClient();
  QByteArray body;
  EXPECT_TRUE(trusting->Get(standin_->HttpsUrl(standin::kBannerPath), &body));
  EXPECT_EQ(body, standin_->BannerFile());

  http::HttpClient stranger(jar_);  // knows only the system's authorities
  stranger.SetTimeout(5000);
  EXPECT_FALSE(stranger.Get(standin_->HttpsUrl(standin::kBannerPath), &body));
  // A failed handshake ends as kNetwork with status 0 because no header ever arrived. The buffer
  // still held the banner from the first request, and it must be empty afterwards.
  EXPECT_EQ(stranger.LastResponse().error, HttpError::kNetwork);
  EXPECT_EQ(stranger.LastResponse().status, 0);
  EXPECT_TRUE(body.isEmpty());
}

// A session trusts the authorities it was given last, all of them or none:
// the ones before are dropped, and a list with one that is no certificate
// fails every connection rather than trusting the rest alone.
TEST_F(HttpClientTest, TrustsTheAuthoritiesGivenLastOrNothing) {
  auto client = NewClient();
  const QUrl url = standin_->HttpsUrl(standin::kBannerPath);
  QByteArray body;
  ASSERT_TRUE(client->Get(url, &body));
  client->SetCaCertificates({});
  EXPECT_FALSE(client->Get(url, &body));
  EXPECT_EQ(client->LastResponse().error, HttpError::kNetwork);
  // A list that holds a null certificate fails the connection even though the good authority is in
  // the same list.
  client->SetCaCertificates({standin_->Authority(), QSslCertificate()});
  EXPECT_FALSE(client->Get(url, &body));
  EXPECT_EQ(client->LastResponse().error, HttpError::kNetwork);
  // Giving the list again without the null entry restores trust.
  client->SetCaCertificates({standin_->Authority()});
  EXPECT_TRUE(client->Get(url, &body)) << client->LastResponse().errorText.toStdString();
  // Only the first and the last requests reach the service; the failed handshakes send no request.
  EXPECT_EQ(standin_->RequestsTo(standin::kBannerPath).size(), 2);
}

// However many sessions and new connections, the system's authorities are
// read once for the program.
TEST_F(HttpClientTest, NewConnectionsReadTheSystemsAuthoritiesOnce) {
  // Every answer ends its connection, so each request makes a new one.
  standin_->SetBehaviour(standin::kBannerPath,
                         {.delivery = {.framing = standin::Delivery::Framing::kCloseDelimited}});
  // The counter is program-wide. Earlier tests in the same process may already have read the
  // authorities, so the starting value is 0 or 1.
  const int before = http::SystemAuthorityReads();
  // The middle client is built without NewClient, so its two requests fail while the other two
  // clients' requests succeed.
  for (const bool trusting : {true, false, true}) {
    std::unique_ptr<http::HttpClient> client =
        trusting ? NewClient() : std::make_unique<http::HttpClient>(jar_);
    for (int request = 0; request < 2; ++request) {
      QByteArray body;
      EXPECT_EQ(client->Get(standin_->HttpsUrl(standin::kBannerPath), &body), trusting);
    }
  }
  // There are six connections: four requests from the two trusting clients reach the service, and
  // the two failed handshakes send none.
  EXPECT_EQ(standin_->RequestsTo(standin::kBannerPath).size(), 4);
  // If nothing read the authorities before, the count ends at exactly 1; otherwise it stays where
  // it was. Either way, six new connections and three sessions add no further reads.
  EXPECT_EQ(http::SystemAuthorityReads(), std::max(before, 1));
}

// Runs the status-failure test once for each failing status.
class StatusFailureTest : public ruv_test::StandInTest,
                          public ::testing::WithParamInterface<int> {};

TEST_P(StatusFailureTest, FailsAfterTheHeaderWithoutWritingTheBody) {
  const int status = GetParam();
  standin::Behaviour behaviour;
  // -1 is used where every request to the path must fail. A positive count, as in
  // FailsAsOftenAsTheServerDoesThenSucceeds, fails that many requests and then answers normally.
  behaviour.failTimes = -1;
  behaviour.failStatus = status;
  standin_->SetBehaviour(standin::kBannerPath, behaviour);
  auto client = NewClient();
  QByteArray body = "untouched";
  // This uses the Get overload that writes to a device. The buffer appends to "untouched", so any
  // byte the client wrote would show up after it.
  QBuffer sink(&body);
  sink.open(QIODevice::WriteOnly | QIODevice::Append);
  EXPECT_FALSE(client->Get(standin_->HttpUrl(standin::kBannerPath), sink));
  EXPECT_EQ(body, "untouched");
  const http::HttpResponse& response = client->LastResponse();
  EXPECT_EQ(response.error, HttpError::kStatus);
  EXPECT_EQ(response.status, status);
  EXPECT_THAT(response.rawHeader.toStdString(),
              StartsWith("HTTP/1.1 " + std::to_string(status) + " " +
                         standin::ReasonPhrase(status).toStdString() + "\r\n"));
}

// 300 is a 3xx status that the client does not follow, and it must end as kStatus just like 404
// and 500.
INSTANTIATE_TEST_SUITE_P(Statuses, StatusFailureTest, ::testing::Values(300, 404, 500),
                         [](const auto& info) { return "Status" + std::to_string(info.param); });

// The body of a failed answer is not read: its connection closes as soon as
// the header has been judged, so one whose body never comes holds nothing.
TEST_F(HttpClientTest, AFailedAnswerWhoseBodyNeverComesIsClosedAtOnce) {
  const QByteArray path = standin::kBannerPath;
  standin::Behaviour behaviour;
  behaviour.failTimes = -1;
  behaviour.failStatus = 500;
  standin_->SetBehaviour(path, behaviour);
  standin_->Hold(path, 0);  // the status line and headers go out, the body never
  // Records the connections the service sees closed. Because the body is held, only the client
  // itself can close this one.
  ruv_test::ClosedConnections closed(standin_.service());
  auto client = NewClient();
  client->SetTimeout(pelmora_test::kHangLimitMs * 3);  // a test that hangs ends first
  QByteArray body;
  EXPECT_FALSE(client->Get(standin_->HttpUrl(path), &body));
  EXPECT_EQ(client->LastResponse().error, HttpError::kStatus);
  EXPECT_EQ(client->LastResponse().status, 500);
  // WaitForFirst succeeds once a closed connection is recorded. A client that went on waiting for
  // the body would leave it open until the long timeout.
  EXPECT_TRUE(closed.WaitForFirst()) << "the failed answer's connection was never closed";
  // Releasing the path lets the held answer finish before the fixture tears the service down.
  standin_->Release(path);
}

TEST_F(HttpClientTest, FailsAsOftenAsTheServerDoesThenSucceeds) {
  standin::Behaviour behaviour;
  // The first two requests fail, with status 500 since failStatus is left unset, and the third is
  // answered normally.
  behaviour.failTimes = 2;
  standin_->SetBehaviour(standin::kBannerPath, behaviour);
  auto client = NewClient();
  QByteArray body;
  EXPECT_FALSE(client->Get(standin_->HttpUrl(standin::kBannerPath), &body));
  EXPECT_FALSE(client->Get(standin_->HttpUrl(standin::kBannerPath), &body));
  EXPECT_EQ(client->LastResponse().status, 500);
  EXPECT_TRUE(client->Get(standin_->HttpUrl(standin::kBannerPath), &body));
  EXPECT_EQ(body, standin_->BannerFile());
}

// expectedTotal is the total that every Progress report must carry: the length when the answer
// states one, 0 when it is chunked or ends at close.
struct ProgressCase {
  const char* name;
  Framing framing;
  qint64 expectedTotal;
};
void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.name; }

class ProgressTest : public ruv_test::StandInTest,
                     public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressTest, ReportsBytesSoFarAndTheLengthOrZero) {
  constexpr qint64 kSize = 300'000;
  constexpr qint64 kFirstPart = 100'000;
  const QByteArray path = "/big/300000.bin";
  standin::Behaviour behaviour;
  behaviour.delivery.framing = GetParam().framing;
  standin_->SetBehaviour(path, behaviour);
  // The rest of the body waits until the first part has been reported.
  standin_->Hold(path, kFirstPart);
  // Holding stops the body at 100,000 bytes. The handler releases it once a report reaches that
  // point, which forces at least two reports: one at the hold and one at the end.
  auto client = NewClient();
  QList<std::pair<qint64, qint64>> reports;
  QObject::connect(client.get(), &HttpClient::Progress, [&](qint64 received, qint64 total) {
    reports.append({received, total});
    if (received >= kFirstPart) standin_->Release(path);
  });
  QByteArray body;
  ASSERT_TRUE(client->Get(standin_->HttpUrl(path), &body))
      << client->LastResponse().errorText.toStdString();
  EXPECT_EQ(body, standin::content::GeneratedBytes(0, kSize));
  ASSERT_GE(reports.size(), 2);
  // Reports must rise strictly. For example, the Length case could report (100000, 300000) and
  // then (300000, 300000), while Chunked reports the same counts with a total of 0.
  qint64 previous = 0;
  for (const auto& [received, total] : reports) {
    EXPECT_GT(received, previous);
    EXPECT_EQ(total, GetParam().expectedTotal);
    previous = received;
  }
  EXPECT_EQ(reports.last().first, kSize);
}

INSTANTIATE_TEST_SUITE_P(Framings, ProgressTest,
                         ::testing::Values(ProgressCase{"Length", Framing::kContentLength, 300'000},
                                           ProgressCase{"Chunked", Framing::kChunked, 0},
                                           ProgressCase{"NoLength", Framing::kCloseDelimited, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Downloads into a file either leave the whole new file or what was there.
enum class Break {
  // The client is aborted from its own Progress handler.
  kUserAbort,
  kServerDrop,
  kApplicationQuit,  // ends every event loop, the transfer's own among them
};

// fileExisted says whether a previous file sits at the target before the download starts.
struct BrokenTransferCase {
  const char* name;
  bool fileExisted;
  Break by;
  Framing framing;
};

void PrintTo(const BrokenTransferCase& c, std::ostream* out) { *out << c.name; }

class BrokenTransferTest : public ruv_test::StandInTest,
                           public ::testing::WithParamInterface<BrokenTransferCase> {};

TEST_P(BrokenTransferTest, LeavesTheOldFileOrNone) {
  const BrokenTransferCase& param = GetParam();
  const QByteArray path = "/big/1000000.bin";
  // 1,000,000 bytes in 16 KiB pieces 5 ms apart makes about 62 pieces over roughly 310 ms, so a
  // break near 50,000 bytes comes well before the end.
  standin::Behaviour behaviour = Paced(16 * 1024, 5, param.framing);
  // The drop at 100,000 bytes happens without any help from the handler.
  if (param.by == Break::kServerDrop) behaviour.delivery.dropAfter = 100'000;
  standin_->SetBehaviour(path, behaviour);
  const QString target = Path(QStringLiteral("data.lzh"));
  if (param.fileExisted) WriteFile(target, "previous archive");

  auto client = NewClient();
  pelmora_test::ApplicationQuit quit;
  qint64 seen = 0;
  QObject::connect(client.get(), &HttpClient::Progress, [&](qint64 received, qint64) {
    // This is true only for the report that first crosses 50,000 bytes, so the abort or quit
    // happens once. Reports at 49,152 and then 65,536 fire on the second; a later 81,920 does not.
    const bool first_past_half = seen < 50'000 && received >= 50'000;
    seen = received;
    // For kServerDrop the handler only tracks the count.
    if (!first_past_half) return;
    if (param.by == Break::kUserAbort) client->Abort();
    if (param.by == Break::kApplicationQuit) quit.Now();
  });
  EXPECT_FALSE(client->GetToFile(standin_->HttpUrl(path), target));
  EXPECT_GT(seen, 0) << "the transfer should have started";
  // A drop counts as a network failure, while an abort or an application quit counts as kAborted.
  EXPECT_EQ(client->LastResponse().error,
            param.by == Break::kServerDrop ? HttpError::kNetwork : HttpError::kAborted);
  if (param.fileExisted)
    EXPECT_EQ(ReadFile(target), "previous archive");
  else
    EXPECT_FALSE(QFile::exists(target));
  // The directory must hold only the previous file, or nothing at all; any temporary file used
  // during the transfer must be gone.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), param.fileExisted ? 1 : 0)
      << "no temporary file may be left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTransferTest,
    ::testing::Values(
        BrokenTransferCase{"AbortNew", false, Break::kUserAbort, Framing::kContentLength},
        BrokenTransferCase{"AbortExisting", true, Break::kUserAbort, Framing::kContentLength},
        BrokenTransferCase{"DropNew", false, Break::kServerDrop, Framing::kContentLength},
        BrokenTransferCase{"DropExisting", true, Break::kServerDrop, Framing::kContentLength},
        BrokenTransferCase{"DropChunked", false, Break::kServerDrop, Framing::kChunked},
        BrokenTransferCase{"QuitNew", false, Break::kApplicationQuit, Framing::kContentLength},
        BrokenTransferCase{"QuitExisting", true, Break::kApplicationQuit,
                           Framing::kContentLength}),
    [](const auto& info) { return std::string(info.param.name); });

// A body is held to the limit of its request, whether or not it says its
// length; a refused one never reaches past the limit.
struct LimitCase {
  const char* name;
  qint64 bodyBytes;  // -1: a body without end
  Framing framing;
  qint64 limit;  // 0: the client's own for a body held in memory
  // Whether the request succeeds with the whole body.
  bool fits;
};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

class AnswerLimitTest : public ruv_test::StandInTest,
                        public ::testing::WithParamInterface<LimitCase> {};

TEST_P(AnswerLimitTest, RefusesABodyPastTheLimit) {
  const LimitCase& c = GetParam();
  // The endless body uses the banner path with endlessBody set. Every other case uses a /big path
  // whose name gives its length, for example "/big/1001.bin".
  const QByteArray path = c.bodyBytes < 0
                               ? QByteArray(standin::kBannerPath)
                               : "/big/" + QByteArray::number(c.bodyBytes) + ".bin";
  standin::Behaviour behaviour{.endlessBody = c.bodyBytes < 0};
  behaviour.delivery.framing = c.framing;
  standin_->SetBehaviour(path, behaviour);
  auto client = NewClient();
  QByteArray body;
  // A limit of 0 picks the overload without limits, so the client's default applies. Otherwise
  // {c.limit} builds RequestLimits that carry only the byte limit.
  const bool fetched = c.limit > 0 ? client->Get(standin_->HttpUrl(path), &body, {c.limit})
                                   : client->Get(standin_->HttpUrl(path), &body);
  const qint64 limit = c.limit > 0 ? c.limit : HttpClient::kDefaultMaxBufferedBytes;
  ASSERT_EQ(fetched, c.fits) << client->LastResponse().errorText.toStdString();
  if (c.fits) {
    EXPECT_EQ(body.size(), c.bodyBytes);
    return;
  }
  EXPECT_EQ(client->LastResponse().error, HttpError::kTooLarge);
  EXPECT_EQ(client->LastResponse().status, 200);
  // Even when it is refused, a body that arrives without a stated length keeps at most the limit;
  // for example, ChunkedOneOver holds no more than 1,000 bytes.
  EXPECT_LE(body.size(), limit);
  // A length that says too much is refused before any of the body is taken.
  if (c.bodyBytes >= 0 && c.framing == Framing::kContentLength) {
    EXPECT_TRUE(body.isEmpty());
  }
}

// Lets the cases name byte counts at and just past the client's default limit.
constexpr qint64 kDefaultLimit = HttpClient::kDefaultMaxBufferedBytes;

// 1,000 bytes fit a 1,000-byte limit and 1,001 do not, whatever the framing. The default-limit
// cases are chunked, so the refusal must come from counting bytes as they arrive, not from a
// stated length.
INSTANTIATE_TEST_SUITE_P(
    Bodies, AnswerLimitTest,
    ::testing::Values(
        LimitCase{"AtTheLimit", 1000, Framing::kContentLength, 1000, true},
        LimitCase{"LengthOneOver", 1001, Framing::kContentLength, 1000, false},
        LimitCase{"ChunkedAtTheLimit", 1000, Framing::kChunked, 1000, true},
        LimitCase{"ChunkedOneOver", 1001, Framing::kChunked, 1000, false},
        LimitCase{"NoLengthOneOver", 1001, Framing::kCloseDelimited, 1000, false},
        LimitCase{"Endless", -1, Framing::kContentLength, 1000, false},
        LimitCase{"AtTheDefaultLimit", kDefaultLimit, Framing::kChunked, 0, true},
        LimitCase{"OneOverTheDefaultLimit", kDefaultLimit + 1, Framing::kChunked, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, AFileLongerThanItsLimitIsNotSaved) {
  const QString target = Path(QStringLiteral("settei.tmp"));
  WriteFile(target, "previous settings");
  standin_->SetBehaviour(standin::kBannerPath, {.endlessBody = true});
  auto client = NewClient();
  // An endless body against a 100,000-byte limit must be refused. The old contents must stay, and
  // the directory must list only the target, with no partial file.
  EXPECT_FALSE(client->GetToFile(standin_->HttpUrl(standin::kBannerPath), target, {100'000}));
  EXPECT_EQ(client->LastResponse().error, HttpError::kTooLarge);
  EXPECT_EQ(ReadFile(target), "previous settings");
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList({"settei.tmp"}));
}

TEST_F(HttpClientTest, CompleteDownloadReplacesTheFile) {
  const QString target = Path(QStringLiteral("data.lzh"));
  WriteFile(target, "previous archive");
  auto client = NewClient();
  client->SetCredentials(QStringLiteral("ruvdata"), QStringLiteral("ruvpass"));
  ASSERT_TRUE(client->GetToFile(standin_->HttpUrl("/data/rn3/a/rn3_dkis.lzh"), target))
      << client->LastResponse().errorText.toStdString();
  EXPECT_EQ(ReadFile(target), standin_->ArchiveBytes("rn3_dkis.lzh"));
}

TEST_F(HttpClientTest, TargetThatCannotBeCreatedSendsNothing) {
  auto client = NewClient();
  EXPECT_FALSE(client->GetToFile(standin_->HttpUrl(standin::kBannerPath),
                                 Path(QStringLiteral("missing/folder/file.lzh"))));
  EXPECT_EQ(client->LastResponse().error, HttpError::kLocalFile);
  EXPECT_TRUE(standin_->Requests().isEmpty());
}

TEST_F(HttpClientTest, GetFollowsRedirectsWithinTheLimit) {
  standin_->SetRoute("/moved", [](const standin::Request&) {
    // The relative Location is resolved against the URL that was requested.
    return Redirect(301, "/again");  // relative
  });
  const QByteArray banner = standin_->HttpUrl(standin::kBannerPath).toEncoded();
  standin_->SetRoute("/again", [banner](const standin::Request&) {
    return Redirect(302, banner);  // absolute
  });
  auto client = NewClient();
  QByteArray body;
  ASSERT_TRUE(client->Get(standin_->HttpUrl("/moved"), &body));
  EXPECT_EQ(body, standin_->BannerFile());
  EXPECT_EQ(client->LastResponse().status, 200);
  // url is the final URL after both hops, not the one that was asked for.
  EXPECT_EQ(client->LastResponse().url, standin_->HttpUrl(standin::kBannerPath));

  // This redirects to itself with no end.
  standin_->SetRoute("/loop", [](const standin::Request&) { return Redirect(307, "/loop"); });
  EXPECT_FALSE(client->Get(standin_->HttpUrl("/loop"), &body));
  EXPECT_EQ(client->LastResponse().error, HttpError::kRedirect);
  // The first request plus kMaxRedirects redirects that are followed; the next redirect is refused
  // as kRedirect.
  EXPECT_EQ(standin_->RequestsTo("/loop").size(), HttpClient::kMaxRedirects + 1);
}

TEST_F(HttpClientTest, RedirectFromHttpsToHttpIsRefused) {
  const QByteArray plain = standin_->HttpUrl(standin::kBannerPath).toEncoded();
  standin_->SetRoute("/downgrade",
                     [plain](const standin::Request&) { return Redirect(302, plain); });
  auto client = NewClient();
  QByteArray body;
  EXPECT_FALSE(client->Get(standin_->HttpsUrl("/downgrade"), &body));
  EXPECT_EQ(client->LastResponse().error, HttpError::kRedirect);
  // The refused answer keeps its status and its Location, and the plain URL is never requested.
  EXPECT_EQ(client->LastResponse().status, 302);
  EXPECT_EQ(client->LastResponse().location, plain);
  EXPECT_TRUE(body.isEmpty());
  EXPECT_TRUE(standin_->RequestsTo(standin::kBannerPath).isEmpty());
}

TEST_F(HttpClientTest, PostDoesNotFollowA302) {
  standin_->SetRoute("/login", [](const standin::Request&) { return Redirect(302, "/next"); });
  auto client = NewClient();
  QByteArray body = "untouched";
  EXPECT_FALSE(client->Post(standin_->HttpsUrl("/login"), {"A=1"}, &body));
  const http::HttpResponse& response = client->LastResponse();
  // For a POST, a 302 is a status failure. Its Location and raw header stay available to the
  // caller, and /next is never requested.
  EXPECT_EQ(response.error, HttpError::kStatus);
  EXPECT_EQ(response.status, 302);
  EXPECT_EQ(response.location, "/next");
  EXPECT_THAT(response.rawHeader.toStdString(), HasSubstr("\r\nLocation: /next\r\n"));
  EXPECT_TRUE(body.isEmpty());
  EXPECT_TRUE(standin_->RequestsTo("/next").isEmpty());
}

TEST_F(HttpClientTest, PostSendsTheLinesAsTheyStandSaveTheFormCharacters) {
  auto client = NewClient();
  QByteArray body;
  const QByteArray katakana = "\x83\x65\x83\x58";  // CP932 bytes go out unencoded
  // The first '=' of each line separates the name from the value. For example, "CRSRED=a&b=c" must
  // go out as "CRSRED=a%26b%3Dc", while the space in "p+q%r s" stays as it is.
  client->Post(standin_->HttpsUrl("/form"),
               {"CRSYLW=0", "CRSPNK=NULL", "CRSRED=a&b=c", "CRSBLU=p+q%r s", "N=" + katakana},
               &body);
  const auto requests = standin_->RequestsTo("/form");
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].body,
            "CRSYLW=0&CRSPNK=NULL&CRSRED=a%26b%3Dc&CRSBLU=p%2Bq%25r s&N=" + katakana);
  // The form body is labelled as URL-encoded even though spaces and high bytes go out unencoded.
  EXPECT_EQ(requests[0].Header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST(HttpFormTest, EncodesOnlyWhatWouldChangeTheForm) {
  // Each case pairs the lines with the exact body. An empty line still adds a separator, a line
  // without '=' passes unchanged, only an '=' after the first or an '&' anywhere is encoded, and
  // '/', '.' and '_' stay as they are.
  const struct {
    QList<QByteArray> lines;
    QByteArray body;
  } cases[] = {
      {{}, ""},
      {{"a=1"}, "a=1"},
      {{"a=", "=b"}, "a=&=b"},
      {{"", "a=1"}, "&a=1"},
      {{"flag"}, "flag"},
      {{"a=x=y"}, "a=x%3Dy"},
      {{"a&b=c"}, "a%26b=c"},
      {{"path=/cruiser/x_y.loc"}, "path=/cruiser/x_y.loc"},
  };
  for (const auto& c : cases) EXPECT_EQ(http::EncodeForm(c.lines), c.body) << c.body.data();
}

TEST_F(HttpClientTest, ClientsSharingAJarShareTheGatewaySession) {
  auto signIn = NewClient();
  auto download = NewClient();
  QByteArray page;
  // Signing in through one client stores the gateway's GWSESSION cookie in the jar that both
  // clients share.
  ASSERT_TRUE(signIn->Post(standin_->HttpsUrl(standin::kChargeSignInPath),
                           {"CRSYLW=0", "CRSPNK=NULL", "CRSRED=member01", "CRSBLU=pass01"}, &page));
  const QByteArray file = standin_->HttpsUrl("/ppu/member/kisyu/dkis.lzh").toEncoded();
  ASSERT_TRUE(download->Get(QUrl::fromEncoded(file), &page));
  EXPECT_TRUE(page.contains("name=\"LOCTMP\"")) << "the payment page needs the session";

  QObject otherOwner;
  // The stranger's own jar is a child of otherOwner, so Qt destroys it when otherOwner goes at the
  // end of the test.
  auto stranger = NewClient(new QNetworkCookieJar(&otherOwner));
  ASSERT_TRUE(stranger->Get(QUrl::fromEncoded(file), &page));
  EXPECT_FALSE(page.contains("name=\"LOCTMP\""));
  const auto requests = standin_->RequestsTo("/ppu/member/kisyu/dkis.lzh");
  // requests[0] is the download client's request and requests[1] is the stranger's; only the first
  // carries the session cookie.
  ASSERT_EQ(requests.size(), 2);
  EXPECT_THAT(requests[0].Header("Cookie").toStdString(), HasSubstr("GWSESSION="));
  EXPECT_TRUE(requests[1].Header("Cookie").isEmpty());
}

// Two clients share the test's jar; one goes, and the jar must stay with
// its owner and keep serving the other, whichever of the two was made last.
class SharedJarTest : public ruv_test::StandInTest,
                      public ::testing::WithParamInterface<bool> {};

TEST_P(SharedJarTest, TheJarStaysWithItsOwnerWhicheverClientGoesFirst) {
  const bool first_made_goes = GetParam();
  auto first = NewClient();
  auto second = NewClient();
  // A reference to the owning pointer, so that reset destroys whichever client the parameter
  // chose.
  std::unique_ptr<HttpClient>& going = first_made_goes ? first : second;
  HttpClient& staying = first_made_goes ? *second : *first;
  QByteArray page;
  ASSERT_TRUE(going->Post(standin_->HttpsUrl(standin::kChargeSignInPath),
                          {"CRSYLW=0", "CRSPNK=NULL", "CRSRED=member01", "CRSBLU=pass01"}, &page));
  // QPointer turns null if the jar is destroyed, which lets the next check catch a client that
  // took the jar with it.
  const QPointer<QNetworkCookieJar> jar(jar_);
  going.reset();
  ASSERT_FALSE(jar.isNull()) << "the jar went with the client";
  // The jar stays a child of the fixture's owner and is never reparented to a client.
  EXPECT_EQ(jar->parent(), &jarOwner_);

  // The session cookie set through the client that went still reaches the
  // gateway through the other.
  const QUrl file = standin_->HttpsUrl("/ppu/member/kisyu/dkis.lzh");
  ASSERT_TRUE(staying.Get(file, &page)) << staying.LastResponse().errorText.toStdString();
  EXPECT_TRUE(page.contains("name=\"LOCTMP\"")) << "the payment page needs the session";
  const auto requests = standin_->RequestsTo("/ppu/member/kisyu/dkis.lzh");
  ASSERT_EQ(requests.size(), 1);
  EXPECT_THAT(requests[0].Header("Cookie").toStdString(), HasSubstr("GWSESSION="));
}

// true: the first client made is destroyed; false: the second one is.
INSTANTIATE_TEST_SUITE_P(Order, SharedJarTest, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "FirstMadeGoesFirst" : "LastMadeGoesFirst");
});

struct TimeoutCase {
  const char* name;
  standin::Delivery delivery;
  bool completes;
  http::TimeBound bound = {};
  bool endless = false;  // a body without end, else 40,000 bytes
};
void PrintTo(const TimeoutCase& c, std::ostream* os) { *os << c.name; }

class TimeoutTest : public ruv_test::StandInTest,
                    public ::testing::WithParamInterface<TimeoutCase> {};

// Every request ends in a bounded time: when nothing moves for the client's
// timeout, and when it is over its own deadline or below its lowest speed,
// however steadily its bytes come.
TEST_P(TimeoutTest, EndsARequestThatMakesNoProgressOrIsOverItsTime) {
  const TimeoutCase& c = GetParam();
  const QByteArray path = "/big/40000.bin";
  standin::Behaviour behaviour{.endlessBody = c.endless};
  behaviour.delivery = c.delivery;
  standin_->SetBehaviour(path, behaviour);
  auto client = NewClient();
  // 1,000 ms of silence ends a request. SlowTrickle's 4,000-byte pieces 150 ms apart take about
  // 1.35 s in all and still complete, because only a silence counts.
  client->SetTimeout(1000);
  QByteArray body;
  // The byte limit stays at the default, so only the case's time bound or the client's timeout can
  // end the request.
  EXPECT_EQ(
      client->Get(standin_->HttpUrl(path), &body, {HttpClient::kDefaultMaxBufferedBytes, c.bound}),
      c.completes)
      << client->LastResponse().errorText.toStdString();
  if (c.completes) {
    EXPECT_EQ(body.size(), 40'000);
  } else {
    EXPECT_EQ(client->LastResponse().error, HttpError::kTimeout);
  }
}

// A byte every 20 ms: never silent for the timeout, never done.
const standin::Delivery kTrickle{Framing::kContentLength, -1, 1, 20, 0};

// kTrickle's 300 ms window holds about 15 bytes, far below the 1,000 required, and it is never
// silent for 1,000 ms. The deadline case ends at 300 ms while bytes are still coming.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeoutTest,
    ::testing::Values(
        TimeoutCase{"SilentServer", {Framing::kContentLength, -1, 0, 0, 3000}, false},
        TimeoutCase{"StallMidBody", {Framing::kContentLength, -1, 20'000, 3000, 0}, false},
        // Slow but steady: ten pieces 150 ms apart outlast the timeout in total.
        TimeoutCase{"SlowTrickle", {Framing::kContentLength, -1, 4'000, 150, 0}, true},
        TimeoutCase{"TrickleOverItsDeadline", kTrickle, false, {.deadlineMs = 300}, true},
        TimeoutCase{"TrickleBelowItsLowestSpeed",
                    kTrickle,
                    false,
                    {.minBytesPerWindow = 1000, .windowMs = 300},
                    true},
        // Ten pieces 150 ms apart: each window of two seconds holds several.
        TimeoutCase{"SteadyAboveItsLowestSpeed",
                    {Framing::kContentLength, -1, 4'000, 150, 0},
                    true,
                    {.minBytesPerWindow = 1, .windowMs = 2000}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, CredentialsAnswerTheChallengeOfTheRequestedOriginOnly) {
  const QUrl settings = standin_->HttpUrl(standin::kPayPerUseSettingsPath);
  auto client = NewClient();
  QByteArray body;
  // Without credentials the settings path answers 401, and so does a wrong password.
  EXPECT_FALSE(client->Get(settings, &body));
  EXPECT_EQ(client->LastResponse().status, 401);

  client->SetCredentials(QStringLiteral("ruvdata"), QStringLiteral("wrong"));
  EXPECT_FALSE(client->Get(settings, &body));
  EXPECT_EQ(client->LastResponse().status, 401);

  client->SetCredentials(QStringLiteral("ruvdata"), QStringLiteral("ruvpass"));
  ASSERT_TRUE(client->Get(settings, &body));
  EXPECT_EQ(body, standin_->PayPerUseSettings());

  // A redirect to another origin does not take the account along.
  const QByteArray elsewhere = standin_->HttpsUrl(standin::kPayPerUseSettingsPath).toEncoded();
  // The redirect goes from the plain origin to the TLS origin of the same path, which is another
  // origin.
  standin_->SetRoute("/hop",
                     [elsewhere](const standin::Request&) { return Redirect(302, elsewhere); });
  standin_->ClearRequests();
  EXPECT_FALSE(client->Get(standin_->HttpUrl("/hop"), &body));
  // The redirected request carried no Authorization header, so it is refused with 401 even though
  // correct credentials are set.
  EXPECT_EQ(client->LastResponse().status, 401);
  const auto redirected = standin_->RequestsTo(standin::kPayPerUseSettingsPath);
  ASSERT_EQ(redirected.size(), 1);
  EXPECT_TRUE(redirected[0].tls);
  EXPECT_TRUE(redirected[0].Header("Authorization").isEmpty());
}

TEST_F(HttpClientTest, ARequestInsideAnotherIsRefused) {
  const QByteArray path = "/big/200000.bin";
  standin_->SetBehaviour(path, Paced(50'000, 5));
  auto outer = NewClient();
  auto inner = NewClient();
  bool innerResult = true;
  http::HttpError innerError = HttpError::kNone;
  // The inner request is started from the outer client's Progress handler while the outer transfer
  // is still running. 200,000 bytes in 50,000-byte pieces make the handler run several times.
  QObject::connect(outer.get(), &HttpClient::Progress, [&](qint64, qint64) {
    QByteArray ignored;
    innerResult = inner->Get(standin_->HttpUrl(standin::kBannerPath), &ignored);
    innerError = inner->LastResponse().error;
  });
  QByteArray body;
  EXPECT_TRUE(outer->Get(standin_->HttpUrl(path), &body));
  EXPECT_EQ(body.size(), 200'000);
  EXPECT_FALSE(innerResult);
  // Each attempt is refused as kBusy without sending anything, so the banner path records no
  // request.
  EXPECT_EQ(innerError, HttpError::kBusy);
  EXPECT_TRUE(standin_->RequestsTo(standin::kBannerPath).isEmpty());
  // Once the outer request is over, the inner client works again.
  EXPECT_TRUE(inner->Get(standin_->HttpUrl(standin::kBannerPath), &body));
}

TEST_F(HttpClientTest, ClientDestroyedDuringItsRequestReturnsFalse) {
  const QByteArray path = "/big/500000.bin";
  standin_->SetBehaviour(path, Paced(20'000, 5));
  // Ownership is released so that the Progress handler can delete the client in the middle of its
  // own Get.
  auto* client = NewClient().release();
  QObject::connect(client, &HttpClient::Progress, [client](qint64, qint64) { delete client; });
  QByteArray body;
  // Get must return false once its client has been destroyed during the request.
  EXPECT_FALSE(client->Get(standin_->HttpUrl(path), &body));
  // A new request works: the destroyed one left nothing running.
  auto next = NewClient();
  // A fresh client succeeds, which shows the destroyed request left nothing that blocks new
  // requests.
  EXPECT_TRUE(next->Get(standin_->HttpUrl(standin::kBannerPath), &body));
}

}  // namespace
