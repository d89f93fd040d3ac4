// The advertisement banner: reading its file, decoding its pictures, and the
// main window fetching, rotating and opening it against the stand-in.
#include "downloader/app/banner.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QMouseEvent>
#include <QNetworkCookie>
#include <QTest>

#include "downloader/app/sign_in.h"
#include "downloader/app/web_image.h"
#include "downloader/net/answer_limits.h"
#include "downloader/net/file_fetch.h"
#include "downloader/net/http_client.h"
#include "tests/downloader/main_form_fixture.h"
#include "tests/downloader/signal_wait.h"
#include "tests/downloader/standin_fixture.h"
#include "tools/standin/pelmora/pelmora_service_settings.h"
#include "tools/standin/standin.h"
#include "tools/standin/standin_content.h"

namespace {

using pelmora::BannerIntervalSeconds;
using pelmora::IniFile;
using pelmora::ReadBannerList;
using pelmora::TfrmRuvNavi;
using pelmora_test::WaitForSignal;

// The INTERVAL text and the seconds BannerIntervalSeconds must give for it; 0 stands for every
// text it refuses.
struct IntervalCase {
  const char* name;
  QByteArray text;
  int seconds;
};

// Lets gtest name each parameter by its case name in output and test names.
void PrintTo(const IntervalCase& c, std::ostream* out) { *out << c.name; }

class BannerInterval : public ::testing::TestWithParam<IntervalCase> {};

// Only plain decimal, or hex after 0x or 0X, is read. A sign, a blank, trailing text or a bare
// prefix gives 0.
TEST_P(BannerInterval, ReadsDecimalAndHexOnly) {
  EXPECT_EQ(BannerIntervalSeconds(GetParam().text), GetParam().seconds);
}

// The limit cases follow from milliseconds in an int. 2147483 s is 2147483000 ms, below
// 2147483647, so it is kept. 2147484 s would be 2147484000 ms, past it, so it gives 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, BannerInterval,
    ::testing::Values(IntervalCase{"Decimal", "5", 5}, IntervalCase{"Hex", "0x1A", 26},
                      IntervalCase{"HexUpperPrefix", "0X10", 16},
                      IntervalCase{"HexLowerDigits", "0xff", 255}, IntervalCase{"Empty", "", 0},
                      IntervalCase{"Zero", "0", 0}, IntervalCase{"Word", "five", 0},
                      IntervalCase{"Negative", "-3", 0}, IntervalCase{"LeadingBlank", " 5", 0},
                      IntervalCase{"TrailingText", "5s", 0}, IntervalCase{"PrefixOnly", "0x", 0},
                      IntervalCase{"HexWithSign", "0x-5", 0},
                      IntervalCase{"LargestTimerValue", "2147483", 2147483},
                      IntervalCase{"TooLargeForTheTimer", "2147484", 0},
                      IntervalCase{"Huge", "99999999999999999999", 0}),
    [](const ::testing::TestParamInfo<IntervalCase>& info) { return info.param.name; });

// Only numbers 1 and 3 have both IMAGE and LINK, so 2 and 4 are dropped and the lists close up to
// two entries paired by index. INTERVAL=0x3 is 3 s, stored as 3000 ms.
TEST(BannerList, NumbersWithoutBothKeysAreSkippedAndTheListsCloseUp) {
  const pelmora::BannerList list = ReadBannerList(
      IniFile("[AD]\r\nINTERVAL=0x3\r\nIMAGE1=http://a/1.png\r\nIMAGE2=http://a/2.png\r\n"
              "IMAGE3=http://a/3.png\r\nLINK1=http://a/1.html\r\nLINK3=http://a/3.html\r\n"
              "LINK4=http://a/4.html\r\n"));
  EXPECT_EQ(list.intervalMs, 3000);
  EXPECT_EQ(list.pictures, QStringList({"http://a/1.png", "http://a/3.png"}));
  EXPECT_EQ(list.links, QStringList({"http://a/1.html", "http://a/3.html"}));
}

