// The Connect command against the stand-in gateway: both plans, the marker
// texts, the "302" handling, server errors, the messages, the error log and
// the page reached; and the hosts the account may be sent to.
#include "downloader/app/sign_in.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include "common/cp932.h"
#include "downloader/config/error_log.h"
#include "downloader/config/service_config_store.h"
#include "downloader/net/answer_limits.h"
#include "downloader/net/credential_hosts.h"
#include "downloader/pages/browser_frame.h"
#include "downloader/pages/start_frame.h"
#include "tests/downloader/held_lookup.h"
#include "tests/downloader/loop_stall_guard.h"
#include "tests/downloader/main_form_fixture.h"
#include "tests/downloader/operation_end.h"
#include "tests/downloader/standin_fixture.h"
#include "tests/downloader/standin_service_config.h"
#include "tools/standin/standin.h"
#include "tools/standin/standin_content.h"

namespace {

using pelmora::CommandState;
using pelmora::MessageKind;
using pelmora::TfrmRuvNavi;
using standin::SignInAnswer;

// The failure tail used when the gateway answered. Tests prepend the plan and the course in
// brackets.
const QString kFlatFailureTail = QStringLiteral(
    "で認証エラーが発生しました。\r\n設定したユーザーIDとパスワードをご確認ください。");
// The failure tail used when no answer came at all. It adds the network connection to what the
// user is told to check.
const QString kFlatNoAnswerTail = QStringLiteral(
    "で認証エラーが発生しました。\r\n"
    "設定したユーザーIDとパスワード、またはネット接続環境をご確認ください。");
// Pay-per-use failures share one text that ends in the HTTP status, for example 200 for a
// wrong-password page or 500 for a server error.
const QString kPayPerUseFailurePrefix = QStringLiteral(
    "従量制で認証エラーが発生しました。\r\n"
    "設定したユーザーIDとパスワード、またはネット接続環境をご確認ください。\r\n\r\nStatusCode=");

// The page markers are matched as CP932 bytes, so test pages are converted from UTF-8 before they
// are served.
QByteArray Cp932(const char* utf8) { return QByteArray::fromStdString(cp932::FromUtf8(utf8)); }

// The reason phrase is passed as given, so a test can send a status line whose reason is not OK.
standin::Response Page(int status, const QByteArray& body, const QByteArray& reason = {}) {
  standin::Response response;
  response.status = status;
  response.reason = reason;
  response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/html")));
  response.body = body;
  return response;
}

// A "302" pointing at `location`.
standin::Response Found(const QByteArray& location) {
  // Status, body and content type come from Page, and only Location is added. A redirect without
  // Location needs its own answer.
  standin::Response found = Page(302, "moved");
  found.headers.append(qMakePair(QByteArray("Location"), location));
  return found;
}

// Each test gets a fresh local HTTPS server and a fresh main-window fixture. The form is created
// only when the test calls Start.
class ConnectTest : public ::testing::Test {
 protected:
  // Fails at once with the server's error text if it could not start, rather than failing later on
  // a missing answer.
  void SetUp() override { ASSERT_TRUE(standin_.ok()) << standin_.error().toStdString(); }

  // The window started on `plan` (and `course`) with the stand-in as gateway.
  TfrmRuvNavi& Start(int plan, int course, const QString& user = "member01",
                     const QString& password = "pass01") {
    // Plan and course are stored before Created, so start-up reads them as saved choices.
    f_.store.Set("frmOption", "gJuryo", QString::number(plan));
    f_.store.Set("frmOption", "gCourse", QString::number(course));
    // The listing that follows a sign-in reads the stand-in's settings files.
    pelmora_test::StoreStandInService(f_.store, standin_.service());
    // gateway_ overrides the gateway host only when a test set it, for a closed port or a held
    // name lookup.
    if (!gateway_.isEmpty()) f_.store.Set(pelmora::kServiceSection, "GatewayHost", gateway_);
    TfrmRuvNavi& form = f_.Created();
    form.session.settings.gUserName = user;
    form.session.settings.gPass = password;
    // The client must trust the server's own authority for TLS. The 5000 ms timeout keeps a hung
    // request from stalling the test.
    form.httpCredit->SetCaCertificates({standin_->Authority()});
    form.httpCredit->SetTimeout(5000);
    // Pay per use always lists by kind: one kind chosen.
    pelmora::SetDown(form.fraStart1->chk[0], true);
    // InstallSignIn wires Connect to the sign-in code on the built form, so it must follow
    // Created.
    pelmora::InstallSignIn(form);
    // Start-up dialogs are dropped here, so Messages holds only what the sign-in raised.
    f_.dialogs.asked.clear();
    return form;
  }

