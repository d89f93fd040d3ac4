// Answers of a failure status whose body never ends or announces a huge
// length, as a broken or hostile server (or anyone on a plain-http path) may
// send them: to every user of the network code, each fails on its own rules
// long before its timeout, saves nothing, and has the connection closed
// before the server could send much more than the request's limit.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>

#include "downloader/app/web_image.h"
#include "downloader/net/answer_limits.h"
#include "downloader/net/file_fetch.h"
#include "downloader/net/http_client.h"
#include "downloader/net/transport/exchange.h"
#include "tests/downloader/bytes_in_flight.h"
#include "tests/downloader/signal_wait.h"
#include "tests/downloader/standin_fixture.h"
#include "tests/support/param_names.h"

namespace {

using http::HttpError;
using Framing = standin::Delivery::Framing;

using pelmora_test::kServerSendBufferBytes;
// A length no body of the service comes near.
constexpr qint64 kHugeLength = qint64(1) << 40;
// No user's timeout is the one that ends these answers: a test that hangs
// ends by its own limit first.
constexpr int kNeverMs = pelmora_test::kHangLimitMs * 3;

struct Answer {
  const char* name;
  int status;
  standin::HeaderList headers;
  Framing framing;
  bool endless;  // else kHugeLength announced
  // How it ends for a client with an account. A challenge that the account
  // answers has the transport read the body itself before it asks again,
  // which its limit ends, unless the server closes the connection after the
  // body: then the transport asks again at once on a new one.
  HttpError withAccount = HttpError::kStatus;
};

void PrintTo(const Answer& a, std::ostream* out) { *out << a.name; }

const standin::HeaderList kBasic = {{"WWW-Authenticate", "Basic realm=\"RUV data\""}};
const standin::HeaderList kDigest = {
    {"WWW-Authenticate", "Digest realm=\"RUV data\", nonce=\"4f6e\", qop=\"auth\""}};
const standin::HeaderList kProxy = {{"Proxy-Authenticate", "Basic realm=\"proxy\""}};

const Answer kAnswers[] = {
    {"Error500Endless", 500, {}, Framing::kChunked, true},
    {"Error500HugeLength", 500, {}, Framing::kContentLength, false},
    {"Unauthorized401Endless", 401, {}, Framing::kChunked, true},
    {"Unauthorized401HugeLength", 401, {}, Framing::kContentLength, false},
    {"BasicChallengeEndless", 401, kBasic, Framing::kChunked, true, HttpError::kTooLarge},
    {"BasicChallengeHugeLength", 401, kBasic, Framing::kContentLength, false, HttpError::kTooLarge},
    {"BasicChallengeUntilClosed", 401, kBasic, Framing::kCloseDelimited, true},
    {"DigestChallengeEndless", 401, kDigest, Framing::kChunked, true, HttpError::kTooLarge},
    {"ProxyChallengeEndless", 407, kProxy, Framing::kChunked, true},
    {"ProxyChallengeHugeLength", 407, kProxy, Framing::kContentLength, false},
};

enum class User { kClient, kClientWithAccount, kFetch, kPicture };

std::string UserName(User user) {
  switch (user) {
    case User::kClient:
      return "Client";
    case User::kClientWithAccount:
      return "ClientWithAccount";
    case User::kFetch:
      return "BannerFileFetch";
    case User::kPicture:
      return "BannerPicture";
  }
  return "";
}

void PrintTo(User user, std::ostream* out) { *out << UserName(user); }

using Case = std::tuple<Answer, User>;

class FailureAnswerTest : public ruv_test::StandInTest, public ::testing::WithParamInterface<Case> {
 protected:
  void Arrange(const QByteArray& path) {
    const Answer& answer = std::get<Answer>(GetParam());
    standin::Behaviour behaviour;
    behaviour.failTimes = -1;
    behaviour.failStatus = answer.status;
    behaviour.failHeaders = answer.headers;
    behaviour.delivery.framing = answer.framing;
    behaviour.delivery.sendBufferBytes = kServerSendBufferBytes;
    behaviour.endlessBody = answer.endless;
    behaviour.fillTo = answer.endless ? 0 : kHugeLength;
    standin_->SetBehaviour(path, behaviour);
  }
};

TEST_P(FailureAnswerTest, FailsOnItsOwnRulesWithNothingSaved) {
  const auto& [answer, user] = GetParam();
  const QByteArray path = "/redevazudu/pelmo/failing.bin";
  Arrange(path);
  const QUrl url = standin_->HttpUrl(path);
  const QString target = Path(QStringLiteral("target.bin"));
  ruv_test::ClosedConnections closed(standin_.service());
  qint64 limit = 0;

  switch (user) {
    case User::kClient:
    case User::kClientWithAccount: {
      limit = pelmora::kMaxPageBytes;
      auto client = NewClient();
      client->SetTimeout(kNeverMs);
      if (user == User::kClientWithAccount)
        client->SetCredentials(QStringLiteral("ruvdata"), QStringLiteral("ruvpass"));
      EXPECT_FALSE(client->GetToFile(url, target, {limit}));
      const http::HttpResponse& response = client->LastResponse();
      EXPECT_EQ(response.status, answer.status);
      // The header alone decides, but for a challenge the account answers.
      const HttpError expected =
          user == User::kClientWithAccount ? answer.withAccount : HttpError::kStatus;
      EXPECT_EQ(response.error, expected) << response.errorText.toStdString();
      if (expected == HttpError::kTooLarge) limit = http::kMaxChallengeBodyBytes;
      break;
    }
    case User::kFetch: {
      limit = pelmora::kMaxBannerFileBytes;
      pelmora::FileFetch fetch;
      QSignalSpy finished(&fetch, &pelmora::FileFetch::Finished);
      fetch.Start(url, target, {kNeverMs, limit});
      ASSERT_TRUE(finished.wait(pelmora_test::kHangLimitMs));
      EXPECT_FALSE(finished[0][0].toBool());
      EXPECT_TRUE(fetch.errorText().startsWith(QStringLiteral("HTTP %1").arg(answer.status)))
          << fetch.errorText().toStdString();
      break;
    }
    case User::kPicture: {
      limit = notice::PictureSettings{}.max_file_bytes;
      pelmora::WebImage picture;
      QSignalSpy failed(&picture, &pelmora::WebImage::DownLoadError);
      picture.SetUrl(url);
      ASSERT_TRUE(failed.wait(pelmora_test::kHangLimitMs));
      EXPECT_TRUE(failed[0][0].toString().startsWith(QStringLiteral("HTTP %1").arg(answer.status)))
          << failed[0][0].toString().toStdString();
      EXPECT_TRUE(picture.Picture().frames.isEmpty());
      break;
    }
  }
  EXPECT_FALSE(QFile::exists(target));
  ASSERT_TRUE(closed.WaitForFirst()) << "the connection was never closed";
  EXPECT_LE(closed.bytesSent().first(), limit + pelmora_test::MostBytesInFlight());
}

INSTANTIATE_TEST_SUITE_P(Answers, FailureAnswerTest,
                         ::testing::Combine(::testing::ValuesIn(kAnswers),
                                            ::testing::Values(User::kClient,
                                                              User::kClientWithAccount,
                                                              User::kFetch, User::kPicture)),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return test_support::NameForTest(std::get<Answer>(info.param).name) +
                                  "_To" + UserName(std::get<User>(info.param));
                         });

}  // namespace