// Keys 0 to 22 are written. Lower- and mixed-case section and key names are still found, but only
// numbers 1 to 20 are read. With no INTERVAL key, intervalMs stays 0.
TEST(BannerList, OnlyNumbersOneToTwentyAreRead) {
  QByteArray text = "[ad]\r\n";
  for (int n = 0; n <= 22; ++n) {
    text += "image" + QByteArray::number(n) + "=p" + QByteArray::number(n) + "\r\n";
    text += "Link" + QByteArray::number(n) + "=l" + QByteArray::number(n) + "\r\n";
  }
  const pelmora::BannerList list = ReadBannerList(IniFile(text));
  ASSERT_EQ(list.pictures.size(), 20);
  EXPECT_EQ(list.pictures.first(), "p1");
  EXPECT_EQ(list.pictures.last(), "p20");
  EXPECT_EQ(list.links.last(), "l20");
  EXPECT_EQ(list.intervalMs, 0);
}

// LINK1 is present but empty, which still pairs it with IMAGE1; the empty link is kept as it is.
TEST(BannerList, AnEmptyValueStillCounts) {
  const pelmora::BannerList list = ReadBannerList(IniFile("[AD]\nIMAGE1=http://a/1.png\nLINK1=\n"));
  EXPECT_EQ(list.pictures, QStringList({"http://a/1.png"}));
  EXPECT_EQ(list.links, QStringList({""}));
}

// The same keys under any section other than AD give no pictures and no interval.
TEST(BannerList, KeysOutsideTheSectionAreNotRead) {
  const pelmora::BannerList list =
      ReadBannerList(IniFile("[OTHER]\nINTERVAL=5\nIMAGE1=http://a/1.png\nLINK1=http://a/\n"));
  EXPECT_TRUE(list.pictures.isEmpty());
  EXPECT_EQ(list.intervalMs, 0);
}

// A solid red picture of the given size, encoded as PNG into memory through QBuffer, for the size
// and pixel limits below.
QByteArray Png(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

// With three frames and 25 passed, the decoder must give all three frames, distinct at (10,10),
// each with a 250 ms delay.
TEST(DecodePicture, AnimatedGifGivesEveryFrameWithItsDelay) {
  const pelmora::DecodedPicture picture = pelmora::DecodePicture(
      standin::content::AnimatedBannerPicture(3, 25), notice::PictureSettings());
  ASSERT_EQ(picture.frames.size(), 3);
  EXPECT_EQ(picture.frames[0].size(), QSize(240, 80));
  EXPECT_NE(picture.frames[0].pixel(10, 10), picture.frames[1].pixel(10, 10));
  EXPECT_EQ(picture.delaysMs, QList<int>({250, 250, 250}));
}

// The pixel limit covers the frames together. 100 × 100 = 10000 passes and 101 × 100 = 10100 does
// not. Three 240 × 80 frames are 57600 pixels, past the 38400 limit. Any PNG runs past 50 bytes:
// its signature (8), IHDR (25), IEND (12) and one IDAT chunk's framing (12) already make 57. Text
// and empty input give no frames.
TEST(DecodePicture, PicturesBeyondTheLimitsOrNoPictureGiveNothing) {
  notice::PictureSettings limits;
  limits.max_pixels = 100 * 100;
  EXPECT_EQ(pelmora::DecodePicture(Png(100, 100), limits).frames.size(), 1);
  EXPECT_TRUE(pelmora::DecodePicture(Png(101, 100), limits).frames.isEmpty());
  // Three frames of 240 x 80 are more pixels than two frames' worth.
  limits.max_pixels = 2 * 240 * 80;
  EXPECT_TRUE(pelmora::DecodePicture(standin::content::AnimatedBannerPicture(3, 10), limits)
                  .frames.isEmpty());
  limits = {};
  limits.max_file_bytes = 50;
  EXPECT_TRUE(pelmora::DecodePicture(Png(100, 100), limits).frames.isEmpty());
  EXPECT_TRUE(pelmora::DecodePicture("<html>not found</html>", {}).frames.isEmpty());
  EXPECT_TRUE(pelmora::DecodePicture({}, {}).frames.isEmpty());
}

// Each test gets a fresh standin_ server and window fixture. SetUp stops the test with the
// server's error text when the server could not start.
class BannerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(standin_.ok()) << standin_.error().toStdString(); }

  // The window started with the stand-in as the service's web server, once
  // the banner file's fetch has ended.
  TfrmRuvNavi& Start(const QString& authorityFile = {}) {
    // The fetch starts during FormCreate, so waiting for Finished here covers the whole download
    // and reading of the banner file.
    TfrmRuvNavi& form = StartFetching(authorityFile);
    EXPECT_TRUE(WaitForSignal(form.bannerFetch, &pelmora::FileFetch::Finished));
    return form;
  }
  // The same while the banner file is on its way. `authorityFile`: the
  // certificate authorities (PEM) the service configuration names.
  TfrmRuvNavi& StartFetching(const QString& authorityFile = {}) {
    f_.StoreFlatRate(0);
    // Points the stored service settings at standin_ and names the authority file, if any, for the
    // window to trust.
    standin::StorePelmoraService(f_.store, standin_.service(), authorityFile);
    TfrmRuvNavi& form = f_.Make();
    // Routes startBannerHook to StartBanner, so the banner fetch actually starts when FormCreate
    // runs.
    form.startBannerHook = [&form] { form.StartBanner(); };
    form.FormCreate();
    return form;
  }
  // The stand-in's authority in a file of the window's temporary folder.
  QString AuthorityFile() {
    // Writes standin_'s authority as PEM into the fixture's temporary folder, which the service
    // settings can then name.
    const QString path = f_.temp.filePath(QStringLiteral("standin-ca.pem"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(standin_->Authority().toPem());
    return path;
  }
  // The rotation's own timer stopped once its interval is known, so a test
  // steps it alone.
  static void StopRotation(TfrmRuvNavi& form) { form.tmrAd->stop(); }

  // Picture n's address on standin_, for comparing with WebImage1->Url(); n counts from 1 while
  // bannerPosition counts from 0.
  QUrl Picture(int n) const {
    return standin_->HttpUrl(QByteArray(standin::kBannerPicturePrefix) + QByteArray::number(n) +
                             ".png");
  }
  QUrl Link(int n) const {
    return standin_->HttpUrl("/redevazudu/pelmo/link" + QByteArray::number(n) + ".html");
  }

  // sendEvent delivers press and release at once, so a click's effect, such as an opened link, can
  // be checked on the next line.
  static void Click(QWidget* widget) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5),
                        widget->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
  }

  // Members are destroyed in reverse order, so f_ and its window go before standin_.
  standin::StandIn standin_;
  pelmora_test::MainFormFixture f_;
};