  // Every message the sign-in raised must be an error. The texts are returned in order for
  // whole-list comparison.
  QStringList Messages() const {
    QStringList texts;
    for (const auto& asked : f_.dialogs.asked) {
      EXPECT_EQ(asked.kind, MessageKind::kError);
      texts << asked.text;
    }
    return texts;
  }

  // The idle state after a refused or ended sign-in: start page shown, Connect and Option enabled,
  // Abort disabled, and Connect's caption back from its busy text.
  void ExpectSignedOut(TfrmRuvNavi& form) {
    EXPECT_EQ(form.GetCommandState(), CommandState::kIdle);
    EXPECT_EQ(form.pages().VisiblePage(), pelmora::kStartPage);
    EXPECT_TRUE(form.btnConnect->isEnabled());
    EXPECT_TRUE(form.btnOption->isEnabled());
    EXPECT_FALSE(form.btnAbort->isEnabled());
    EXPECT_EQ(form.btnConnect->text(), QStringLiteral("接続"));
  }

  // The requests that went out and how the last answer ended: with a failed
  // expectation this tells at which step the sign-in stopped.
  std::string Trail(TfrmRuvNavi& form) const {
    std::string trail = "requests:";
    for (const standin::RecordedRequest& request : standin_->Requests())
      trail += " " + request.method.toStdString() + " " + request.target.toStdString() + ";";
    // When no answer came, LastResponse has status 0 and an error text, and the trail shows both.
    const http::HttpResponse& last = form.httpCredit->LastResponse();
    return trail + " last answer: " + std::to_string(last.status) + " " +
           last.errorText.toStdString();
  }

  // The state a successful sign-in must leave. The trail is attached to every check, so any
  // failure shows which requests went out.
  void ExpectSignedIn(TfrmRuvNavi& form, const QString& status2) {
    SCOPED_TRACE(Trail(form));
    EXPECT_TRUE(f_.dialogs.asked.empty()) << Messages().join('|').toStdString();
    EXPECT_EQ(form.GetCommandState(), CommandState::kSignedIn);
    EXPECT_EQ(form.pages().VisiblePage(), pelmora::kDownloadPage);
    EXPECT_FALSE(form.btnConnect->isEnabled());
    EXPECT_FALSE(form.btnOption->isEnabled());
    EXPECT_FALSE(form.mnuAbout->isEnabled());
    EXPECT_TRUE(form.btnAbort->isEnabled());
    EXPECT_TRUE(form.fraBrowser1->quiet);
    EXPECT_NE(form.fraBrowser1->Browser(), nullptr);
    EXPECT_EQ(form.sta1->text(), QStringLiteral("@nifty"));
    EXPECT_EQ(form.sta2->text(), status2);
    EXPECT_EQ(form.btnConnect->text(), QStringLiteral("接続"));
  }

  // Returns empty when the log file does not exist, so the contains checks then fail cleanly.
  QByteArray ErrorLog() {
    QFile log(f_.form->session.workFolder + pelmora::kErrorLogName);
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
  }

