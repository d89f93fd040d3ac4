// The downloader's HTTP(S) client. The sign-in, the settings-file listing, the
// downloads, the purchase dialogue and the banner file all go through it; the
// main form and the download page each own one (httpCredit and
// FWinInetHttpClient), sharing one cookie jar so the gateway's session cookie
// set at sign-in reaches the purchase.
//
// It runs on libcurl (exchange.h), which hands every byte of every body to
// our code, so the limits below hold whatever the status. A body comes as
// the server sent it but for its transfer coding, which libcurl undoes
// (chunked, and a compression such as gzip named in Transfer-Encoding): the
// sink gets, and the limits count, the decoded bytes. No content coding is
// asked for; one sent all the same is left as it is.
//
// Contract:
// - Synchronous for the caller: Get/Post return when the request is over, while
//   the GUI keeps handling events (a local event loop). Requests never nest:
//   while one runs on this thread, any other Get/Post on any client fails at
//   once with HttpError::kBusy and sends nothing.
// - A status of 300 or more is a failure (HttpError::kStatus). It is decided as
//   soon as the response header arrives: LastResponse() then holds the status,
//   the Location header and the raw header text, nothing of the body is
//   written to the caller's sink, and the connection is closed without reading
//   the rest. (The one exception: a 401 whose challenge the account answers;
//   its body is read and thrown away, up to kMaxChallengeBodyBytes.)
// - GET follows redirects (301, 302, 303, 307, 308; at most kMaxRedirects) on
//   its own; one from https to http, or to another scheme, is refused
//   (HttpError::kRedirect, the 3xx response readable). POST never follows: a
//   302 answer is a kStatus failure with its Location readable. Cookies of
//   every answer go into the jar, and out of it with every request.
// - Form POSTs send the given lines joined with "&", as EncodeForm describes
//   (http_form.h), with the type "application/x-www-form-urlencoded". A POST
//   goes out once, on a connection of its own: when the connection closes
//   before its answer, it fails (kNetwork) rather than being sent again, since
//   the server may have acted on it (a purchase is charged).
// - The body is written to the sink as it arrives; Progress(received, total)
//   follows every block, total being the Content-Length or 0 when the
//   response has none. GetToFile/PostToFile write through QSaveFile: a failed or
//   aborted transfer leaves the previous file, or none, never a part.
// - Each request carries its limits (request_limits.h; answer_limits.h has
//   the downloader's). A body longer than `maxBytes` fails
//   (HttpError::kTooLarge): at the header when its Content-Length says so,
//   else as soon as the bytes pass the limit; nothing past the limit reaches
//   the sink. A sink may refuse a write as too large itself (SizeLimitedSink);
//   that fails the same way. A body held in memory always has a limit: the
//   caller's, else kDefaultMaxBufferedBytes.
// - Every answer's header (interim answers included) and the trailer of a
//   chunked body have limits of their own, kMaxHeaderBytes and
//   kMaxTrailerBytes (response_head.h); past either it fails with kTooLarge.
//   A trailer is never a new answer: it sets no cookie, and changes neither
//   the status nor where a redirect leads.
// - SetCredentials: HTTP authentication (Basic or Digest, on the server's
//   challenge) for the host, port and scheme of the URL the caller asked for;
//   never sent to a host a redirect leads to.
// - HTTP/1.1 only. TLS errors are never ignored; SetCaCertificates adds
//   authorities to the system's.
// - Abort() ends the running transfer (HttpError::kAborted); nothing otherwise.
//   So does anything else that ends the local event loop (the application
//   quitting): the request fails, and GetToFile/PostToFile save nothing.
// - Every request ends in a bounded time, failing with HttpError::kTimeout:
//   when no byte is sent or received for the client's inactivity timeout
//   (SetTimeout), and when it is over its own time bound (a deadline on the
//   whole request, or a lowest speed held over each window).
// - Requests on this client never nest with those of another HttpClient; the
//   background fetches (FileFetch, the banner's pictures) run beside them.
// - Destroying a client aborts its running request; the caller's Get/Post then
//   returns false without touching the client again.
#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkCookieJar>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include "downloader/net/transport/curl_session.h"
#include "downloader/net/transport/http_response.h"
#include "downloader/net/transport/request_limits.h"

class QIODevice;

namespace http {

class Exchange;
enum class Method;

class HttpClient : public QObject {
  Q_OBJECT
 public:
  static constexpr int kDefaultTimeoutMs = 60'000;
  static constexpr int kMaxRedirects = 10;
  // For bodies that go to a file as they come: no limit but the disk's.
  static constexpr qint64 kNoLimit = http::kNoLimit;
  // For a body held in memory whose caller names no limit: bounded all the
  // same, and far above any page or file of the service.
  static constexpr qint64 kDefaultMaxBufferedBytes = qint64(16) << 20;

  // REQUIRES: `cookies` outlives this client and has a QObject parent (its
  // owner), so that several clients can share it. The jar stays with that
  // owner: no client ever takes it over or deletes it.
  explicit HttpClient(QNetworkCookieJar* cookies, QObject* parent = nullptr);
  ~HttpClient() override;

  // The account for HTTP authentication; empty user: none.
  void SetCredentials(const QString& user, const QString& password);
  void SetTimeout(int milliseconds);
  void SetCaCertificates(const QList<QSslCertificate>& authorities);

  // Each returns true when the request completed with a status below 300
  // within its limits and the whole body was written. `body` must be open
  // for writing.
  bool Get(const QUrl& url, QIODevice& body, const RequestLimits& limits = {});
  bool Post(const QUrl& url, const QList<QByteArray>& formLines, QIODevice& body,
            const RequestLimits& limits = {});
  // Replace *body.
  bool Get(const QUrl& url, QByteArray* body,
           const RequestLimits& limits = {kDefaultMaxBufferedBytes});
  bool Post(const QUrl& url, const QList<QByteArray>& formLines, QByteArray* body,
            const RequestLimits& limits = {kDefaultMaxBufferedBytes});
  bool GetToFile(const QUrl& url, const QString& path, const RequestLimits& limits = {});
  bool PostToFile(const QUrl& url, const QList<QByteArray>& formLines, const QString& path,
                  const RequestLimits& limits = {});

  // Ends the running request, if any; safe from slots run inside it.
  void Abort();
  bool IsBusy() const { return running_ != nullptr; }
  const HttpResponse& LastResponse() const { return last_; }

 signals:
  // After every block of a body: bytes so far, and the content length (0 when
  // the response has none).
  void Progress(qint64 received, qint64 total);

 private:
  bool RefuseNested();  // sets last_ and returns true while a request runs
  bool Run(Method method, const QUrl& url, const QByteArray& form, QIODevice& body,
           const RequestLimits& limits);
  bool RunToFile(Method method, const QUrl& url, const QByteArray& form, const QString& path,
                 const RequestLimits& limits);
  bool RunToBuffer(Method method, const QUrl& url, const QByteArray& form, QByteArray* body,
                   const RequestLimits& limits);

  CurlSession session_;
  QPointer<QNetworkCookieJar> cookies_;
  QString user_;
  QString password_;
  int timeoutMs_ = kDefaultTimeoutMs;
  Exchange* running_ = nullptr;  // on the stack of Run
  HttpResponse last_;
};

}  // namespace http