// The standin_ banner file gives 5 s, read as 5000 ms. The rotation is stopped so that each
// tmrAdTimer call below is one step. Position 0 shows Picture(1). One tick moves to position 1 and
// Picture(2), and a click then opens Link(2), the link of the current position. Two more ticks go
// 1 → 2 → 0.
TEST_F(BannerTest, ShowsRotatesAndOpensTheCurrentLink) {
  TfrmRuvNavi& form = Start();
  EXPECT_TRUE(QFile::exists(form.session.workFolder + "pelmo_ad.ini"));
  EXPECT_EQ(form.tmrAd->interval(), 5000);
  EXPECT_TRUE(form.tmrAd->isActive());
  StopRotation(form);
  EXPECT_EQ(form.bannerPictures.size(), standin::content::kBannerPictureCount);
  EXPECT_EQ(form.bannerPosition, 0);
  EXPECT_EQ(form.WebImage1->Url(), Picture(1));
  ASSERT_TRUE(WaitForSignal(form.WebImage1, &pelmora::WebImage::Loaded));
  ASSERT_FALSE(form.WebImage1->pixmap().isNull());
  EXPECT_EQ(form.WebImage1->pixmap().size(), QSize(240, 80));
  EXPECT_EQ(form.WebImage1->size(), QSize(240, 80));
  EXPECT_EQ(form.WebImage1->cursor().shape(), Qt::PointingHandCursor);

  form.tmrAdTimer();
  EXPECT_EQ(form.WebImage1->Url(), Picture(2));
  Click(form.WebImage1);
  EXPECT_EQ(f_.desktop.openedLinks, QList<QUrl>({Link(2)}));

  form.tmrAdTimer();
  form.tmrAdTimer();  // past the last picture: the first again
  EXPECT_EQ(form.bannerPosition, 0);
  EXPECT_EQ(form.WebImage1->Url(), Picture(1));
  EXPECT_TRUE(f_.dialogs.asked.empty());
}