  standin::StandIn standin_;
  pelmora_test::MainFormFixture f_;
  QString gateway_;  // the gateway's host and port when not the stand-in's
};

// --- Flat rate

class FlatRateSignIn : public ConnectTest, public ::testing::WithParamInterface<int> {};

// Each course posts once over TLS to its own path. The body carries the fixed fields, then the
// user id as CRSRED and the password as CRSBLU, in that order.
TEST_P(FlatRateSignIn, MemberPageOpensTheDownloadPageOfTheCourse) {
  const int course = GetParam();
  TfrmRuvNavi& form = Start(0, course);
  form.btnConnectClick();

  ExpectSignedIn(form, pelmora::CourseName(course));
  const auto posts = standin_->RequestsTo(standin::FlatSignInPath(course));
  ASSERT_EQ(posts.size(), 1);
  EXPECT_EQ(posts[0].method, "POST");
  EXPECT_TRUE(posts[0].tls);
  EXPECT_EQ(posts[0].body, "CRSYLW=0&CRSPNK=NULL&CRSRED=member01&CRSBLU=pass01");
}

// Turns 0, 1 and 2 into CourseA, CourseB and CourseC.
INSTANTIATE_TEST_SUITE_P(Courses, FlatRateSignIn, ::testing::Values(0, 1, 2), [](const auto& info) {
  return "Course" + std::string(1, char('A' + info.param));
});

// A flat-rate failure row: arrange changes the server before Start, and the password is sent as
// given.
struct FlatFailure {
  const char* name;
  int course;
  std::function<void(standin::Service&)> arrange;
  const char* password;
};
void PrintTo(const FlatFailure& c, std::ostream* os) { *os << c.name; }

class FlatRateFailure : public ConnectTest, public ::testing::WithParamInterface<FlatFailure> {};

// The expected message is the plan text with the bracketed course picked by index, followed by the
// answered-failure tail.
TEST_P(FlatRateFailure, ShowsTheCourseMessageAndStaysSignedOut) {
  const FlatFailure& c = GetParam();
  if (c.arrange) c.arrange(standin_.service());
  TfrmRuvNavi& form = Start(0, c.course, "member01", c.password);
  form.btnConnectClick();

  const QString courses[] = {"(Aコース)", "(Bコース)", "(Cコース)"};
  EXPECT_EQ(Messages(),
            QStringList{QStringLiteral("定額制") + courses[c.course] + kFlatFailureTail});
  ExpectSignedOut(form);
}

// The course's member page answers every request with one page.
std::function<void(standin::Service&)> FlatPageAnswers(int course, const char* utf8,
                                                       const QByteArray& reason = {}) {
  // The page is built once and copied into the route, so every request to that path gets the same
  // 200 answer.
  const standin::Response page = Page(200, Cp932(utf8), reason);
  return [course, page](standin::Service& s) {
    s.SetRoute(standin::FlatSignInPath(course), [page](const standin::Request&) { return page; });
  };
}

// Rows: a wrong password; a 500 on every try (failTimes -1); pages missing one of the two markers;
// and a page with both markers whose status reason is not OK. Each is a failed sign-in with the
// answered-gateway message.
INSTANTIATE_TEST_SUITE_P(
    Answers, FlatRateFailure,
    ::testing::Values(
        FlatFailure{"WrongPassword", 1, {}, "nope"},
        FlatFailure{"ServerError", 0,
                    [](standin::Service& s) {
                      s.SetBehaviour(standin::FlatSignInPath(0),
                                     {.failTimes = -1, .failStatus = 500});
                    },
                    "pass01"},
        FlatFailure{"NoFrameMarker", 2, FlatPageAnswers(2, "<title>天翔譜</title>"), "pass01"},
        FlatFailure{"NoTitleMarker", 0, FlatPageAnswers(0, "<p>フレーム</p>"), "pass01"},
        FlatFailure{"StatusLineWithoutOk", 1, FlatPageAnswers(1, "<p>フレーム 天翔譜</p>", "Fine"),
                    "pass01"}),
    [](const auto& info) { return std::string(info.param.name); });

// A member page that trickles without end fails the sign-in at its deadline,
// with the plan's message, though bytes keep coming.
TEST_F(ConnectTest, AMemberPageThatTricklesFailsAtItsDeadline) {
  // Trickle keeps bytes coming, so only the total deadline, lowered to 300 ms, can end the
  // request.
  standin_->SetBehaviour(standin::FlatSignInPath(0), ruv_test::Trickle());
  TfrmRuvNavi& form = Start(0, 0);
  form.session.requestBounds.page.deadlineMs = 300;
  form.btnConnectClick();
  EXPECT_EQ(form.httpCredit->LastResponse().error, http::HttpError::kTimeout) << Trail(form);
  // The deadline counts from the request's start, so on a loaded machine it
  // may come before the page's status line: the message then names the line
  // as well, as it does when no answer came at all.
  const bool answered = form.httpCredit->LastResponse().status != 0;
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("定額制(Aコース)") +
                                    (answered ? kFlatFailureTail : kFlatNoAnswerTail)});
  ExpectSignedOut(form);
}

// The flat-rate message blames the account alone whenever the gateway
// answered, and names the line too when no answer came at all. Connect is
// clicked on the shown window, as the user does.
enum class Reply { kWrongPassword, kServerError, kSilent, kNoConnection, kUntrustedCertificate };

struct ReplyCase {
  const char* name;
  Reply reply;
  bool namesTheLine;
};

void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

// A port of 127.0.0.1 on which nothing listens.
quint16 ClosedPort() {
  QTcpServer probe;
  // Returns 0 when no port could be bound, which the test treats as a setup failure.
  if (!probe.listen(QHostAddress::LocalHost)) return 0;
  return probe.serverPort();  // closed as the probe goes
}

class FlatRateReply : public ConnectTest, public ::testing::WithParamInterface<ReplyCase> {};

