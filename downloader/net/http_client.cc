// HttpClient: one request at a time over an Exchange, waited for in a local
// event loop.
#include "downloader/net/http_client.h"

#include <QBuffer>
#include <QEventLoop>
#include <QSaveFile>

#include "downloader/net/transport/exchange.h"
#include "downloader/net/http_form.h"

namespace http {
namespace {

// A request is running on this thread: a second one would nest event loops.
thread_local bool t_requestRunning = false;

}  // namespace

HttpClient::HttpClient(QNetworkCookieJar* cookies, QObject* parent)
    : QObject(parent), cookies_(cookies) {
  // The jar is only borrowed and held through a QPointer; the assert enforces the header's rule
  // that some owner already parents it.
  Q_ASSERT(cookies && cookies->parent());
}

HttpClient::~HttpClient() {
  // The caller's Get/Post returns false once its loop ends, and the session
  // goes with this client.
  if (running_) running_->Detach();
}

void HttpClient::SetCredentials(const QString& user, const QString& password) {
  user_ = user;
  password_ = password;
}

// Read only when a request starts, as its inactivity timeout; a request already running keeps the
// value it began with.
void HttpClient::SetTimeout(int milliseconds) { timeoutMs_ = milliseconds; }

void HttpClient::SetCaCertificates(const QList<QSslCertificate>& authorities) {
  // Kept in the session, so every later Exchange built on session_ uses these authorities.
  session_.SetAuthorities(authorities);
}

void HttpClient::Abort() {
  // Does nothing when no request is running; otherwise the running Exchange is failed with
  // kAborted.
  if (running_) running_->Fail(HttpError::kAborted, QStringLiteral("aborted"));
}

bool HttpClient::Get(const QUrl& url, QIODevice& body, const RequestLimits& limits) {
  return Run(Method::kGet, url, {}, body, limits);
}

bool HttpClient::Post(const QUrl& url, const QList<QByteArray>& formLines, QIODevice& body,
                      const RequestLimits& limits) {
  // The form is encoded once here; the Get overloads pass an empty form.
  return Run(Method::kPost, url, EncodeForm(formLines), body, limits);
}

bool HttpClient::Get(const QUrl& url, QByteArray* body, const RequestLimits& limits) {
  return RunToBuffer(Method::kGet, url, {}, body, limits);
}

bool HttpClient::Post(const QUrl& url, const QList<QByteArray>& formLines, QByteArray* body,
                      const RequestLimits& limits) {
  return RunToBuffer(Method::kPost, url, EncodeForm(formLines), body, limits);
}

bool HttpClient::GetToFile(const QUrl& url, const QString& path, const RequestLimits& limits) {
  return RunToFile(Method::kGet, url, {}, path, limits);
}

bool HttpClient::PostToFile(const QUrl& url, const QList<QByteArray>& formLines,
                            const QString& path, const RequestLimits& limits) {
  return RunToFile(Method::kPost, url, EncodeForm(formLines), path, limits);
}

bool HttpClient::RefuseNested() {
  // Tests the thread-wide flag, not running_, so a request on any other client of this thread also
  // refuses this one; last_ is reset first so no field of an earlier answer survives.
  if (!t_requestRunning) return false;
  last_ = {};
  last_.error = HttpError::kBusy;
  last_.errorText = QStringLiteral("another request is running");
  return true;
}

bool HttpClient::Run(Method method, const QUrl& url, const QByteArray& form, QIODevice& body,
                     const RequestLimits& limits) {
  if (RefuseNested()) return false;
  t_requestRunning = true;
  // Slots run inside loop.exec() may destroy this client; the guard lets Run notice that
  // afterwards.
  const QPointer<HttpClient> alive(this);
  Exchange exchange(session_);
  connect(&exchange, &Exchange::Progress, this, &HttpClient::Progress);
  QEventLoop loop;
  connect(&exchange, &Exchange::Finished, &loop, &QEventLoop::quit);
  Request request;
  request.method = method;
  request.url = url;
  request.form = form;
  request.user = user_;
  request.password = password_;
  request.cookies = cookies_;
  // Only GET follows redirects; a POST gets zero, so its 3xx answer comes back as a failure.
  request.maxRedirects = method == Method::kGet ? kMaxRedirects : 0;
  request.limits = limits;
  request.inactivityMs = timeoutMs_;
  // Exposes the stack Exchange to Abort and the destructor for the length of the loop; cleared
  // again before Run returns.
  running_ = &exchange;
  exchange.Start(request, body);
  loop.exec();
  // Cleared before the alive check: the flag is thread-local, so this is still valid when the
  // client is gone.
  t_requestRunning = false;
  // The loop also ends from outside: the application quitting ends every
  // loop of the thread. A request that is not over has not succeeded.
  exchange.Fail(HttpError::kAborted, QStringLiteral("the wait was ended from outside"));
  // A destroyed client's members must not be touched, so its response is never copied.
  if (!alive) return false;
  running_ = nullptr;
  last_ = exchange.response();
  return last_.ok();
}

bool HttpClient::RunToBuffer(Method method, const QUrl& url, const QByteArray& form,
                             QByteArray* body, const RequestLimits& limits) {
  // The old contents are dropped first, so a failure leaves only what this answer wrote; the size
  // limit comes from the caller or kDefaultMaxBufferedBytes.
  body->clear();
  QBuffer buffer(body);
  buffer.open(QIODevice::WriteOnly);
  return Run(method, url, form, buffer, limits);
}

bool HttpClient::RunToFile(Method method, const QUrl& url, const QByteArray& form,
                           const QString& path, const RequestLimits& limits) {
  // Checked before the QSaveFile opens, so a refused request creates no file at all.
  if (RefuseNested()) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    last_ = {};
    last_.error = HttpError::kLocalFile;
    last_.errorText = QStringLiteral("cannot create %1: %2").arg(path, file.errorString());
    return false;
  }
  const QPointer<HttpClient> alive(this);
  if (!Run(method, url, form, file, limits)) return false;  // the save file is discarded
  if (!alive) return false;
  // Only now does the target replace the previous file; a failed commit keeps the response's
  // status and header in last_ and overrides only the error.
  if (!file.commit()) {
    last_.error = HttpError::kLocalFile;
    last_.errorText = QStringLiteral("cannot save %1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

}  // namespace http