// A banner host that never answers holds nothing back: the window comes up
// with the banner's request still out, and Connect signs in meanwhile.
TEST_F(BannerTest, TheWindowComesUpAndSignsInWhileTheBannerHostNeverAnswers) {
  // Hold keeps the banner request unanswered, and the counter shows when it has arrived, so the
  // rest runs with the fetch still out.
  standin_->Hold(standin::kBannerPath);
  ruv_test::RequestCounter banner_requests(standin_.service(), standin::kBannerPath);
  TfrmRuvNavi& form = StartFetching();
  pelmora::InstallSignIn(form);
  form.session.settings.gUserName = "member01";
  form.session.settings.gPass = "pass01";
  // The sign-in's client trusts standin_'s authority, so Connect can complete over TLS.
  form.httpCredit->SetCaCertificates({standin_->Authority()});
  form.show();
  ASSERT_TRUE(banner_requests.WaitForFirst());
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.bannerFetch->IsRunning());

  // The sign-in must finish and show the download page while the banner fetch is still running and
  // no pictures are known.
  QTest::mouseClick(form.btnConnect, Qt::LeftButton);
  // The streamed text is built only when the expectation fails, that is when asked holds a dialog
  // to show.
  EXPECT_TRUE(f_.dialogs.asked.empty()) << f_.dialogs.asked.front().text.toStdString();
  EXPECT_EQ(form.GetCommandState(), pelmora::CommandState::kSignedIn);
  EXPECT_EQ(form.pages().VisiblePage(), pelmora::kDownloadPage);
  EXPECT_TRUE(form.bannerFetch->IsRunning());
  EXPECT_TRUE(form.bannerPictures.isEmpty());

  // Once released, the held file arrives, and the rotation fills in and shows Picture(1) as on a
  // normal start.
  standin_->Release(standin::kBannerPath);
  ASSERT_TRUE(WaitForSignal(form.bannerFetch, &pelmora::FileFetch::Finished));
  EXPECT_EQ(form.bannerPictures.size(), standin::content::kBannerPictureCount);
  EXPECT_EQ(form.WebImage1->Url(), Picture(1));
}

// The banner file is held to kMaxBannerFileBytes: at the limit it shows;
// one byte more and nothing shows, and the earlier file stays as it was.
TEST_F(BannerTest, ABannerFileLongerThanTheLimitShowsNothing) {
  // Pass 0 must run first: pass 1 checks that the file saved by pass 0 is left as it was.
  for (const qint64 extra : {0, 1}) {
    SCOPED_TRACE(extra);
    QByteArray file = standin_->BannerFile() + "PAD=";
    // Pads with 'x' so that, after the 2 bytes of "\r\n", the total is exactly the limit plus
    // extra. For example, 300 bytes so far gives limit − 302 x's, then 300 + (limit − 302) + 2 =
    // limit.
    file.append(pelmora::kMaxBannerFileBytes + extra - file.size() - 2, 'x').append("\r\n");
    ASSERT_EQ(file.size(), pelmora::kMaxBannerFileBytes + extra);
    standin_->SetFile(standin::kBannerPath, file);
    TfrmRuvNavi& form = Start();
    QFile saved(form.session.workFolder + "pelmo_ad.ini");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    if (extra == 0) {
      EXPECT_EQ(saved.readAll(), file);
      EXPECT_EQ(form.bannerPictures.size(), standin::content::kBannerPictureCount);
    } else {
      // The oversized file is never written, so the saved file keeps the limit's size from pass 0,
      // and no banner or timer starts.
      EXPECT_EQ(saved.size(), pelmora::kMaxBannerFileBytes) << "the earlier file stays";
      EXPECT_TRUE(form.bannerPictures.isEmpty());
      EXPECT_TRUE(form.WebImage1->Url().isEmpty());
      EXPECT_FALSE(form.tmrAd->isActive());
    }
    EXPECT_TRUE(f_.dialogs.asked.empty());
  }
}

