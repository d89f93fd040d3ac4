// An answer's header and trailer as a broken or hostile server (or anyone on a
// plain-http path) may send them: a header that never ends, of fields or of
// interim answers, and lines without end after the last chunk of a whole
// body. To every user of the network code each fails as too large once past
// its limit, saves nothing, and has the connection closed before the server
// could send much more than the limit. Lines after the last chunk that are
// shaped as a new answer are the trailer all the same: they never redirect,
// set a cookie or add to the body.
#include <gtest/gtest.h>

#include <QFile>
#include <QNetworkCookie>
#include <QSignalSpy>
#include <QTimer>

#include "downloader/app/web_image.h"
#include "downloader/net/answer_limits.h"
#include "downloader/net/file_fetch.h"
#include "downloader/net/http_client.h"
#include "downloader/net/transport/response_head.h"
#include "tests/downloader/bytes_in_flight.h"
#include "tests/downloader/signal_wait.h"
#include "tests/downloader/standin_fixture.h"

namespace {

using http::HttpError;
using Framing = standin::Delivery::Framing;

using pelmora_test::kServerSendBufferBytes;
// No user's timeout is the one that ends these answers: a test that hangs
// ends by its own limit first.
constexpr int kNeverMs = pelmora_test::kHangLimitMs * 3;

// A whole chunked body, served with the header and trailer of each case.
constexpr char kPath[] = "/redevazudu/pelmo/answer.txt";
constexpr char kBody[] = "AAAA";
// The same behind the data account: a challenge first, which the account
// answers.
constexpr char kAccountPath[] = "/data/answer.txt";

enum class Flood { kTrailer, kHeaderFields, kInterimAnswers };

std::string FloodName(Flood flood) {
  switch (flood) {
    case Flood::kTrailer:
      return "EndlessTrailer";
    case Flood::kHeaderFields:
      return "EndlessHeader";
    case Flood::kInterimAnswers:
      return "EndlessInterimAnswers";
  }
  return "";
}

void PrintTo(Flood flood, std::ostream* out) { *out << FloodName(flood); }

qint64 LimitOf(Flood flood) {
  return flood == Flood::kTrailer ? http::kMaxTrailerBytes : http::kMaxHeaderBytes;
}

std::string TooLargeText(Flood flood) {
  return std::string("the ") + (flood == Flood::kTrailer ? "trailer" : "header") +
         " is longer than " + std::to_string(LimitOf(flood)) + " bytes";
}

// A delivery of `path`'s body with `size` bytes of the flood's kind
// (standin::kEndless: without end).
standin::Behaviour Flooded(Flood flood, qint64 size) {
  standin::Behaviour behaviour;
  standin::Delivery& delivery = behaviour.delivery;
  delivery.framing = Framing::kChunked;
  delivery.sendBufferBytes = kServerSendBufferBytes;
  if (flood == Flood::kTrailer) {
    delivery.trailerBytes = size;
  } else {
    delivery.headerBytes = size;
    delivery.interimFill = flood == Flood::kInterimAnswers;
  }
  return behaviour;
}

// Who asks: a gateway page (held in memory, the client's default limits), a
// settings file and a data file (saved, with their limits), the banner file
// and a banner picture (fetched in the background).
enum class User { kPage, kSettingsFile, kDataFile, kBannerFile, kBannerPicture };

std::string UserName(User user) {
  switch (user) {
    case User::kPage:
      return "Page";
    case User::kSettingsFile:
      return "SettingsFile";
    case User::kDataFile:
      return "DataFile";
    case User::kBannerFile:
      return "BannerFile";
    case User::kBannerPicture:
      return "BannerPicture";
  }
  return "";
}

void PrintTo(User user, std::ostream* out) { *out << UserName(user); }

class HeaderAndTrailerTest : public ruv_test::StandInTest {
 protected:
  // A client whose request only its own limits end; a test that hangs is
  // aborted by its guard (and fails).
  std::unique_ptr<http::HttpClient> PatientClient() {
    auto client = NewClient();
    client->SetTimeout(kNeverMs);
    QTimer::singleShot(pelmora_test::kHangLimitMs, client.get(), &http::HttpClient::Abort);
    return client;
  }

