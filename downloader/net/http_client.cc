// HttpClient: one request at a time over QNetworkAccessManager, run in a local
// event loop, with our own redirect, status, credential and timeout rules.
#include "downloader/net/http_client.h"

#include <QAuthenticator>
#include <QBuffer>
#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QTimer>

#include "downloader/net/http_form.h"
#include "downloader/net/web_url.h"

namespace http {
namespace {

// A request is running on this thread: a second one would nest event loops.
thread_local bool t_requestRunning = false;

constexpr qint64 kReadBufferBytes = 1 << 20;

bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QByteArray RawHeader(const QNetworkReply& reply, int status, const QByteArray& reason) {
  QByteArray text = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
  for (const auto& [name, value] : reply.rawHeaderPairs()) {
    // Qt joins repeated Set-Cookie headers with "\n"; show them as sent.
    for (const QByteArray& part : value.split('\n')) text += name + ": " + part + "\r\n";
  }
  return text + "\r\n";
}

// A form body Qt can send once only: it cannot be rewound, so when a kept-alive
// connection closes before the answer, Qt fails the request instead of
// sending the POST a second time (the gateway may already have acted on it).
class OneShotBody : public QIODevice {
 public:
  explicit OneShotBody(const QByteArray& data) : data_(data) { open(QIODevice::ReadOnly); }
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override {
    return data_.size() - position_ + QIODevice::bytesAvailable();
  }

 protected:
  qint64 readData(char* out, qint64 max) override {
    const qint64 length = qMin(max, data_.size() - position_);
    memcpy(out, data_.constData() + position_, size_t(length));
    position_ += length;
    return length;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  const QByteArray data_;
  qint64 position_ = 0;
};

}  // namespace

// One call of Get/Post: the replies of its redirect chain, the sink and the
// loop the caller waits in. Lives on the caller's stack.
class HttpClient::Transfer : public QObject {
 public:
  Transfer(HttpClient* client, Method method, const QByteArray& form, QIODevice& sink,
           qint64 maxBytes)
      : client_(client), method_(method), form_(form), sink_(sink), maxBytes_(maxBytes) {
    timer_.setSingleShot(true);
    timer_.setInterval(client->timeoutMs_);
    connect(&timer_, &QTimer::timeout, this, [this] {
      Fail(HttpError::kTimeout, QStringLiteral("no answer for %1 ms").arg(timer_.interval()));
    });
  }

  ~Transfer() override { t_requestRunning = false; }

  HttpResponse Execute(const QUrl& url) {
    t_requestRunning = true;
    origin_ = url;
    Start(url);
    if (!done_) loop_.exec();
    // The loop also ends from outside: the application quitting ends every
    // loop of the thread. A transfer that is not over has not succeeded.
    if (!done_) Fail(HttpError::kAborted, QStringLiteral("the wait was ended from outside"));
    return response_;
  }

  void Fail(HttpError error, const QString& text) {
    if (done_) return;
    response_.error = error;
    response_.errorText = text;
    Finish();
  }

  // The client is being destroyed: stop without touching it again.
  void Orphan() {
    client_ = nullptr;
    Fail(HttpError::kAborted, QStringLiteral("the client was closed"));
  }

  void Authenticate(QNetworkReply* reply, QAuthenticator* authenticator) {
    // Offered once per reply (a second challenge means they were refused) and
    // only to the origin the caller asked for.
    if (reply != reply_ || offered_ || !client_ || client_->user_.isEmpty() ||
        !SameOrigin(reply->url(), origin_))
      return;
    offered_ = true;
    authenticator->setUser(client_->user_);
    authenticator->setPassword(client_->password_);
  }

 private:
  void Start(const QUrl& url) {
    if (!IsWebUrl(url)) return Fail(HttpError::kNetwork, QStringLiteral("not an http(s) URL"));
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Bodies arrive as sent, so progress counts the bytes the length names.
    request.setRawHeader("Accept-Encoding", "identity");
    if (!client_->authorities_.isEmpty()) {
      QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
      tls.addCaCertificates(client_->authorities_);
      request.setSslConfiguration(tls);
    }
    offered_ = false;
    headerTaken_ = false;
    if (method_ == Method::kPost) {
      request.setHeader(QNetworkRequest::ContentTypeHeader,
                        QByteArrayLiteral("application/x-www-form-urlencoded"));
      request.setHeader(QNetworkRequest::ContentLengthHeader, form_.size());
      request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
      auto* body = new OneShotBody(form_);
      reply_ = client_->manager_->post(request, body);
      body->setParent(reply_);
    } else {
      reply_ = client_->manager_->get(request);
    }
    QNetworkReply* reply = reply_;
    // Backpressure: Qt stops reading the socket while this much waits for us,
    // so memory stays flat however large the file.
    reply->setReadBufferSize(kReadBufferBytes);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] { OnHeader(reply); });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { OnBody(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { OnFinished(reply); });
    connect(reply, &QNetworkReply::uploadProgress, &timer_, qOverload<>(&QTimer::start));
    timer_.start();
  }