TEST_F(BannerTest, TheFetchCarriesNoAccountAndNoSessionCookie) {
  // A web server that asks for an account gets none, and no banner shows.
  standin_->SetRoute(standin::kBannerPath, [this](const standin::Request& request) {
    standin::Response response;
    if (standin::HeaderValue(request.headers, "Authorization").isEmpty()) {
      response.status = 401;
      response.headers.append(
          qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"web\"")));
    } else {
      response.body = standin_->BannerFile();
    }
    return response;
  });
  TfrmRuvNavi& form = Start();
  // As after a sign-in: the account on the main client, a session cookie in the jar.
  form.httpCredit->SetCredentials("member01", "pass01");
  QNetworkCookie session("GWSESSION", "1");
  session.setDomain("127.0.0.1");
  session.setPath("/");
  ASSERT_TRUE(form.session.cookieJar->insertCookie(session));
  // A second fetch started after the account and cookie exist, so both fetches must be checked.
  form.StartBanner();
  ASSERT_TRUE(WaitForSignal(form.bannerFetch, &pelmora::FileFetch::Finished));
  const QList<standin::RecordedRequest> fetches = standin_->RequestsTo(standin::kBannerPath);
  // At least FormCreate's fetch and this one. Neither may carry Authorization or Cookie, even
  // after the 401 challenge.
  ASSERT_GE(fetches.size(), 2);
  for (const standin::RecordedRequest& fetch : fetches) {
    EXPECT_TRUE(fetch.Header("Authorization").isEmpty());
    EXPECT_TRUE(fetch.Header("Cookie").isEmpty());
  }
  EXPECT_TRUE(form.bannerPictures.isEmpty());
  EXPECT_FALSE(form.tmrAd->isActive());
}

TEST_F(BannerTest, AFailedFetchShowsNothingAndSaysNothing) {
  // Every banner request answers 404. The fetch ends quietly: interval 0, position -1, no picture,
  // and a click opens nothing.
  standin_->SetBehaviour(standin::kBannerPath, {.failTimes = -1, .failStatus = 404});
  TfrmRuvNavi& form = Start();
  EXPECT_FALSE(form.tmrAd->isActive());
  EXPECT_EQ(form.tmrAd->interval(), 0);
  EXPECT_TRUE(form.bannerPictures.isEmpty());
  EXPECT_EQ(form.bannerPosition, -1);
  EXPECT_TRUE(form.WebImage1->Url().isEmpty());
  EXPECT_TRUE(f_.dialogs.asked.empty());
  Click(form.WebImage1);
  EXPECT_TRUE(f_.desktop.openedLinks.isEmpty());
}

TEST_F(BannerTest, NoNumberWithBothKeysStopsTheTimer) {
  // IMAGE1 has no LINK1, so no number has both keys; nothing shows and the timer is left stopped
  // with interval 0.
  standin_->SetFile(standin::kBannerPath, "[AD]\r\nINTERVAL=5\r\nIMAGE1=http://{HTTP}/x.png\r\n");
  TfrmRuvNavi& form = Start();
  EXPECT_FALSE(form.tmrAd->isActive());
  EXPECT_EQ(form.tmrAd->interval(), 0);
  EXPECT_TRUE(form.WebImage1->Url().isEmpty());
  Click(form.WebImage1);
  EXPECT_TRUE(f_.desktop.openedLinks.isEmpty());
}

TEST_F(BannerTest, WithoutAnIntervalTheFirstPictureStays) {
  // INTERVAL=soon reads as 0, so the timer stays off, but picture 1 is still shown and loads.
  standin_->SetFile(
      standin::kBannerPath,
      "[AD]\r\nINTERVAL=soon\r\nIMAGE1=http://{HTTP}/redevazudu/pelmo/ad1.png\r\n"
      "LINK1=http://{HTTP}/1.html\r\nIMAGE2=http://{HTTP}/redevazudu/pelmo/ad2.png\r\n"
      "LINK2=http://{HTTP}/2.html\r\n");
  TfrmRuvNavi& form = Start();
  EXPECT_FALSE(form.tmrAd->isActive());
  EXPECT_EQ(form.WebImage1->Url(), Picture(1));
  ASSERT_TRUE(WaitForSignal(form.WebImage1, &pelmora::WebImage::Loaded));
}

