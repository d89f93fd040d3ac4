// The sign-in behind Connect: preconditions, the two plans' form posts and
// the common steps into the download page.
#include "downloader/app/sign_in.h"

#include <QCoreApplication>

#include "downloader/app/ruv_navi_form.h"
#include "downloader/net/answer_limits.h"
#include "downloader/net/credential_hosts.h"
#include "downloader/net/sign_in_form.h"
#include "downloader/pages/browser_frame.h"
#include "downloader/pages/start_frame.h"
#include "downloader/platform/qt_cp932.h"

namespace pelmora {
namespace {

constexpr char kChargeLoginPath[] = "/member/service/g-way/vantoro/charge/m1-member/index.html";
const QString kCrLf = QStringLiteral("\r\n");

QString CourseText(int course) {
  switch (course) {
    case 0:
      return QStringLiteral("(Aコース)");
    case 1:
      return QStringLiteral("(Bコース)");
    case 2:
      return QStringLiteral("(Cコース)");
    default:
      return {};
  }
}

// What the user is asked to check: the account when the gateway answered,
// the account or the line when it may not have been reached.
const QString kCheckAccount = QStringLiteral("設定したユーザーIDとパスワードをご確認ください。");
const QString kCheckAccountOrLine =
    QStringLiteral("設定したユーザーIDとパスワード、またはネット接続環境をご確認ください。");

QString FlatRateFailure(int course, bool unanswered) {
  return QStringLiteral("定額制") + CourseText(course) +
         QStringLiteral("で認証エラーが発生しました。") + kCrLf +
         (unanswered ? kCheckAccountOrLine : kCheckAccount);
}

QString PayPerUseFailure(const QByteArray& status) {
  return QStringLiteral("従量制で認証エラーが発生しました。") + kCrLf + kCheckAccountOrLine +
         kCrLf + kCrLf + QStringLiteral("StatusCode=") + QString::fromLatin1(status);
}

// The request went out and no answer came: no connection, none in time, or
// a certificate refused. (An answer cut short after its status line did come.)
bool Unanswered(const http::HttpResponse& response) {
  return response.status == 0 && (response.error == http::HttpError::kNetwork ||
                                  response.error == http::HttpError::kTimeout);
}

void ProcessPendingMessages() { QCoreApplication::processEvents(); }

// The connect button's caption while the requests run, restored on any way out.
class ConnectingCaption {
 public:
  explicit ConnectingCaption(TfrmRuvNavi& form) : form_(form) {
    form_.btnConnect->setText(QStringLiteral("接続中..."));
  }
  ~ConnectingCaption() { form_.btnConnect->setText(QStringLiteral("接続")); }

