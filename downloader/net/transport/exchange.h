// One HTTP request and the redirects it follows, run by a CurlSession in the
// event loop: the shared engine under HttpClient (which waits for it) and the
// background fetches of the banner (which do not).
//
// - Every byte of every body goes through here: the body of an answer below
//   300 to the sink, within the request's size limit; of any other answer,
//   nothing to the sink, and the transfer ends at its header. The one body
//   libcurl reads by itself, that of a 401 whose challenge it answers with
//   the account, is held to kMaxChallengeBodyBytes.
// - The header of each answer is held to kMaxHeaderBytes and its trailer
//   (the lines after a chunked body) to kMaxTrailerBytes (kTooLarge). The
//   trailer is counted and nothing more: the status, the redirect and the
//   cookies come from the header alone.
// - Redirects (301, 302, 303, 307, 308 with a Location) are followed by a GET
//   up to the request's count, never to another scheme than http(s) and never
//   from https to http (kRedirect, the 3xx answer readable); a POST follows
//   none (kStatus).
// - The account goes only to the origin (scheme, host, port) of the URL asked
//   for, and only when its server asks (Basic or Digest), once.
// - A POST goes out on a connection of its own, so that libcurl never sends it
//   again on a kept-alive connection that dies before the answer: the server
//   may have acted on it (a purchase is charged).
// - Cookies go out from the request's jar and come back into it.
// - HTTP/1.1 only, no proxy, TLS verified against the system's authorities
//   and the session's.
// - No content coding is asked for (Accept-Encoding: identity), and one sent
//   all the same reaches the sink as sent. A transfer coding libcurl undoes
//   itself: chunked, and a compression (gzip and the like) named in
//   Transfer-Encoding, so the sink, the size limit and Progress get the
//   decoded bytes (the time bounds count those on the wire).
// - The request ends with kTimeout when nothing moves for its inactivity
//   timeout or it is over its time bound.
// - Progress and Finished come from the event loop, never from inside
//   libcurl: their slots may abort, start the next request, delete the
//   exchange or end the program's loops.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "downloader/net/transport/http_response.h"
#include "downloader/net/transport/request_limits.h"
#include "downloader/net/transport/response_head.h"
#include "downloader/net/transport/transfer_watch.h"

class QIODevice;
class QNetworkCookieJar;

namespace http {

class CurlSession;
struct ExchangeCallbacks;

// The body of a 401 that libcurl reads and throws away before it asks again
// with the account: a short page of the server's, a few hundred bytes.
inline constexpr qint64 kMaxChallengeBodyBytes = qint64(64) << 10;

enum class Method { kGet, kPost };

struct Request {
  Method method = Method::kGet;
  QUrl url;
  QByteArray form;  // the body of a POST, as it goes out
  // HTTP authentication for the origin of `url`; empty user: none.
  QString user;
  QString password;
  // Where cookies go out from and come back into; none when null.
  QNetworkCookieJar* cookies = nullptr;
  int maxRedirects = 0;  // for a GET
  RequestLimits limits;
  int inactivityMs = 60'000;
};

class Exchange : public QObject {
  Q_OBJECT
 public:
  // REQUIRES: `session` outlives the exchange or is let go by Detach().
  explicit Exchange(CurlSession& session, QObject* parent = nullptr);
  // Ends a running request; Finished does not come.
  ~Exchange() override;

  // Starts `request`, its body going to `sink` (open for writing, alive until
  // Finished). A running request ends first, without a Finished.
  void Start(const Request& request, QIODevice& sink);
  // Ends the running request with `error`; Finished follows.
  void Fail(HttpError error, const QString& text);
  // Ends the running request without a Finished.
  void Cancel();
  // The session is going: ends the running request (kAborted) and leaves the
  // session alone from now on.
  void Detach();

  bool IsRunning() const { return running_; }
  const HttpResponse& response() const { return response_; }

 signals:
  // After body bytes reached the sink: bytes so far, and the Content-Length
  // (0 when the answer has none).
  void Progress(qint64 received, qint64 total);
  // Once per Start.
  void Finished();

 private:
  friend struct ExchangeCallbacks;
  struct Hop;

  void StartHop(const QUrl& url);
  void StopHop();
  void OnHopDone(int result);
  void FollowRedirect();
  // Inside libcurl's callbacks: record and decide only.
  bool OnHeaderLine(QByteArrayView line);
  bool OnHeaderComplete();
  bool OnBody(const char* data, qint64 size);
  bool OnMoved(qint64 downloaded, qint64 uploaded);
  void Decide(HttpError error, const QString& text);
  void StoreCookies();
  void Watch();
  void End();
  void ScheduleDelivery();
  void Deliver();

  CurlSession* session_;
  Request request_;
  QIODevice* sink_ = nullptr;
  std::unique_ptr<Hop> hop_;
  ResponseHead head_;
  HttpResponse response_;
  QUrl redirectTo_;
  bool running_ = false;
  bool decided_ = false;       // the outcome is known; the hop is ending
  bool challengeTaken_ = false;
  bool readingChallenge_ = false;
  int redirects_ = 0;
  qint64 received_ = 0;
  qint64 total_ = 0;
  qint64 downloaded_ = 0;  // libcurl's counts for the hop's current request
  qint64 uploaded_ = 0;
  QElapsedTimer clock_;
  TransferWatch watch_;
  QTimer watchTimer_;
  bool progressPending_ = false;
  bool finishedPending_ = false;
  bool deliveryQueued_ = false;
};

}  // namespace http