TEST_F(BannerTest, LinksOutsideTheAllowListAreNotOpened) {
  // A javascript: link, a file: link and a host with a blank in it; each position is clicked once,
  // and none of them may be opened.
  standin_->SetFile(standin::kBannerPath,
                    "[AD]\r\nIMAGE1=http://{HTTP}/redevazudu/pelmo/ad1.png\r\n"
                    "LINK1=javascript:alert(1)\r\nIMAGE2=http://{HTTP}/redevazudu/pelmo/ad2.png\r\n"
                    "LINK2=file:///etc/passwd\r\nIMAGE3=http://{HTTP}/redevazudu/pelmo/ad3.png\r\n"
                    "LINK3=http://exa mple.com/\r\n");
  TfrmRuvNavi& form = Start();
  for (int n = 0; n < 3; ++n) {
    Click(form.WebImage1);
    form.tmrAdTimer();
  }
  EXPECT_TRUE(f_.desktop.openedLinks.isEmpty());
}

// A banner link and what a click on it must pass to the desktop.
struct BannerLinkCase {
  const char* name;
  const char* link;    // as the banner file writes it
  const char* opened;  // what a click opens; nullptr: nothing
};

void PrintTo(const BannerLinkCase& c, std::ostream* out) { *out << c.name; }

class BannerLinkTest : public BannerTest, public ::testing::WithParamInterface<BannerLinkCase> {};