// Each reply is arranged before Start. Silence holds the path and shortens the deadline. A server
// error fails every try. No connection points gateway_ at a closed port. An untrusted certificate
// empties the client's trusted authorities after Start has set them.
TEST_P(FlatRateReply, TheMessageNamesTheLineOnlyWhenNoAnswerCame) {
  const ReplyCase& c = GetParam();
  const QByteArray path = standin::FlatSignInPath(0);
  if (c.reply == Reply::kSilent) standin_->Hold(path);
  if (c.reply == Reply::kServerError)
    standin_->SetBehaviour(path, {.failTimes = -1, .failStatus = 500});
  if (c.reply == Reply::kNoConnection) {
    const quint16 closed = ClosedPort();
    ASSERT_NE(closed, 0);
    gateway_ = QStringLiteral("127.0.0.1:%1").arg(closed);
  }
  TfrmRuvNavi& form = Start(0, 0, "member01", c.reply == Reply::kWrongPassword ? "nope" : "pass01");
  if (c.reply == Reply::kSilent) form.session.requestBounds.page.deadlineMs = 300;
  if (c.reply == Reply::kUntrustedCertificate) form.httpCredit->SetCaCertificates({});
  form.show();
  // A real mouse click on the shown window, so the sign-in runs from a user event as it would for
  // a user.
  QTest::mouseClick(form.btnConnect, Qt::LeftButton);

  const QString expected =
      QStringLiteral("定額制(Aコース)") + (c.namesTheLine ? kFlatNoAnswerTail : kFlatFailureTail);
  // The messages are joined, so an extra or missing message shows up in a single compared string.
  EXPECT_EQ(Messages().join('|').toStdString(), expected.toStdString()) << Trail(form);
  ExpectSignedOut(form);
  standin_->Release(path);
}