  // Whether the jar holds the cookie "planted" for `url`.
  bool Planted(const QUrl& url) const {
    for (const QNetworkCookie& cookie : jar_->cookiesForUrl(url))
      if (cookie.name() == "planted") return true;
    return false;
  }
};

using FloodCase = std::tuple<Flood, User>;

class FloodTest : public HeaderAndTrailerTest, public ::testing::WithParamInterface<FloodCase> {};

TEST_P(FloodTest, FailsAsTooLargeAtTheLimitWithNothingSaved) {
  const auto& [flood, user] = GetParam();
  standin_->SetFile(kPath, kBody);
  standin_->SetBehaviour(kPath, Flooded(flood, standin::kEndless));
  const QUrl url = standin_->HttpUrl(kPath);
  const QString target = Path(QStringLiteral("target.txt"));
  ruv_test::ClosedConnections closed(standin_.service());

  switch (user) {
    case User::kPage:
    case User::kSettingsFile:
    case User::kDataFile: {
      auto client = PatientClient();
      bool done = false;
      if (user == User::kPage) {
        QByteArray body;
        done = client->Get(url, &body);
        EXPECT_LE(body.size(), qsizetype(sizeof kBody - 1)) << "more than the body was kept";
      } else if (user == User::kSettingsFile) {
        done = client->GetToFile(
            url, target, {pelmora::kMaxSettingsFileBytes, pelmora::RequestBounds{}.settingsFile});
      } else {
        done = client->GetToFile(url, target,
                                 {pelmora::kMaxDataFileBytes, pelmora::RequestBounds{}.archive});
      }
      EXPECT_FALSE(done);
      const http::HttpResponse& response = client->LastResponse();
      EXPECT_EQ(response.error, HttpError::kTooLarge);
      EXPECT_EQ(response.errorText.toStdString(), TooLargeText(flood));
      break;
    }
    case User::kBannerFile: {
      pelmora::FileFetch fetch;
      QSignalSpy finished(&fetch, &pelmora::FileFetch::Finished);
      fetch.Start(url, target, {pelmora_test::kHangLimitMs, pelmora::kMaxBannerFileBytes});
      ASSERT_TRUE(finished.wait(pelmora_test::kHangLimitMs * 2));
      EXPECT_FALSE(finished[0][0].toBool());
      EXPECT_EQ(fetch.errorText().toStdString(), TooLargeText(flood));
      break;
    }
    case User::kBannerPicture: {
      pelmora::WebImage picture;
      QSignalSpy failed(&picture, &pelmora::WebImage::DownLoadError);
      picture.SetUrl(url);
      ASSERT_TRUE(failed.wait(pelmora_test::kHangLimitMs * 2));
      EXPECT_EQ(failed[0][0].toString().toStdString(), TooLargeText(flood));
      EXPECT_TRUE(picture.Picture().frames.isEmpty());
      break;
    }
  }
  EXPECT_FALSE(QFile::exists(target));
  ASSERT_TRUE(closed.WaitForFirst()) << "the connection was never closed";
  // A header flood meets Debian's libcurl's own limit as well, at 300 KiB,
  // which the bytes sent cannot tell from ours: the error above shows that
  // ours ended it. A trailer only ours ends.
  if (flood == Flood::kTrailer) {
    EXPECT_LE(closed.bytesSent().first(), LimitOf(flood) + pelmora_test::MostBytesInFlight());
  }
}

INSTANTIATE_TEST_SUITE_P(Floods, FloodTest,
                         ::testing::Combine(::testing::Values(Flood::kTrailer, Flood::kHeaderFields,
                                                              Flood::kInterimAnswers),
                                            ::testing::Values(User::kPage, User::kSettingsFile,
                                                              User::kDataFile, User::kBannerFile,
                                                              User::kBannerPicture)),
                         [](const ::testing::TestParamInfo<FloodCase>& info) {
                           return FloodName(std::get<Flood>(info.param)) + "_To" +
                                  UserName(std::get<User>(info.param));
                         });

// The body of a challenge that the account answers is read by libcurl
// itself, its trailer too: held to the same limit.
TEST_F(HeaderAndTrailerTest, AnEndlessTrailerAfterAChallengesBodyFailsAsTooLarge) {
  standin_->SetFile(kAccountPath, kBody);
  standin_->SetBehaviour(kAccountPath, Flooded(Flood::kTrailer, standin::kEndless));
  ruv_test::ClosedConnections closed(standin_.service());
  auto client = PatientClient();
  client->SetCredentials(QStringLiteral("ruvdata"), QStringLiteral("ruvpass"));
  QByteArray body;
  EXPECT_FALSE(client->Get(standin_->HttpUrl(kAccountPath), &body));
  EXPECT_EQ(client->LastResponse().error, HttpError::kTooLarge)
      << client->LastResponse().errorText.toStdString();
  EXPECT_EQ(client->LastResponse().status, 401);
  ASSERT_TRUE(closed.WaitForFirst()) << "the connection was never closed";
  EXPECT_LE(closed.bytesSent().first(), http::kMaxTrailerBytes + pelmora_test::MostBytesInFlight());
}

// Each limit at its edge: a header (fields, or interim answers and fields)
// or a trailer of exactly the limit is taken, one byte more is not.
struct EdgeCase {
  Flood part;
  bool over;
};

std::string EdgeName(const EdgeCase& c) {
  return FloodName(c.part).substr(strlen("Endless")) + (c.over ? "OneByteOver" : "AtTheLimit");
}

void PrintTo(const EdgeCase& c, std::ostream* out) { *out << EdgeName(c); }

class LimitEdgeTest : public HeaderAndTrailerTest,
                      public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(LimitEdgeTest, TheLimitIsTakenAndOneByteMoreIsNot) {
  const EdgeCase& c = GetParam();
  standin_->SetFile(kPath, kBody);
  standin_->SetBehaviour(kPath, Flooded(c.part, LimitOf(c.part) + (c.over ? 1 : 0)));
  auto client = PatientClient();
  QByteArray body;
  const bool done = client->Get(standin_->HttpUrl(kPath), &body);
  const http::HttpResponse& response = client->LastResponse();
  if (c.over) {
    EXPECT_FALSE(done);
    EXPECT_EQ(response.error, HttpError::kTooLarge) << response.errorText.toStdString();
  } else {
    EXPECT_TRUE(done) << response.errorText.toStdString();
    EXPECT_EQ(body.toStdString(), kBody);
    EXPECT_EQ(response.status, 200);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, LimitEdgeTest,
    ::testing::Values(EdgeCase{Flood::kHeaderFields, false}, EdgeCase{Flood::kHeaderFields, true},
                      EdgeCase{Flood::kInterimAnswers, false},
                      EdgeCase{Flood::kInterimAnswers, true}, EdgeCase{Flood::kTrailer, false},
                      EdgeCase{Flood::kTrailer, true}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return EdgeName(info.param); });

// A trailer shaped as a redirect that sets a cookie. libcurl passes a trailer
// line on only with a colon, and ends a header only at an empty line; a line
// of one blank is the closest a trailer comes to that.
const QByteArray kRedirectShapedTrailer =
    "HTTP/1.1 302 Found: x\r\nLocation: /ok\r\nSet-Cookie: planted=1\r\n \r\n";

struct ShapedCase {
  const char* name;
  const char* path;  // kAccountPath: after a challenge the account answers, whose
                     // body has the trailer too
  bool toFile;
};

void PrintTo(const ShapedCase& c, std::ostream* out) { *out << c.name; }

class ShapedTrailerTest : public HeaderAndTrailerTest,
                          public ::testing::WithParamInterface<ShapedCase> {};

TEST_P(ShapedTrailerTest, ARedirectInTheTrailerIsNeitherFollowedNorStored) {
  const ShapedCase& c = GetParam();
  standin_->SetFile(c.path, kBody);
  standin_->SetFile("/ok", "xxxxxxx");
  standin::Behaviour behaviour;
  behaviour.delivery.framing = Framing::kChunked;
  behaviour.delivery.trailer = kRedirectShapedTrailer;
  standin_->SetBehaviour(c.path, behaviour);
  auto client = PatientClient();
  client->SetCredentials(QStringLiteral("ruvdata"), QStringLiteral("ruvpass"));
  const QUrl url = standin_->HttpUrl(c.path);
  const QString target = Path(QStringLiteral("target.txt"));
  QByteArray body;
  const bool done = c.toFile ? client->GetToFile(url, target) : client->Get(url, &body);
  if (c.toFile) {
    QFile file(target);
    if (file.open(QIODevice::ReadOnly)) body = file.readAll();
  }

  const http::HttpResponse& response = client->LastResponse();
  ASSERT_TRUE(done) << response.errorText.toStdString();
  EXPECT_EQ(body.toStdString(), kBody);
  EXPECT_EQ(response.status, 200);
  EXPECT_TRUE(response.location.isEmpty());
  EXPECT_FALSE(response.rawHeader.contains("planted"));
  EXPECT_FALSE(Planted(url));
  EXPECT_TRUE(standin_->RequestsTo("/ok").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Trailers, ShapedTrailerTest,
    ::testing::Values(ShapedCase{"AfterAWholeAnswer", kPath, false},
                      ShapedCase{"AfterAWholeAnswerToAFile", kPath, true},
                      ShapedCase{"AfterAChallenge", kAccountPath, false},
                      ShapedCase{"AfterAChallengeToAFile", kAccountPath, true}),
    [](const ::testing::TestParamInfo<ShapedCase>& info) { return std::string(info.param.name); });

}  // namespace