  void OnHeader(QNetworkReply* reply) {
    timer_.start();
    if (reply != reply_ || headerTaken_) return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0) return;
    headerTaken_ = true;
    response_.status = status;
    response_.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    response_.location = reply->rawHeader("Location");
    response_.rawHeader = RawHeader(*reply, status, response_.reason);
    response_.url = reply->url();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    total_ = length.isValid() ? length.toLongLong() : 0;
    if (IsRedirect(status) && method_ == Method::kGet && !response_.location.isEmpty())
      return FollowRedirect(reply);
    if (status >= 300)
      return Fail(HttpError::kStatus, QStringLiteral("HTTP %1 %2").arg(status).arg(
                                          QString::fromLatin1(response_.reason)));
    if (total_ > maxBytes_) FailTooLarge();
  }

  void FailTooLarge() {
    Fail(HttpError::kTooLarge, QStringLiteral("the answer is longer than %1 bytes").arg(maxBytes_));
  }

  void FollowRedirect(QNetworkReply* reply) {
    const QUrl target = reply->url().resolved(QUrl::fromEncoded(response_.location));
    if (++redirects_ > kMaxRedirects)
      return Fail(HttpError::kRedirect, QStringLiteral("too many redirects"));
    if (!IsWebUrl(target))
      return Fail(HttpError::kRedirect, QStringLiteral("redirect to a URL that is not http(s)"));
    if (reply->url().scheme() == QLatin1String("https") &&
        target.scheme() != QLatin1String("https"))
      return Fail(HttpError::kRedirect, QStringLiteral("redirect from https to http refused"));
    Drop(reply);
    Start(target);
  }

  void OnBody(QNetworkReply* reply) {
    timer_.start();
    if (reply != reply_) return;
    if (!headerTaken_) OnHeader(reply);
    if (done_ || reply != reply_) return;
    const QByteArray data = reply->readAll();
    if (data.isEmpty()) return;
    if (data.size() > maxBytes_ - received_) return FailTooLarge();
    if (sink_.write(data) != data.size())
      return Fail(HttpError::kLocalFile,
                  QStringLiteral("cannot write: %1").arg(sink_.errorString()));
    received_ += data.size();
    if (client_) emit client_->Progress(received_, total_);
  }

  void OnFinished(QNetworkReply* reply) {
    if (reply != reply_ || done_) return;
    OnBody(reply);
    if (done_ || reply != reply_) return;
    if (reply->error() != QNetworkReply::NoError) {
      if (!headerTaken_ || response_.status < 300)
        return Fail(HttpError::kNetwork, reply->errorString());
    }
    if (!headerTaken_) return Fail(HttpError::kNetwork, QStringLiteral("no response header"));
    Finish();
  }

  // Often called from inside one of the reply's own signals, where aborting
  // it upsets Qt ("Internal problem"): the abort waits for the event loop.
  // A status of 400 or more is an error Qt reports on its own, perhaps still
  // on its way; an abort as well would make two. Such a reply is left to end,
  // its body thrown away, for as long as the client's timeout: one whose
  // body never ends would hold one of the few connections to its host.
  void Drop(QNetworkReply* reply) {
    disconnect(reply, nullptr, this, nullptr);
    disconnect(reply, nullptr, &timer_, nullptr);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400 && reply->isRunning()) {
      connect(reply, &QNetworkReply::readyRead, reply, [reply] { reply->readAll(); });
      connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
      QTimer::singleShot(timer_.interval(), reply, [reply] {
        if (reply->isRunning()) reply->abort();
      });
    } else {
      QMetaObject::invokeMethod(
          reply,
          [reply] {
            if (reply->isRunning()) reply->abort();
            reply->deleteLater();
          },
          Qt::QueuedConnection);
    }
    if (reply == reply_) reply_ = nullptr;
  }

  void Finish() {
    done_ = true;
    timer_.stop();
    if (reply_) Drop(reply_);
    loop_.quit();
  }

  HttpClient* client_;
  const Method method_;
  const QByteArray form_;
  QIODevice& sink_;
  const qint64 maxBytes_;
  QUrl origin_;
  QPointer<QNetworkReply> reply_;
  QEventLoop loop_;
  QTimer timer_;
  HttpResponse response_;
  bool done_ = false;
  bool headerTaken_ = false;
  bool offered_ = false;
  int redirects_ = 0;
  qint64 received_ = 0;
  qint64 total_ = 0;
};

