// The background fetch against the stand-in: a whole answer replaces the
// file; every other end (a status, a body past its limit, a deadline passed
// by a server that never answers or never stops trickling, a file that
// cannot be made) leaves the previous file and says so once.
#include "downloader/net/file_fetch.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include "tests/downloader/signal_wait.h"
#include "tests/downloader/standin_fixture.h"
#include "tools/standin/standin_content.h"

namespace {

using pelmora::FileFetch;
using Framing = standin::Delivery::Framing;

// The size limit given to every fetch as the second field of Start's options. AtTheLimit serves
// exactly 10,000 bytes and is saved, while 10,001 is refused.
constexpr qint64 kLimit = 10'000;
// Long enough that only a server that never finishes meets it.
constexpr int kGenerousDeadlineMs = pelmora_test::kHangLimitMs;
// Used only where nothing but the deadline can end the fetch. A case then fails in about 300 ms
// rather than at kHangLimitMs.
constexpr int kShortDeadlineMs = 300;

// Written to the target before each fetch. Any failed fetch must leave exactly these bytes.
const QByteArray kPrevious = "previous banner";

struct FetchCase {
  const char* name;
  std::function<void(standin::Service&)> arrange;
  int deadlineMs;
  // The file the answer leaves; null: none, the previous file stays.
  QByteArray (*saved)(const standin::Service&);
};

// Makes gtest report a failing case by its name alone.
void PrintTo(const FetchCase& c, std::ostream* out) { *out << c.name; }

class FileFetchTest : public ruv_test::StandInTest,
                      public ::testing::WithParamInterface<FetchCase> {
 protected:
  QString Target() const { return Path(QStringLiteral("pelmo_ad.ini")); }
  // A file that cannot be opened reads as "(none)". A missing target then differs from every
  // expected content, even an empty one.
  QByteArray TargetBytes() const {
    QFile file(Target());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
  }
  void WritePrevious() {
    QFile file(Target());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kPrevious);
  }
};

// Checks that Start reports nothing by itself and that Finished comes exactly once, with true only
// when the case saves. errorText must be empty exactly then. The directory listing proves no
// temporary file is left beside the target.
TEST_P(FileFetchTest, ReplacesTheFileOnlyWithAWholeAnswer) {
  const FetchCase& c = GetParam();
  WritePrevious();
  c.arrange(standin_.service());
  FileFetch fetch;
  QSignalSpy finished(&fetch, &FileFetch::Finished);
  fetch.Start(standin_->HttpUrl(standin::kBannerPath), Target(), {c.deadlineMs, kLimit});
  EXPECT_TRUE(fetch.IsRunning());
  EXPECT_TRUE(finished.isEmpty()) << "Finished comes from the loop, never from Start";
  ASSERT_TRUE(finished.wait(pelmora_test::kHangLimitMs));
  ASSERT_EQ(finished.size(), 1);
  const bool saved = c.saved != nullptr;
  EXPECT_EQ(finished[0][0].toBool(), saved) << fetch.errorText().toStdString();
  EXPECT_FALSE(fetch.IsRunning());
  EXPECT_EQ(TargetBytes(), saved ? c.saved(standin_.service()) : kPrevious);
  EXPECT_EQ(fetch.errorText().isEmpty(), saved);
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList({"pelmo_ad.ini"}))
      << "no temporary file may be left behind";
  standin_->Release(standin::kBannerPath);
}

QByteArray Banner(const standin::Service& s) { return s.BannerFile(); }

// The banner file with the stand-in's filler after it, kLimit bytes in all.
QByteArray BannerFilledToTheLimit(const standin::Service& s) {
  // Filled(kLimit) serves the banner, then filler that continues from the banner's length. For a
  // 100-byte banner that is 9,900 filler bytes, 10,000 in all.
  const QByteArray banner = s.BannerFile();
  return banner + standin::content::GeneratedBytes(banner.size(), kLimit - banner.size());
}