INSTANTIATE_TEST_SUITE_P(Replies, FlatRateReply,
                         ::testing::Values(ReplyCase{"WrongPassword", Reply::kWrongPassword, false},
                                           ReplyCase{"ServerError", Reply::kServerError, false},
                                           ReplyCase{"SilentServer", Reply::kSilent, true},
                                           ReplyCase{"NoConnection", Reply::kNoConnection, true},
                                           ReplyCase{"UntrustedCertificate",
                                                     Reply::kUntrustedCertificate, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// After a successful sign-in the client keeps no account for later challenges. A request to a path
// that asks for credentials gets 401, and no request carries member01 as its user.
TEST_F(ConnectTest, TheAccountIsForgottenAfterTheSignIn) {
  TfrmRuvNavi& form = Start(0, 0);
  form.btnConnectClick();
  ASSERT_EQ(form.GetCommandState(), CommandState::kSignedIn);

  // A later request that meets a challenge no longer answers it with the account.
  QByteArray body;
  EXPECT_FALSE(form.httpCredit->Get(standin_->HttpsUrl(standin::kPayPerUseSettingsPath), &body));
  for (const auto& request : standin_->RequestsTo(standin::kPayPerUseSettingsPath)) {
    EXPECT_NE(request.authUser, "member01");
  }
  EXPECT_EQ(form.httpCredit->LastResponse().status, 401);
}

// On a redirect answer, the flat-rate sign-in follows with a GET to the member page and succeeds.
// The server sees two requests: POST, then GET.
TEST_F(ConnectTest, FlatRateRedirectIsAnsweredByGettingTheMemberPage) {
  standin_->SetSignInAnswer(SignInAnswer::kRedirect);
  TfrmRuvNavi& form = Start(0, 0);
  form.btnConnectClick();

  ExpectSignedIn(form, pelmora::CourseName(0));
  const auto requests = standin_->RequestsTo(standin::FlatSignInPath(0));
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[1].method, "GET");
}

// The POST is redirected back to the same path, whose GET answers 503. The failure uses the
// answered tail, and the error log records the step name and the status.
TEST_F(ConnectTest, FlatRateRedirectWhoseGetFailsIsLoggedAndFails) {
  const QByteArray path = standin::FlatSignInPath(0);
  standin_->SetRoute(path, [path](const standin::Request& request) {
    if (request.method == "POST") {
      return Found(path);
    }
    return Page(503, "busy");
  });
  TfrmRuvNavi& form = Start(0, 0);
  form.btnConnectClick();

  EXPECT_EQ(Messages(), QStringList{QStringLiteral("定額制(Aコース)") + kFlatFailureTail});
  ExpectSignedOut(form);
  const QByteArray log = ErrorLog();
  EXPECT_TRUE(log.contains("pHttpPostNifty")) << log.toStdString();
  EXPECT_TRUE(log.contains("503")) << log.toStdString();
}

// --- Pay per use

TEST_F(ConnectTest, PayPerUseMemberAndGuestBothSignIn) {
  // Each pass opens a new window on pay per use. IsMember is preset to the opposite of the
  // expected value, so the test shows that the sign-in sets it from the answer.
  struct Case {
    const char* user;
    const char* password;
    bool member;
    const char* status2;
  };
  for (const Case& c : {Case{"member01", "pass01", true, "従量制(メンバー)"},
                        Case{"guest01", "pass02", false, "従量制(ゲスト)"}}) {
    SCOPED_TRACE(c.user);
    f_.dialogs.asked.clear();
    // Requests are cleared so the single-POST check counts only this pass.
    standin_->ClearRequests();
    TfrmRuvNavi& form = Start(1, -1, c.user, c.password);
    form.session.IsMember = !c.member;
    form.btnConnectClick();

    ExpectSignedIn(form, QString::fromUtf8(c.status2));
    EXPECT_EQ(form.session.IsMember, c.member);
    const auto posts = standin_->RequestsTo(standin::kChargeSignInPath);
    ASSERT_EQ(posts.size(), 1);
    EXPECT_TRUE(posts[0].tls);
    EXPECT_EQ(posts[0].body,
              QByteArray("CRSYLW=0&CRSPNK=NULL&CRSRED=") + c.user + "&CRSBLU=" + c.password);
  }
}

// The POST and the GET that follows both reach the charge path, and the member label results.
TEST_F(ConnectTest, PayPerUseRedirectWithLocationIsFollowed) {
  standin_->SetSignInAnswer(SignInAnswer::kRedirect);
  TfrmRuvNavi& form = Start(1, -1);
  form.btnConnectClick();

  ExpectSignedIn(form, QStringLiteral("従量制(メンバー)"));
  EXPECT_TRUE(form.session.IsMember);
  EXPECT_EQ(standin_->RequestsTo(standin::kChargeSignInPath).size(), 2);
}

// The gateway's answer to the sign-in form is held to kMaxPageBytes: a
// member page of exactly that length signs in; a longer one, or one that
// never ends, is a failed sign-in whose message says why, on either plan.
enum class PageLength { kAtTheLimit, kOneByteOver, kEndless };

// One row: the plan (0 for flat rate, 1 for pay per use) and how long the gateway's page is.
struct PageLimitCase {
  const char* name;
  int plan;
  PageLength length;
};

void PrintTo(const PageLimitCase& c, std::ostream* out) { *out << c.name; }

class SignInPageLimit : public ConnectTest, public ::testing::WithParamInterface<PageLimitCase> {};

// At the limit, the sign-in succeeds. One byte over, or an endless body, fails with the plan's
// failure message followed by a blank line and the too-large text. Pay per use reports 200,
// because the status itself was OK.
TEST_P(SignInPageLimit, APageLongerThanTheLimitIsRefused) {
  const PageLimitCase& c = GetParam();
  const bool pay_per_use = c.plan == 1;
  const QByteArray path = pay_per_use ? QByteArray(standin::kChargeSignInPath)
                                      : standin::FlatSignInPath(0);
  if (c.length == PageLength::kEndless) {
    standin_->SetBehaviour(path, {.endlessBody = true});
  } else {
    QByteArray page = standin::content::MemberPage();
    // The page is MemberPage padded with spaces to exactly kMaxPageBytes, or one more. This
    // assumes MemberPage is shorter than the limit.
    const qint64 length = pelmora::kMaxPageBytes + (c.length == PageLength::kOneByteOver ? 1 : 0);
    page.append(length - page.size(), ' ');
    standin_->SetRoute(path, [page](const standin::Request&) { return Page(200, page); });
  }
  TfrmRuvNavi& form = Start(c.plan, 0);
  form.btnConnectClick();

  if (c.length == PageLength::kAtTheLimit) {
    ExpectSignedIn(form, pay_per_use ? QStringLiteral("従量制(メンバー)") : pelmora::CourseName(0));
    return;
  }
  const QString failure = pay_per_use ? kPayPerUseFailurePrefix + "200"
                                      : QStringLiteral("定額制(Aコース)") + kFlatFailureTail;
  EXPECT_EQ(Messages(), QStringList{failure + "\r\n\r\n" + pelmora::TooLargeAnswerText()});
  ExpectSignedOut(form);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, SignInPageLimit,
    ::testing::Values(PageLimitCase{"FlatRateAtTheLimit", 0, PageLength::kAtTheLimit},
                      PageLimitCase{"FlatRateOneByteOver", 0, PageLength::kOneByteOver},
                      PageLimitCase{"FlatRateEndless", 0, PageLength::kEndless},
                      PageLimitCase{"PayPerUseAtTheLimit", 1, PageLength::kAtTheLimit},
                      PageLimitCase{"PayPerUseOneByteOver", 1, PageLength::kOneByteOver},
                      PageLimitCase{"PayPerUseEndless", 1, PageLength::kEndless}),
    [](const auto& info) { return std::string(info.param.name); });

// A pay-per-use failure row: status is the text expected after StatusCode= in the message.
struct PayPerUseFailure {
  const char* name;
  std::function<void(standin::Service&)> arrange;
  const char* password;
  const char* status;
};
void PrintTo(const PayPerUseFailure& c, std::ostream* os) { *os << c.name; }

class PayPerUseFailureAnswer : public ConnectTest,
                               public ::testing::WithParamInterface<PayPerUseFailure> {};

TEST_P(PayPerUseFailureAnswer, ShowsTheStatusAndStaysSignedOut) {
  const PayPerUseFailure& c = GetParam();
  if (c.arrange) c.arrange(standin_.service());
  TfrmRuvNavi& form = Start(1, -1, "member01", c.password);
  form.btnConnectClick();

  EXPECT_EQ(Messages(), QStringList{kPayPerUseFailurePrefix + c.status});
  ExpectSignedOut(form);
}

// Rows: a wrong password gives a 200 page; 500 on every try; a 302 without Location reports 302; a
// redirect whose GET answers 404 reports 404; a redirect to another host name of the same server
// is not followed and reports 302.
INSTANTIATE_TEST_SUITE_P(
    Answers, PayPerUseFailureAnswer,
    ::testing::Values(PayPerUseFailure{"WrongPasswordPage", {}, "nope", "200"},
                      PayPerUseFailure{"ServerError",
                                       [](standin::Service& s) {
                                         s.SetBehaviour(standin::kChargeSignInPath,
                                                        {.failTimes = -1, .failStatus = 500});
                                       },
                                       "pass01", "500"},
                      PayPerUseFailure{"RedirectWithoutLocation",
                                       [](standin::Service& s) {
                                         s.SetSignInAnswer(SignInAnswer::kRedirectWithoutLocation);
                                       },
                                       "pass01", "302"},
                      PayPerUseFailure{"RedirectThenGetFails",
                                       [](standin::Service& s) {
                                         s.SetRoute(standin::kChargeSignInPath,
                                                    [](const standin::Request& r) {
                                                      if (r.method != "POST")
                                                        return Page(404, "gone");
                                                      return Found(standin::kChargeSignInPath);
                                                    });
                                       },
                                       "pass01", "404"},
                      PayPerUseFailure{
                          "RedirectToAnotherHostIsNotFollowed",
                          [](standin::Service& s) {
                            // Same port, different host name, so only the name takes the redirect
                            // off the allowed hosts.
                            const QByteArray elsewhere =
                                "https://localhost:" + QByteArray::number(s.HttpsPort()) + "/x";
                            s.SetRoute(
                                standin::kChargeSignInPath,
                                [elsewhere](const standin::Request&) { return Found(elsewhere); });
                          },
                          "pass01", "302"}),
    [](const auto& info) { return std::string(info.param.name); });

// Even when redirected, no request reaches the path on the other host name, since the server sees
// nothing at /elsewhere.
TEST_F(ConnectTest, NoRequestLeavesAHostOffTheAllowList) {
  // A redirect to another host name of the same server: never requested.
  const QByteArray elsewhere = "https://localhost:" + QByteArray::number(standin_->HttpsPort());
  standin_->SetRoute(standin::kChargeSignInPath, [elsewhere](const standin::Request&) {
    return Found(elsewhere + "/elsewhere");
  });
  TfrmRuvNavi& form = Start(1, -1);
  form.btnConnectClick();

  EXPECT_TRUE(standin_->RequestsTo("/elsewhere").isEmpty());
}

// --- Before any request

TEST_F(ConnectTest, MissingChoicesStopBeforeAnyRequest) {
  // Rows: flat rate without a course stops with the plan message; pay per use with no kind chosen
  // stops with the kind message. Neither row sends any request.
  struct Case {
    int plan;
    int course;
    bool chooseNoKind;
    QString message;
  };
  const QString plan_missing =
      QStringLiteral("定額/従量制とコースの選択がされていません。\r\n処理を中止します。");
  const QString kind_missing =
      QStringLiteral("データ種別が一つも選択されていません。\r\n処理を中止します。");
  for (const Case& c : {Case{0, -1, false, plan_missing}, Case{1, -1, true, kind_missing}}) {
    SCOPED_TRACE(c.plan);
    TfrmRuvNavi& form = Start(c.plan, c.course);
    // Start presses kind 0, so releasing it leaves no kind chosen.
    if (c.chooseNoKind) pelmora::SetDown(form.fraStart1->chk[0], false);
    form.btnConnectClick();

    EXPECT_EQ(Messages(), QStringList{c.message});
    EXPECT_TRUE(standin_->Requests().isEmpty());
    ExpectSignedOut(form);
  }
}

// With the all-latest radio checked, releasing every kind button still signs in, because kinds
// matter only in select mode.
TEST_F(ConnectTest, KindButtonsAreNotLookedAtWhenAllLatestIsChosen) {
  TfrmRuvNavi& form = Start(0, 0);
  ASSERT_TRUE(form.fraStart1->radAll->isChecked());
  for (QToolButton* kind : form.fraStart1->chk) pelmora::SetDown(kind, false);
  form.btnConnectClick();

  ExpectSignedIn(form, pelmora::CourseName(0));
}

// The server holds the answer. When the request arrives, the handler samples the commands from
// inside the event loop, clicks Connect again, and only then releases. Exactly one POST may reach
// the path.
TEST_F(ConnectTest, CommandsAreDisabledWhileTheSignInRuns) {
  // The sign-in's answer waits until the commands have been looked at.
  const QByteArray path = standin::FlatSignInPath(0);
  standin_->Hold(path);
  TfrmRuvNavi& form = Start(0, 0);
  bool looked = false, connect_enabled = true, option_enabled = true;
  QString caption;
  QObject::connect(&standin_.service(), &standin::Service::RequestReceived, &form,
                   [&](const QByteArray& received) {
                     // Acts once, and only for the sign-in path, because other requests follow a
                     // successful sign-in.
                     if (received != path || looked) return;
                     looked = true;
                     connect_enabled = form.btnConnect->isEnabled() || form.mnuConnect->isEnabled();
                     option_enabled = form.btnOption->isEnabled() || form.mnuOption->isEnabled();
                     caption = form.btnConnect->text();
                     form.btnConnectClick();  // a second Connect meanwhile starts nothing
                     standin_->Release(path);
                   });
  form.btnConnectClick();

  ASSERT_TRUE(looked);
  EXPECT_FALSE(connect_enabled);
  EXPECT_FALSE(option_enabled);
  EXPECT_EQ(caption, QStringLiteral("接続中..."));
  EXPECT_EQ(standin_->RequestsTo(standin::FlatSignInPath(0)).size(), 1);
  ExpectSignedIn(form, pelmora::CourseName(0));
}

// Closing the window or quitting the program while the sign-in waits ends it
// at once, long before any timeout: no failure is told, the window's loop
// never stalls, the settings are written as a close at rest writes them, and
// the window closes.
class SignInEnd : public ConnectTest, public ::testing::WithParamInterface<pelmora_test::EndCase> {
 protected:
  // Clicks Connect on the shown window; `arm` is handed the case's end, to run
  // once the sign-in waits.
  void ConnectAndEnd(TfrmRuvNavi& form, const std::function<void(std::function<void()>)>& arm) {
    // The timeout is three hang limits, so the end must come from the close or quit, never from
    // the timeout. The guard measures the longest gap between event-loop turns during the click,
    // which must stay under the stall limit. No dialog may appear, the state must be idle, and the
    // settings are flushed once.
    const pelmora_test::EndCase& c = GetParam();
    form.httpCredit->SetTimeout(pelmora_test::kHangLimitMs * 3);
    form.show();
    {
      pelmora_test::ApplicationQuit quit;
      arm([&] { pelmora_test::EndNow(c, form, quit); });
      pelmora_test::LoopStallGuard guard;
      QTest::mouseClick(form.btnConnect, Qt::LeftButton);
      EXPECT_LT(guard.LongestGapMs(), pelmora_test::kStallLimitMs);
      EXPECT_EQ(form.httpCredit->LastResponse().error, http::HttpError::kAborted) << Trail(form);
      EXPECT_TRUE(f_.dialogs.asked.empty()) << Messages().join('|').toStdString();
      EXPECT_EQ(form.GetCommandState(), CommandState::kIdle);
    }
    // Only a close hides the window, so the test waits for the deferred close to run.
    if (c.by == pelmora_test::End::kClose) {
      EXPECT_TRUE(pelmora_test::WaitUntil([&form] { return !form.isVisible(); }));
    }
    EXPECT_EQ(f_.store.flushes, 1);
  }
};

// The gateway holds its answer: no second request goes out.
TEST_P(SignInEnd, EndsTheSignInAtOnceAndWritesTheSettings) {
  // The sign-in answer is held, and the end fires when that request arrives, so the server sees
  // exactly one request.
  const pelmora_test::EndCase& c = GetParam();
  const QByteArray path =
      c.plan == pelmora::kPayPerUse ? standin::kChargeSignInPath : standin::FlatSignInPath(0);
  standin_->Hold(path);
  TfrmRuvNavi& form = Start(c.plan, 0);
  ConnectAndEnd(form, [&](std::function<void()> end) {
    QObject::connect(&standin_.service(), &standin::Service::RequestReceived, &form,
                     [path, end](const QByteArray& received) {
                       if (received == path) end();
                     });
  });
  EXPECT_EQ(standin_->RequestsTo(path).size(), 1);
  standin_->Release(path);
}

// The gateway's name is still being looked up (a slow or dead name server):
// the sign-in does not wait for the lookup, which is still held after.
TEST_P(SignInEnd, EndsWithoutWaitingForTheNameLookup) {
  // kHeldHost keeps the name lookup pending, and the end is armed on the lookup's start. No
  // request reaches the server, and afterwards the lookup is still waiting and has not expired.
  gateway_ = QStringLiteral("%1:%2").arg(pelmora_test::kHeldHost).arg(standin_->HttpsPort());
  TfrmRuvNavi& form = Start(GetParam().plan, 0);
  pelmora_test::HeldLookup lookup;
  ConnectAndEnd(form, [&](std::function<void()> end) { lookup.OnStart(std::move(end)); });
  // Replaces the armed callback with an empty one once the run has ended.
  lookup.OnStart({});
  EXPECT_TRUE(standin_->Requests().isEmpty());
  EXPECT_TRUE(lookup.WaitForWaiting(1));
  EXPECT_FALSE(lookup.Expired());
}

// The cases come from EveryEnd, each with a plan and a way of ending, and are named by
// EndCaseName.
INSTANTIATE_TEST_SUITE_P(Ends, SignInEnd, pelmora_test::EveryEnd(), pelmora_test::EndCaseName);

// --- Markers and hosts

TEST(CheckNiftyPage, NeedsOkAndBothMarkers) {
  const QByteArray ok = "HTTP/1.1 200 OK\r\n\r\n";
  const QByteArray both = Cp932("<p>フレーム</p><p>天翔譜</p>");
  EXPECT_TRUE(pelmora::CheckNiftyPage(ok, both));
  EXPECT_FALSE(pelmora::CheckNiftyPage("HTTP/1.1 200 Fine\r\n\r\n", both));
  EXPECT_FALSE(pelmora::CheckNiftyPage(ok, Cp932("フレーム")));
  EXPECT_FALSE(pelmora::CheckNiftyPage(ok, Cp932("天翔譜")));
  EXPECT_FALSE(pelmora::CheckNiftyPage(ok, "<p>frame</p>"));  // UTF-8 markers do not count
}

// One URL, with whether credentials may be sent to it.
struct HostCase {
  const char* name;
  const char* url;
  bool allowed;
};

void PrintTo(const HostCase& c, std::ostream* out) { *out << c.name << " " << c.url; }

class CredentialHostTable : public ::testing::TestWithParam<HostCase> {};

// The gateway, two data hosts (one by IPv6 address); the settings file's host
// is not among them.
TEST_P(CredentialHostTable, OnlyHttpsToConfiguredHostsAndPorts) {
  pelmora::ServiceConfig config = pelmora::ServiceConfig::Defaults();
  config.gatewayHost = "Gateway.Example";
  config.payPerUseSettingsHost = "settings.example";
  config.payPerUseDataHosts = "127.0.0.1:8443, [::1]:9443";
  const QList<QByteArray> allowed = pelmora::CredentialHosts(config);
  EXPECT_EQ(pelmora::MayCarryCredentials(QUrl(GetParam().url), allowed), GetParam().allowed);
}

// Allowed: the gateway with implicit or explicit 443, and both data hosts on their own ports.
// Refused: the settings host, plain http, other or default ports on data hosts, other addresses
// and hosts, suffixed names, any user info, at-signs hidden behind a backslash, an encoded slash,
// a fragment or a query, a trailing dot, other schemes, and the empty URL.
INSTANTIATE_TEST_SUITE_P(
    Urls, CredentialHostTable,
    ::testing::Values(
        HostCase{"Gateway", "https://gateway.example/member/index.html", true},
        HostCase{"GatewayDefaultPort", "https://gateway.example:443/a", true},
        HostCase{"DataHost", "https://127.0.0.1:8443/ppu/file.lzh", true},
        HostCase{"DataHostIpv6", "https://[::1]:9443/ppu/file.lzh", true},
        HostCase{"SettingsHostIsNoDataHost", "https://settings.example/ppu/file.lzh", false},
        HostCase{"InClear", "http://gateway.example/member/index.html", false},
        HostCase{"OtherPort", "https://gateway.example:8443/a", false},
        HostCase{"DataHostDefaultPort", "https://127.0.0.1/ppu/file.lzh", false},
        HostCase{"Ipv6OtherPort", "https://[::1]/ppu/file.lzh", false},
        HostCase{"Ipv6OtherAddress", "https://[::2]:9443/ppu/file.lzh", false},
        HostCase{"OtherHost", "https://evil.example/a", false},
        HostCase{"Suffix", "https://gateway.example.evil.example/a", false},
        HostCase{"UserInfo", "https://user@gateway.example/a", false},
        HostCase{"UserInfoBeforeOtherHost", "https://gateway.example@evil.example/a", false},
        HostCase{"BackslashAt", "https://evil.example\\@gateway.example/a", false},
        HostCase{"EncodedSlashAt", "https://evil.example%2f@gateway.example/a", false},
        HostCase{"FragmentAt", "https://evil.example#@gateway.example/a", false},
        HostCase{"QueryAt", "https://evil.example?@gateway.example/a", false},
        HostCase{"TrailingDot", "https://gateway.example./a", false},
        HostCase{"OtherScheme", "ftp://gateway.example/a", false}, HostCase{"Empty", "", false}),
    [](const ::testing::TestParamInfo<HostCase>& info) { return std::string(info.param.name); });

}  // namespace
