// A request whose host name is still being looked up (a slow or dead name
// server) ends at once however it is ended, without waiting for the lookup
// and without stalling the event loop. The lookup stays held until after the
// assertions: a request that waited for it would not end at all.
#include "tests/downloader/held_lookup.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "downloader/net/http_client.h"
#include "tests/downloader/loop_stall_guard.h"
#include "tests/downloader/signal_wait.h"
#include "tests/downloader/standin_fixture.h"

namespace {

using http::HttpClient;
using http::HttpError;

enum class Ending { kAbort, kQuit, kClientGone, kInactivity, kDeadline };

struct LookupEndCase {
  const char* name;
  Ending by;
  HttpError error;  // what the request ends with, while its client lives
};

void PrintTo(const LookupEndCase& c, std::ostream* out) { *out << c.name; }

class HeldLookupEnd : public ::testing::TestWithParam<LookupEndCase> {
 protected:
  void SetUp() override { ruv_test::EnsureApplication(); }
};

TEST_P(HeldLookupEnd, EndsTheRequestWithoutWaitingForTheLookup) {
  const LookupEndCase& c = GetParam();
  // Short enough to end the request soon; the lookup is held for far longer.
  constexpr int kShortMs = 100;
  QObject jarOwner;
  auto client = std::make_unique<HttpClient>(new QNetworkCookieJar(&jarOwner));
  client->SetTimeout(c.by == Ending::kInactivity ? kShortMs : pelmora_test::kHangLimitMs * 3);
  http::RequestLimits limits{HttpClient::kDefaultMaxBufferedBytes};
  if (c.by == Ending::kDeadline) limits.time.deadlineMs = kShortMs;

  pelmora_test::HeldLookup lookup;
  bool ok = true;
  {
    pelmora_test::ApplicationQuit quit;
    lookup.OnStart([&] {
      if (c.by == Ending::kAbort) client->Abort();
      if (c.by == Ending::kQuit) quit.Now();
      if (c.by == Ending::kClientGone) client.reset();
    });
    pelmora_test::LoopStallGuard guard;
    QByteArray body;
    HttpClient* const running = client.get();
    ok = running->Get(QUrl(QStringLiteral("http://%1:1/page").arg(pelmora_test::kHeldHost)), &body,
                      limits);
    EXPECT_LT(guard.LongestGapMs(), pelmora_test::kStallLimitMs);
    lookup.OnStart({});
  }
  EXPECT_FALSE(ok);
  if (client) {
    EXPECT_EQ(client->LastResponse().error, c.error)
        << client->LastResponse().errorText.toStdString();
  }
  // The lookup is still held: the request ended without it.
  EXPECT_TRUE(lookup.WaitForWaiting(1));
  EXPECT_FALSE(lookup.Expired());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, HeldLookupEnd,
    ::testing::Values(LookupEndCase{"Abort", Ending::kAbort, HttpError::kAborted},
                      LookupEndCase{"Quit", Ending::kQuit, HttpError::kAborted},
                      LookupEndCase{"ClientGone", Ending::kClientGone, HttpError::kAborted},
                      LookupEndCase{"InactivityTimeout", Ending::kInactivity, HttpError::kTimeout},
                      LookupEndCase{"Deadline", Ending::kDeadline, HttpError::kTimeout}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