// With the default content-length framing the size is announced up front. With chunked framing it
// shows only as the body is counted.
standin::Behaviour Filled(qint64 size, Framing framing = Framing::kContentLength) {
  standin::Behaviour behaviour{.fillTo = size};
  behaviour.delivery.framing = framing;
  return behaviour;
}

// A 302 whose Location header names the given target.
standin::Response Found(const QByteArray& location) {
  standin::Response response;
  response.status = 302;
  response.headers.append({"Location", location});
  return response;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FileFetchTest,
    ::testing::Values(
        FetchCase{"Whole", [](standin::Service&) {}, kGenerousDeadlineMs, Banner},
        FetchCase{"Redirected",
                  [](standin::Service& s) {
                    // Only the target ending in "?here" gets the body, and every other target is
                    // redirected there. Saving "[AD]\r\n" therefore proves the redirect was
                    // followed.
                    s.SetRoute(standin::kBannerPath, [](const standin::Request& r) {
                      return r.target.endsWith("?here")
                                 ? standin::Response{.body = "[AD]\r\n"}
                                 : Found(QByteArray(standin::kBannerPath) + "?here");
                    });
                  },
                  kGenerousDeadlineMs, [](const standin::Service&) { return QByteArray("[AD]\r\n"); }},
        FetchCase{"AtTheLimit",
                  [](standin::Service& s) { s.SetBehaviour(standin::kBannerPath, Filled(kLimit)); },
                  kGenerousDeadlineMs, BannerFilledToTheLimit},
        FetchCase{"LengthOneOver",
                  [](standin::Service& s) {
                    // The announced length is already one over the limit.
                    s.SetBehaviour(standin::kBannerPath, Filled(kLimit + 1));
                  },
                  kGenerousDeadlineMs, nullptr},
        FetchCase{"ChunkedOneOver",
                  [](standin::Service& s) {
                    // The same size in chunks: no length is announced, so the limit must be met
                    // while counting the body.
                    s.SetBehaviour(standin::kBannerPath, Filled(kLimit + 1, Framing::kChunked));
                  },
                  kGenerousDeadlineMs, nullptr},
        FetchCase{"Endless",
                  [](standin::Service& s) {
                    // The body never ends, so only the size limit can stop it.
                    s.SetBehaviour(standin::kBannerPath, {.endlessBody = true});
                  },
                  kGenerousDeadlineMs, nullptr},
        FetchCase{"NotFound",
                  [](standin::Service& s) {
                    // The answer is a 404, which must leave the previous file and not save the
                    // error body.
                    s.SetBehaviour(standin::kBannerPath, {.failTimes = -1, .failStatus = 404});
                  },
                  kGenerousDeadlineMs, nullptr},
        FetchCase{"CutShort",
                  [](standin::Service& s) {
                    // The connection drops after 5,000 of the announced 10,000 bytes. A short body
                    // must not replace the file.
                    standin::Behaviour drop = Filled(kLimit);
                    drop.delivery.dropAfter = kLimit / 2;
                    s.SetBehaviour(standin::kBannerPath, drop);
                  },
                  kGenerousDeadlineMs, nullptr},
        FetchCase{"NeverAnswers",
                  [](standin::Service& s) { s.Hold(standin::kBannerPath); }, kShortDeadlineMs,
                  nullptr},
        // Bytes keep coming, far too slowly to end: only a deadline on the
        // whole fetch ends it, never one that waits for silence.
        FetchCase{"TricklesForever",
                  [](standin::Service& s) {
                    // One byte every 10 ms is about 30 bytes in the 300 ms deadline. That is far
                    // below kLimit, and the line is never silent, so only the whole-fetch deadline
                    // ends it.
                    standin::Behaviour trickle{.endlessBody = true};
                    trickle.delivery.pieceBytes = 1;
                    trickle.delivery.pieceDelayMs = 10;
                    s.SetBehaviour(standin::kBannerPath, trickle);
                  },
                  kShortDeadlineMs, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

class FileFetchStartTest : public ruv_test::StandInTest {};

TEST_F(FileFetchStartTest, AFileThatCannotBeMadeFailsWithoutARequest) {
  FileFetch fetch;
  QSignalSpy finished(&fetch, &FileFetch::Finished);
  fetch.Start(standin_->HttpUrl(standin::kBannerPath), Path("missing/folder/pelmo_ad.ini"),
              {kGenerousDeadlineMs, kLimit});
  EXPECT_TRUE(finished.isEmpty());
  ASSERT_TRUE(finished.wait(pelmora_test::kHangLimitMs));
  EXPECT_FALSE(finished[0][0].toBool());
  EXPECT_TRUE(standin_->Requests().isEmpty());
}

// A file: URL is refused even though the local file holds valid content, and no target is created.
TEST_F(FileFetchStartTest, OnlyWebAddressesAreFetched) {
  QFile local(Path("elsewhere.ini"));
  ASSERT_TRUE(local.open(QIODevice::WriteOnly));
  local.write("[AD]\r\n");
  local.close();
  FileFetch fetch;
  QSignalSpy finished(&fetch, &FileFetch::Finished);
  fetch.Start(QUrl::fromLocalFile(local.fileName()), Path("pelmo_ad.ini"),
              {kGenerousDeadlineMs, kLimit});
  ASSERT_TRUE(finished.wait(pelmora_test::kHangLimitMs));
  EXPECT_FALSE(finished[0][0].toBool());
  EXPECT_FALSE(QFile::exists(Path("pelmo_ad.ini")));
}

TEST_F(FileFetchStartTest, ANewStartEndsTheFetchBeforeItWithoutAWord) {
  standin_->Hold("/held.ini");
  ruv_test::RequestCounter held(standin_.service(), "/held.ini");
  FileFetch fetch;
  QSignalSpy finished(&fetch, &FileFetch::Finished);
  fetch.Start(standin_->HttpUrl("/held.ini"), Path("first.ini"), {kGenerousDeadlineMs, kLimit});
  ASSERT_TRUE(held.WaitForFirst());
  fetch.Start(standin_->HttpUrl(standin::kBannerPath), Path("second.ini"),
              {kGenerousDeadlineMs, kLimit});
  ASSERT_TRUE(finished.wait(pelmora_test::kHangLimitMs));
  standin_->Release("/held.ini");
  EXPECT_EQ(finished.size(), 1);
  EXPECT_TRUE(finished[0][0].toBool());
  EXPECT_TRUE(QFile::exists(Path("second.ini")));
  EXPECT_FALSE(QFile::exists(Path("first.ini")));
}

class FileFetchTrustTest : public ruv_test::StandInTest {
 protected:
  // Fetches the banner file over https; true when it was saved.
  bool FetchOverHttps(FileFetch& fetch, const QString& name) {
    // Each call uses its own spy, so finished[0] is this fetch's result.
    QSignalSpy finished(&fetch, &FileFetch::Finished);
    fetch.Start(standin_->HttpsUrl(standin::kBannerPath), Path(name),
                {kGenerousDeadlineMs, kLimit});
    EXPECT_TRUE(finished.wait(pelmora_test::kHangLimitMs));
    // Reports false when no Finished arrives within the limit, as well as on a failed fetch.
    return !finished.isEmpty() && finished[0][0].toBool();
  }
};

// A fetch trusts the authorities it was given, and another fetch, given
// none, does not share them.
TEST_F(FileFetchTrustTest, FetchesOverHttpsOnlyWithItsOwnAuthority) {
  FileFetch trusting;
  trusting.SetCaCertificates({standin_->Authority()});
  FileFetch stranger;
  EXPECT_TRUE(FetchOverHttps(trusting, "trusted.ini")) << trusting.errorText().toStdString();
  EXPECT_FALSE(FetchOverHttps(stranger, "untrusted.ini"));
  EXPECT_FALSE(stranger.errorText().isEmpty());
  EXPECT_FALSE(QFile::exists(Path("untrusted.ini")));
  QFile saved(Path("trusted.ini"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), standin_->BannerFile());
  EXPECT_EQ(standin_->RequestsTo(standin::kBannerPath).size(), 1);
}

}  // namespace