// The scheme and host decide; the link opens as written, whatever it holds.
TEST_P(BannerLinkTest, AClickOpensTheLinkAsWrittenOrNothing) {
  const QByteArray link = GetParam().link;
  standin_->SetFile(standin::kBannerPath,
                    "[AD]\r\nIMAGE1=http://{HTTP}/redevazudu/pelmo/ad1.png\r\nLINK1=" + link);
  TfrmRuvNavi& form = Start();
  ASSERT_EQ(form.bannerLinks.size(), 1);
  Click(form.WebImage1);
  const QList<QUrl> expected =
      GetParam().opened ? QList<QUrl>{QUrl(GetParam().opened)} : QList<QUrl>{};
  EXPECT_EQ(f_.desktop.openedLinks, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Links, BannerLinkTest,
    ::testing::Values(
        BannerLinkCase{"WebAddress", "https://example.com/a?b=1", "https://example.com/a?b=1"},
        BannerLinkCase{"WebAddressNamingAMailAddress",
                       "https://example.com/share?to=mailto://info@example.com",
                       "https://example.com/share?to=mailto://info@example.com"},
        BannerLinkCase{"MailAddressPathAfterAHost", "http://example.com/mailto://x",
                       "http://example.com/mailto://x"},
        BannerLinkCase{"MailAddress", "mailto:info@example.com", "mailto:info@example.com"},
        BannerLinkCase{"MailAddressWithSlashes", "mailto://info@example.com",
                       "mailto://info@example.com"},
        BannerLinkCase{"NoHost", "http:///etc/passwd", nullptr},
        BannerLinkCase{"OtherScheme", "ftp://example.com/", nullptr}),
    [](const ::testing::TestParamInfo<BannerLinkCase>& info) {
      return std::string(info.param.name);
    });

TEST_F(BannerTest, APictureThatDoesNotLoadSendsTheRotationBackToTheStart) {
  // Picture 1 loads. Picture 2 is missing, picture 3 is a file: address, and picture 4 is HTML
  // text instead of a picture.
  standin_->SetFile(standin::kBannerPath,
                    "[AD]\r\nINTERVAL=7\r\nIMAGE1=http://{HTTP}/redevazudu/pelmo/ad1.png\r\n"
                    "LINK1=http://{HTTP}/1.html\r\nIMAGE2=http://{HTTP}/missing.png\r\n"
                    "LINK2=http://{HTTP}/2.html\r\nIMAGE3=file:///etc/hostname\r\n"
                    "LINK3=http://{HTTP}/3.html\r\nIMAGE4=http://{HTTP}/redevazudu/settei/x.txt\r\n"
                    "LINK4=http://{HTTP}/4.html\r\n");
  standin_->SetFile("/redevazudu/settei/x.txt", "<html>no picture</html>");
  TfrmRuvNavi& form = Start();
  EXPECT_TRUE(form.tmrAd->isActive());
  EXPECT_EQ(form.tmrAd->interval(), 7000);
  StopRotation(form);
  ASSERT_TRUE(WaitForSignal(form.WebImage1, &pelmora::WebImage::Loaded));
  // Each failure sends the position back to 0, so the test puts it back to n − 1 before the next
  // tick. For n = 2: the tick gives 1, the error gives 0, and the test restores 1, so the next
  // tick reaches 2.
  for (int n = 2; n <= 4; ++n) {
    form.tmrAdTimer();
    ASSERT_EQ(form.bannerPosition, n - 1);
    ASSERT_TRUE(WaitForSignal(form.WebImage1, &pelmora::WebImage::DownLoadError)) << n;
    EXPECT_EQ(form.bannerPosition, 0) << n;
    form.bannerPosition = n - 1;
  }
  // Failed fetches clear the interval (see the 404 test), but a picture's failure keeps 7000.
  EXPECT_EQ(form.tmrAd->interval(), 7000) << "a picture's failure leaves the rotation going";
  // Picture 3 is no web address: nothing was asked of any server for it.
  for (const standin::RecordedRequest& request : standin_->Requests())
    EXPECT_FALSE(request.path.contains("hostname"));
}

TEST_F(BannerTest, ASinglePictureIsSetAgainAtEveryTick) {
  // With one pair, every tick sets the same address again: the position stays 0 and the picture
  // loads again, and a click still opens its link.
  standin_->SetFile(standin::kBannerPath,
                    "[AD]\r\nINTERVAL=1\r\nIMAGE1=http://{HTTP}/redevazudu/pelmo/anim.gif\r\n"
                    "LINK1=https://example.com/\r\n");
  TfrmRuvNavi& form = Start();
  EXPECT_TRUE(form.tmrAd->isActive());
  EXPECT_EQ(form.tmrAd->interval(), 1000);
  StopRotation(form);
  const QUrl animation = standin_->HttpUrl(standin::kBannerAnimationPath);
  EXPECT_EQ(form.WebImage1->Url(), animation);
  ASSERT_TRUE(WaitForSignal(form.WebImage1, &pelmora::WebImage::Loaded));
  form.tmrAdTimer();
  EXPECT_EQ(form.bannerPosition, 0);
  EXPECT_EQ(form.WebImage1->Url(), animation);
  ASSERT_TRUE(WaitForSignal(form.WebImage1, &pelmora::WebImage::Loaded));
  Click(form.WebImage1);
  EXPECT_EQ(f_.desktop.openedLinks, QList<QUrl>({QUrl("https://example.com/")}));
}

TEST_F(BannerTest, AnimatedPicturesAnimate) {
  // The animation must advance on its own to frame 2, whose pixel at (5,5) differs from frame 0.
  standin_->SetFile(
      standin::kBannerPath,
      "[AD]\r\nIMAGE1=http://{HTTP}/redevazudu/pelmo/anim.gif\r\nLINK1=http://a/\r\n");
  TfrmRuvNavi& form = Start();
  ASSERT_TRUE(WaitForSignal(form.WebImage1, &pelmora::WebImage::Loaded));
  ASSERT_EQ(form.WebImage1->Picture().frames.size(), 3);
  EXPECT_EQ(form.WebImage1->CurrentFrame(), 0);
  const QImage first = form.WebImage1->pixmap().toImage();
  EXPECT_TRUE(pelmora_test::WaitUntil([&] { return form.WebImage1->CurrentFrame() == 2; }));
  EXPECT_NE(form.WebImage1->pixmap().toImage().pixel(5, 5), first.pixel(5, 5));
}

// The banner file's address is http, but its server may send it on to
// https: the banner's fetches, the file's and the pictures', trust the
// authorities that the configuration names, as every request of the window
// does; without them the server is refused.
class SecureBannerTest : public BannerTest, public ::testing::WithParamInterface<bool> {};

// The http banner path answers 302 to an https copy of the file. With the authority file, the
// redirect is followed and the https picture loads over TLS. Without it, no request ever reaches
// the https path and nothing shows, silently. In both cases the http path sees exactly one
// request.
TEST_P(SecureBannerTest, ABannerFileRedirectedToHttpsShowsOnlyWithTheConfiguredAuthority) {
  const bool configured = GetParam();
  const QByteArray securePath = "/secure/pelmo_ad.ini";
  const QByteArray location = standin_->HttpsUrl(securePath).toEncoded();
  standin_->SetRoute(standin::kBannerPath, [location](const standin::Request&) {
    standin::Response found;
    found.status = 302;
    found.headers.append({"Location", location});
    return found;
  });
  standin_->SetFile(securePath,
                    "[AD]\r\nIMAGE1=https://{HTTPS}/redevazudu/pelmo/ad1.png\r\n"
                    "LINK1=https://{HTTPS}/1.html\r\n");
  TfrmRuvNavi& form = Start(configured ? AuthorityFile() : QString());
  ASSERT_EQ(standin_->RequestsTo(standin::kBannerPath).size(), 1);
  if (!configured) {
    EXPECT_TRUE(standin_->RequestsTo(securePath).isEmpty()) << "refused before any request";
    EXPECT_TRUE(form.bannerPictures.isEmpty());
    EXPECT_TRUE(form.WebImage1->Url().isEmpty());
    EXPECT_TRUE(f_.dialogs.asked.empty());
    return;
  }
  const QUrl picture = standin_->HttpsUrl("/redevazudu/pelmo/ad1.png");
  ASSERT_EQ(form.bannerPictures.size(), 1) << form.bannerFetch->errorText().toStdString();
  EXPECT_EQ(form.bannerPictures[0].toStdString(), picture.toString().toStdString());
  EXPECT_EQ(form.WebImage1->Url(), picture);
  ASSERT_TRUE(WaitForSignal(form.WebImage1, &pelmora::WebImage::Loaded));
  EXPECT_EQ(form.WebImage1->pixmap().size(), QSize(240, 80));
  ASSERT_EQ(standin_->RequestsTo("/redevazudu/pelmo/ad1.png").size(), 1);
  EXPECT_TRUE(standin_->RequestsTo("/redevazudu/pelmo/ad1.png")[0].tls);
  // The window's clients (the sign-in's and the download page's) trust it too.
  const QList<http::HttpClient*> clients = form.findChildren<http::HttpClient*>();
  EXPECT_EQ(clients.size(), 2);
  for (http::HttpClient* client : clients) {
    QByteArray body;
    EXPECT_TRUE(client->Get(standin_->HttpsUrl(securePath), &body))
        << client->LastResponse().errorText.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Authorities, SecureBannerTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           // Names the two cases by whether the authority file is configured.
                           return std::string(info.param ? "Configured" : "NotConfigured");
                         });

// A banner file over http may name pictures on https: a server that no
// configured authority vouches for is refused, and the rotation goes on.
TEST_F(BannerTest, AnHttpsPictureWithoutTheAuthorityDoesNotLoad) {
  // The picture fails with DownLoadError and an empty pixmap, no request reaches its path, and the
  // interval stays 5000, so the rotation goes on.
  standin_->SetFile(standin::kBannerPath,
                    "[AD]\r\nINTERVAL=5\r\nIMAGE1=https://{HTTPS}/redevazudu/pelmo/ad1.png\r\n"
                    "LINK1=https://{HTTPS}/1.html\r\n");
  TfrmRuvNavi& form = Start();
  StopRotation(form);
  EXPECT_EQ(form.WebImage1->Url(), standin_->HttpsUrl("/redevazudu/pelmo/ad1.png"));
  ASSERT_TRUE(WaitForSignal(form.WebImage1, &pelmora::WebImage::DownLoadError));
  EXPECT_TRUE(form.WebImage1->pixmap().isNull());
  EXPECT_TRUE(standin_->RequestsTo("/redevazudu/pelmo/ad1.png").isEmpty());
  EXPECT_EQ(form.tmrAd->interval(), 5000);
}

}  // namespace