HttpClient::HttpClient(QNetworkCookieJar* cookies, QObject* parent) : QObject(parent) {
  Q_ASSERT(cookies && cookies->parent());
  // The manager takes the jar as its child; it is shared, so it goes back to
  // the owner that made it and outlives whichever client goes first.
  QObject* owner = cookies->parent();
  manager_->setCookieJar(cookies);
  cookies->setParent(owner);
  connect(manager_, &QNetworkAccessManager::authenticationRequired, this,
          [this](QNetworkReply* reply, QAuthenticator* authenticator) {
            if (running_) running_->Authenticate(reply, authenticator);
          });
}

HttpClient::~HttpClient() {
  if (!running_) {
    delete manager_;
    return;
  }
  running_->Orphan();
  // The manager outlives this client until its aborted reply is gone; the
  // jar is only promised to outlive the client.
  manager_->setCookieJar(nullptr);
  manager_->deleteLater();
}

void HttpClient::SetCredentials(const QString& user, const QString& password) {
  if (user == user_ && password == password_) return;
  user_ = user;
  password_ = password;
  manager_->clearAccessCache();
}

void HttpClient::SetTimeout(int milliseconds) { timeoutMs_ = milliseconds; }

void HttpClient::SetCaCertificates(const QList<QSslCertificate>& authorities) {
  authorities_ = authorities;
}

void HttpClient::Abort() {
  if (running_) running_->Fail(HttpError::kAborted, QStringLiteral("aborted"));
}

bool HttpClient::Get(const QUrl& url, QIODevice& body, qint64 maxBytes) {
  return Run(Method::kGet, url, {}, body, maxBytes);
}

bool HttpClient::Post(const QUrl& url, const QList<QByteArray>& formLines, QIODevice& body,
                      qint64 maxBytes) {
  return Run(Method::kPost, url, EncodeForm(formLines), body, maxBytes);
}

bool HttpClient::Get(const QUrl& url, QByteArray* body, qint64 maxBytes) {
  return RunToBuffer(Method::kGet, url, {}, body, maxBytes);
}

bool HttpClient::Post(const QUrl& url, const QList<QByteArray>& formLines, QByteArray* body,
                      qint64 maxBytes) {
  return RunToBuffer(Method::kPost, url, EncodeForm(formLines), body, maxBytes);
}

bool HttpClient::GetToFile(const QUrl& url, const QString& path, qint64 maxBytes) {
  return RunToFile(Method::kGet, url, {}, path, maxBytes);
}

bool HttpClient::PostToFile(const QUrl& url, const QList<QByteArray>& formLines,
                            const QString& path, qint64 maxBytes) {
  return RunToFile(Method::kPost, url, EncodeForm(formLines), path, maxBytes);
}

bool HttpClient::RefuseNested() {
  if (!t_requestRunning) return false;
  last_ = {};
  last_.error = HttpError::kBusy;
  last_.errorText = QStringLiteral("another request is running");
  return true;
}

bool HttpClient::Run(Method method, const QUrl& url, const QByteArray& form, QIODevice& body,
                     qint64 maxBytes) {
  if (RefuseNested()) return false;
  QPointer<HttpClient> alive(this);
  Transfer transfer(this, method, form, body, maxBytes);
  running_ = &transfer;
  const HttpResponse response = transfer.Execute(url);
  if (!alive) return false;
  running_ = nullptr;
  last_ = response;
  return last_.ok();
}

bool HttpClient::RunToBuffer(Method method, const QUrl& url, const QByteArray& form,
                             QByteArray* body, qint64 maxBytes) {
  body->clear();
  QBuffer buffer(body);
  buffer.open(QIODevice::WriteOnly);
  return Run(method, url, form, buffer, maxBytes);
}

bool HttpClient::RunToFile(Method method, const QUrl& url, const QByteArray& form,
                           const QString& path, qint64 maxBytes) {
  if (RefuseNested()) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    last_ = {};
    last_.error = HttpError::kLocalFile;
    last_.errorText = QStringLiteral("cannot create %1: %2").arg(path, file.errorString());
    return false;
  }
  QPointer<HttpClient> alive(this);
  if (!Run(method, url, form, file, maxBytes)) return false;  // the save file is discarded
  if (!alive) return false;
  if (!file.commit()) {
    last_.error = HttpError::kLocalFile;
    last_.errorText = QStringLiteral("cannot save %1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

}  // namespace http