 private:
  TfrmRuvNavi& form_;
};

}  // namespace

bool CheckNiftyPage(const QByteArray& header, const QByteArray& body) {
  static const QByteArray frame = ToCp932(QStringLiteral("フレーム"));
  static const QByteArray title = ToCp932(QStringLiteral("天翔譜"));
  return header.contains(" OK") && body.contains(frame) && body.contains(title);
}

SignIn::SignIn(TfrmRuvNavi& form) : form_(form) {}

void SignIn::Run() {
  if (form_.OperationRunning()) return;
  if (!CheckPreconditions()) return;
  form_.httpCredit->SetCredentials(form_.session.settings.gUserName, form_.session.settings.gPass);
  form_.BeginOperation();
  if (form_.session.settings.gJuryo == kPayPerUse) {
    SignInPayPerUse();
  } else {
    SignInFlatRate();
  }
}

bool SignIn::CheckPreconditions() {
  const PelmoraSettings& s = form_.session.settings;
  // A plan other than the two (a hand-edited setting) cannot sign in either.
  const bool plan_known =
      s.gJuryo == kPayPerUse || (s.gJuryo == kFlatRate && s.gCourse != kNoCourse);
  if (!plan_known) {
    form_.dialogs().ShowMessage(
        MessageKind::kError, QStringLiteral("定額/従量制とコースの選択がされていません。") + kCrLf +
                                 QStringLiteral("処理を中止します。"));
    return false;
  }
  const TfraStart& start = *form_.fraStart1;
  if (start.radSelect->isChecked()) {
    bool any_kind = false;
    for (const QToolButton* kind : start.chk) any_kind = any_kind || kind->isChecked();
    if (!any_kind) {
      form_.dialogs().ShowMessage(MessageKind::kError,
                                  QStringLiteral("データ種別が一つも選択されていません。") + kCrLf +
                                      QStringLiteral("処理を中止します。"));
      return false;
    }
  }
  return true;
}

void SignIn::SignInPayPerUse() {
  const QUrl login(QStringLiteral("https://") +
                   QString::fromStdString(form_.session.serviceConfig.gatewayHost) +
                   kChargeLoginPath);
  SignInResponse response;
  {
    ConnectingCaption caption(form_);
    PostChargeLogin(login, &response);
  }
  if (response.status == "302" && !response.location.isEmpty()) {
    FollowRedirect(login.resolved(QUrl::fromEncoded(response.location)), &response);
  }
  static const QByteArray wrong = ToCp932(QStringLiteral("間違っています"));
  if (response.status == "200" && !response.tooLarge && !response.body.contains(wrong)) {
    form_.session.IsMember = CheckNiftyPage(response.header, response.body);
    SucceedWith([](TfrmRuvNavi& form) { form.fraBrowser1->ShowDownloadPagePayPerUse(); });
    return;
  }
  Fail(PayPerUseFailure(response.status), response);
}

void SignIn::SignInFlatRate() {
  const int course = form_.session.settings.gCourse;
  SignInResponse response;
  bool obtained = false;
  {
    ConnectingCaption caption(form_);
    const bool course_known = course >= 0 && course < kCourseCount;
    if (course_known) {
      const std::string& member =
          form_.session.tables.MemberUrls[form_.session.providerIndex][course];
      obtained = PostLoginNifty(QUrl(QString::fromStdString(member)), &response);
    }
  }
  if (obtained && CheckNiftyPage(response.header, response.body)) {
    SucceedWith([](TfrmRuvNavi& form) { form.fraBrowser1->ShowDownloadPage(); });
    return;
  }
  Fail(FlatRateFailure(course, response.unanswered), response);
}

bool SignIn::PostLoginNifty(const QUrl& url, SignInResponse* response) {
  http::HttpClient& http = *form_.httpCredit;
  bool obtained = false;
  QByteArray body;
  if (!Allowed(url)) {
    // Not a place for the account: nothing is sent.
  } else if (http.Post(url, FormLines(), &body, PageLimits())) {
    obtained = true;
  } else if (Unanswered(http.LastResponse())) {
    response->unanswered = true;
  } else if (http.LastResponse().status == 302 && !form_.CloseRequested()) {
    if (http.Get(url, &body, PageLimits())) {
      obtained = true;
    } else {
      const http::HttpResponse& failed = http.LastResponse();
      form_.WriteErrorLog(QStringLiteral("pHttpPostNifty"), failed.rawHeader,
                          QString::fromLatin1(failed.StatusText()));
    }
  }
  if (obtained) {
    response->body = body;
    response->header = http.LastResponse().rawHeader;
  }
  NoteRefusal(response);
  ProcessPendingMessages();
  return obtained;
}

void SignIn::PostChargeLogin(const QUrl& url, SignInResponse* response) {
  http::HttpClient& http = *form_.httpCredit;
  response->status.clear();
  if (Allowed(url)) {
    QByteArray body;
    const bool done = http.Post(url, FormLines(), &body, PageLimits());
    if (done) response->body = body;
    const http::HttpResponse& answer = http.LastResponse();
    response->header = answer.rawHeader;
    response->location = answer.location;
    response->status = answer.StatusText();
    NoteRefusal(response);
  }
  ProcessPendingMessages();
}

void SignIn::FollowRedirect(const QUrl& url, SignInResponse* response) {
  http::HttpClient& http = *form_.httpCredit;
  // Off the allow-list the redirect is not followed: the "302" stands.
  if (!Allowed(url)) return;
  response->status.clear();
  QByteArray body;
  if (http.Get(url, &body, PageLimits())) {
    response->body = body;
    response->header = http.LastResponse().rawHeader;
  }
  response->status = http.LastResponse().StatusText();
  NoteRefusal(response);
  ProcessPendingMessages();
}

void SignIn::SucceedWith(void (*opener)(TfrmRuvNavi&)) {
  // The window is closing: no download page, and no listing.
  const bool ended = Ended();
  Finish();
  if (ended) return;
  form_.SetCommandState(CommandState::kSignedIn);
  form_.fraBrowser1->CreateBrowser();
  form_.fraBrowser1->quiet = true;
  opener(form_);
}

void SignIn::Fail(const QString& message, const SignInResponse& response) {
  // Ended by the window's closing or the program's quitting, not by the
  // gateway: nothing to tell.
  const bool ended = Ended();
  Finish();
  if (ended) return;
  form_.dialogs().ShowMessage(
      MessageKind::kError, response.tooLarge ? message + kCrLf + kCrLf + TooLargeAnswerText()
                                             : message);
}

void SignIn::NoteRefusal(SignInResponse* response) const {
  if (form_.httpCredit->LastResponse().error == http::HttpError::kTooLarge)
    response->tooLarge = true;
}

void SignIn::Finish() {
  // The session cookie carries the sign-in from here; the account must not
  // answer a later challenge of another request of this client (the banner).
  form_.httpCredit->SetCredentials({}, {});
  form_.EndOperation();
}

http::RequestLimits SignIn::PageLimits() const {
  return {kMaxPageBytes, form_.session.requestBounds.page};
}

QList<QByteArray> SignIn::FormLines() const {
  return SignInFormLines(form_.session.profile, form_.session.settings);
}

bool SignIn::Ended() const {
  return form_.CloseRequested() ||
         form_.httpCredit->LastResponse().error == http::HttpError::kAborted;
}

bool SignIn::Allowed(const QUrl& url) const {
  // Once the window is closing, no request starts.
  if (form_.CloseRequested()) return false;
  return MayCarryCredentials(url, CredentialHosts(form_.session.serviceConfig));
}

void InstallSignIn(TfrmRuvNavi& form) {
  form.connectHook = [&form] { SignIn(form).Run(); };
}

}  // namespace pelmora
