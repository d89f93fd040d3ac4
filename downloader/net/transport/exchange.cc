// Exchange: one request and its redirects as libcurl easy handles, one a hop.
#include "downloader/net/transport/exchange.h"

#include <curl/curl.h>

#include <QIODevice>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <limits>
#include <utility>

#include "downloader/net/transport/curl_session.h"
#include "downloader/net/transport/size_limited_sink.h"
#include "downloader/net/transport/web_url.h"

namespace http {
namespace {

// libcurl's receive buffer: the most one read hands over. Large blocks keep
// the event loop's share of a fast download small.
constexpr long kReceiveBufferBytes = 256 << 10;

// The five statuses whose Location a GET may follow; any other 3xx, such as 300 or 304, is left to
// the status check and ends as kStatus.
bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Status 404 with reason "Not Found" gives "HTTP 404 Not Found"; the reason is read as Latin-1
// because the status line comes as raw bytes.
QString StatusError(const HttpResponse& response) {
  return QStringLiteral("HTTP %1 %2").arg(response.status).arg(QString::fromLatin1(response.reason));
}

QString TooLargeError(qint64 limit) {
  return QStringLiteral("the answer is longer than %1 bytes").arg(limit);
}

// Called for each hop's own URL, so a redirect target gets the cookies stored from the answer that
// sent it. Cookies a=1 and b=2 give "Cookie: a=1; b=2"; no jar or no cookie gives an empty array,
// which AddHeader skips.
QByteArray CookieHeader(QNetworkCookieJar* jar, const QUrl& url) {
  if (!jar) return {};
  QByteArray pairs;
  for (const QNetworkCookie& cookie : jar->cookiesForUrl(url)) {
    if (!pairs.isEmpty()) pairs += "; ";
    pairs += cookie.toRawForm(QNetworkCookie::NameAndValueOnly);
  }
  return pairs.isEmpty() ? QByteArray() : "Cookie: " + pairs;
}

}  // namespace

// One easy handle: one URL of the redirect chain.
struct Exchange::Hop {
  explicit Hop(const QUrl& target) : url(target) {}
  // The handle is cleaned up before the header list it points to is freed.
  ~Hop() {
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
  void AddHeader(const QByteArray& line) {
    if (!line.isEmpty()) headers = curl_slist_append(headers, line.constData());
  }

  QUrl url;
  // May be null; StartHop checks for that before setting any option.
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;  // must outlive the handle's transfer
  // libcurl writes its detailed message here when a transfer fails, and OnHopDone prefers it to
  // the generic text for the code.
  char error[CURL_ERROR_SIZE] = {};
  bool offersAccount = false;
};

// libcurl's callbacks, with the exact types it calls them by.
struct ExchangeCallbacks {
  // Returning anything but `length` makes libcurl abort the transfer, which is how a false from
  // OnHeaderLine ends the hop.
  static size_t Header(char* data, size_t size, size_t count, void* self) {
    const size_t length = size * count;
    return static_cast<Exchange*>(self)->OnHeaderLine(QByteArrayView(data, qsizetype(length)))
               ? length
               : 0;
  }
  static size_t Body(char* data, size_t size, size_t count, void* self) {
    const size_t length = size * count;
    return static_cast<Exchange*>(self)->OnBody(data, qint64(length)) ? length : 0;
  }
  // A non-zero return aborts the transfer. The expected totals are ignored: only the change since
  // the last call feeds the watch.
  static int Moved(void* self, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
    return static_cast<Exchange*>(self)->OnMoved(downloaded, uploaded) ? 0 : 1;
  }
};

// Each shot either re-arms the timer for the watch's next check or, once the watch names something
// overdue, ends the request with kTimeout.
Exchange::Exchange(CurlSession& session, QObject* parent) : QObject(parent), session_(&session) {
  watchTimer_.setSingleShot(true);
  connect(&watchTimer_, &QTimer::timeout, this, [this] {
    if (!running_) return;
    const QString overdue = watch_.Overdue(clock_.elapsed());
    if (overdue.isEmpty()) return Watch();
    Fail(HttpError::kTimeout, overdue);
  });
}

Exchange::~Exchange() { StopHop(); }

// Every per-request field is reset before the early failure paths, so even an immediate End yields
// a Finished with a fresh response.
void Exchange::Start(const Request& request, QIODevice& sink) {
  Cancel();
  request_ = request;
  sink_ = &sink;
  response_ = {};
  received_ = total_ = 0;
  redirects_ = 0;
  decided_ = false;
  running_ = true;
  clock_.start();
  watch_.Begin(0, request.inactivityMs, request.limits.time);
  Watch();
  // After Detach there is no session; the request still ends through End, so its Finished arrives
  // from the event loop like any other.
  if (!session_) {
    Decide(HttpError::kAborted, QStringLiteral("the client was closed"));
    return End();
  }
  if (!IsWebUrl(request.url)) {
    Decide(HttpError::kNetwork, QStringLiteral("not an http(s) URL"));
    return End();
  }
  StartHop(request.url);
}

// Each hop gets a new handle and new header state. response_ keeps the previous hop's answer until
// this hop's header replaces it.
void Exchange::StartHop(const QUrl& url) {
  hop_ = std::make_unique<Hop>(url);
  head_ = {};
  redirectTo_.clear();
  challengeTaken_ = readingChallenge_ = false;
  downloaded_ = uploaded_ = 0;
  CURL* easy = hop_->easy;
  if (!easy) {
    Decide(HttpError::kNetwork, QStringLiteral("no transfer could be made"));
    return End();
  }
  curl_easy_setopt(easy, CURLOPT_URL, url.toEncoded().constData());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(easy, CURLOPT_PROXY, "");  // never one of the environment's
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Mozilla/5.0");
  curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, hop_->error);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &ExchangeCallbacks::Header);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &ExchangeCallbacks::Body);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &ExchangeCallbacks::Moved);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
  // No content coding is asked for: a body comes as the bytes its
  // Content-Length counts, and one coded all the same is left as it is. A
  // compression named in Transfer-Encoding libcurl undoes: the size limit
  // then counts the decoded bytes, those the sink gets.
  hop_->AddHeader("Accept-Encoding: identity");
  // An empty "Expect:" removes the header libcurl would add for a POST body, so the form goes out
  // without waiting for a 100 Continue.
  hop_->AddHeader("Expect:");
  hop_->AddHeader(CookieHeader(request_.cookies, url));
  if (request_.method == Method::kPost) {
    hop_->AddHeader("Content-Type: application/x-www-form-urlencoded");
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // The size is set before COPYPOSTFIELDS, which copies that many bytes, so the form may hold
    // zero bytes and request_.form need not outlive the transfer.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request_.form.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request_.form.constData());
    // Sent once: a kept-alive connection that closes before the answer
    // would have libcurl send the form again.
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
  } else {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, hop_->headers);
  // The account is offered only while the hop keeps the origin of the URL first asked for: a
  // redirect to another host or port gets no credentials.
  hop_->offersAccount = !request_.user.isEmpty() && SameOrigin(url, request_.url);
  if (hop_->offersAccount) {
    // With two schemes allowed, libcurl sends nothing until the server's
    // challenge says which one it takes.
    curl_easy_setopt(easy, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC | CURLAUTH_DIGEST));
    curl_easy_setopt(easy, CURLOPT_USERNAME, request_.user.toUtf8().constData());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, request_.password.toUtf8().constData());
  }
  // Prepare comes before Start because it may renew the session's pool and gives the handle the
  // session's TLS settings.
  session_->Prepare(easy);
  session_->Start(easy, [this](int result) { OnHopDone(result); });
}

// The session drops the handle before Hop's destructor cleans it up. Without a session, only the
// cleanup runs.
void Exchange::StopHop() {
  if (hop_ && session_) session_->Stop(hop_->easy);
  hop_.reset();
}

// The text is read before hop_.reset(), because the error buffer lives in the Hop. A decision made
// inside a callback outranks libcurl's own error for the abort it caused. Otherwise the checks
// below pick, in order, libcurl's failure, a header that never ended, or a status of 300 or more.
void Exchange::OnHopDone(int result) {
  const QString curlText = QString::fromUtf8(
      hop_->error[0] ? hop_->error : curl_easy_strerror(static_cast<CURLcode>(result)));
  hop_.reset();
  if (!decided_ && !redirectTo_.isEmpty()) return FollowRedirect();
  if (!decided_) {
    if (result != CURLE_OK)
      Decide(HttpError::kNetwork, curlText);
    else if (!head_.Complete())
      Decide(HttpError::kNetwork, QStringLiteral("no response header"));
    else if (response_.status >= 300)
      Decide(HttpError::kStatus, StatusError(response_));
  }
  End();
}

// With maxRedirects 2, the third redirect makes redirects_ 3 and fails with kRedirect, leaving
// that 3xx answer in response_. The https check uses response_.url, the URL of the hop that sent
// the redirect.
void Exchange::FollowRedirect() {
  const QUrl target = std::exchange(redirectTo_, {});
  if (++redirects_ > request_.maxRedirects) {
    Decide(HttpError::kRedirect, QStringLiteral("too many redirects"));
  } else if (!IsWebUrl(target)) {
    Decide(HttpError::kRedirect, QStringLiteral("redirect to a URL that is not http(s)"));
  } else if (response_.url.scheme() == QLatin1String("https") &&
             target.scheme() != QLatin1String("https")) {
    Decide(HttpError::kRedirect, QStringLiteral("redirect from https to http refused"));
  } else {
    return StartHop(target);
  }
  End();
}

bool Exchange::OnHeaderLine(QByteArrayView line) {
  if (decided_) return false;
  // Each header line counts as movement for the inactivity watch.
  watch_.Moved(clock_.elapsed(), line.size());
  const bool ended = head_.Take(line);
  // libcurl keeps every line it hands over: past a limit the transfer ends.
  if (head_.headerBytes() > kMaxHeaderBytes) {
    Decide(HttpError::kTooLarge,
           QStringLiteral("the header is longer than %1 bytes").arg(kMaxHeaderBytes));
    return false;
  }
  if (head_.trailerBytes() > kMaxTrailerBytes) {
    Decide(HttpError::kTooLarge,
           QStringLiteral("the trailer is longer than %1 bytes").arg(kMaxTrailerBytes));
    return false;
  }
  return ended ? OnHeaderComplete() : true;
}

// Decides, at the header, whether the body is wanted at all.
bool Exchange::OnHeaderComplete() {
  response_.status = head_.status();
  response_.reason = head_.reason();
  response_.location = head_.Field("Location");
  response_.rawHeader = head_.raw();
  response_.url = hop_->url;
  StoreCookies();
  // ContentLength gives -1 when the field is missing or malformed; this becomes 0, the total
  // Progress then reports.
  total_ = qMax<qint64>(0, head_.ContentLength());
  readingChallenge_ = false;
  const int status = response_.status;
  // A POST's redirect falls through to the status check. Returning false aborts this hop, and
  // OnHopDone then starts the next one from redirectTo_.
  if (IsRedirect(status) && request_.method == Method::kGet && request_.maxRedirects > 0 &&
      !response_.location.isEmpty()) {
    redirectTo_ = hop_->url.resolved(QUrl::fromEncoded(response_.location));
    return false;  // the hop ends here; the next one follows
  }
  if (status == 401 && hop_->offersAccount && !challengeTaken_ &&
      head_.OffersBasicOrDigest("WWW-Authenticate")) {
    // libcurl reads this body itself, throws it away and asks again with
    // the account. A second challenge means the account was refused.
    challengeTaken_ = readingChallenge_ = true;
    // Lets head_ take the status line of the retried answer as a new header, with its byte counts
    // starting again from zero.
    head_.ExpectAnother();
    return true;
  }
  if (status >= 300) {
    Decide(HttpError::kStatus, StatusError(response_));
    return false;
  }
  // A declared length over the limit fails before any body byte; an answer without one is checked
  // block by block in OnBody.
  if (total_ > request_.limits.maxBytes) {
    Decide(HttpError::kTooLarge, TooLargeError(request_.limits.maxBytes));
    return false;
  }
  return true;
}

bool Exchange::OnBody(const char* data, qint64 size) {
  if (decided_) return false;
  if (!head_.Complete() || response_.status >= 300) {
    // A failure's body libcurl did not throw away itself: none of it is read.
    Decide(HttpError::kStatus, StatusError(response_));
    return false;
  }
  // Written as a subtraction so the sum cannot overflow with kNoLimit. With a limit of 1000, 900
  // received and a 200-byte block, 200 > 100 fails and none of the block is written.
  if (size > request_.limits.maxBytes - received_) {
    Decide(HttpError::kTooLarge, TooLargeError(request_.limits.maxBytes));
    return false;
  }
  // A short write is kTooLarge when a SizeLimitedSink reports itself over its limit, and
  // kLocalFile otherwise.
  if (sink_->write(data, size) != size) {
    const auto* limited = dynamic_cast<const SizeLimitedSink*>(sink_);
    if (limited && limited->OverLimit()) {
      Decide(HttpError::kTooLarge, sink_->errorString());
    } else {
      Decide(HttpError::kLocalFile, QStringLiteral("cannot write: %1").arg(sink_->errorString()));
    }
    return false;
  }
  received_ += size;
  // Many blocks within one turn of the event loop produce a single Progress carrying the latest
  // counts.
  progressPending_ = true;
  ScheduleDelivery();
  return true;
}

bool Exchange::OnMoved(qint64 downloaded, qint64 uploaded) {
  // libcurl counts per request; a hop's second request (the one with the
  // account) starts from zero again.
  if (downloaded < downloaded_) downloaded_ = 0;
  if (uploaded < uploaded_) uploaded_ = 0;
  watch_.Moved(clock_.elapsed(), (downloaded - downloaded_) + (uploaded - uploaded_));
  downloaded_ = downloaded;
  uploaded_ = uploaded;
  // Only the 401 body that libcurl reads by itself is measured here, using libcurl's count, since
  // OnBody never sees it.
  if (readingChallenge_ && downloaded > kMaxChallengeBodyBytes && !decided_) {
    Decide(HttpError::kTooLarge, QStringLiteral("the body of the %1 answer is longer than %2 bytes")
                                     .arg(response_.status)
                                     .arg(kMaxChallengeBodyBytes));
  }
  // A decision made in any callback returns 1 at libcurl's next progress call, which aborts the
  // transfer.
  return !decided_;
}

void Exchange::Decide(HttpError error, const QString& text) {
  // The first cause stands; later calls, such as the failure an abort itself produces, change
  // nothing.
  if (decided_) return;
  decided_ = true;
  response_.error = error;
  response_.errorText = text;
}

void Exchange::StoreCookies() {
  if (!request_.cookies) return;
  QList<QNetworkCookie> cookies;
  for (const QByteArray& value : head_.Fields("Set-Cookie"))
    cookies += QNetworkCookie::parseCookies(value);
  // Stored against the hop's URL before a redirect is followed, so the next hop's cookie header
  // already includes them.
  if (!cookies.isEmpty()) request_.cookies->setCookiesFromUrl(cookies, hop_->url);
}

void Exchange::Fail(HttpError error, const QString& text) {
  // Does nothing once the request has ended, so a late timer shot or a second Fail gives no second
  // Finished.
  if (!running_) return;
  Decide(error, text);
  StopHop();
  End();
}

void Exchange::Cancel() {
  StopHop();
  running_ = false;
  watchTimer_.stop();
  // Clearing finishedPending_ stops an already queued Deliver from emitting. deliveryQueued_ stays
  // set because that queued call still runs and clears it.
  progressPending_ = finishedPending_ = false;
}

void Exchange::Detach() {
  Fail(HttpError::kAborted, QStringLiteral("the client was closed"));
  // Cleared only after Fail, so Fail's StopHop can still reach the session; later Starts end at
  // once with kAborted.
  session_ = nullptr;
}

void Exchange::Watch() {
  // Clamped to the range of int; a check whose time has already passed fires at once.
  watchTimer_.start(int(qBound(qint64(0), watch_.NextCheckMs() - clock_.elapsed(),
                                 qint64(std::numeric_limits<int>::max()))));
}

void Exchange::End() {
  running_ = false;
  watchTimer_.stop();
  // Finished is queued rather than emitted, even when End runs inside Start, so slots always run
  // from the event loop.
  finishedPending_ = true;
  ScheduleDelivery();
}

void Exchange::ScheduleDelivery() {
  // At most one delivery is queued at a time; the pending flags tell it what to emit.
  if (deliveryQueued_) return;
  deliveryQueued_ = true;
  QMetaObject::invokeMethod(this, &Exchange::Deliver, Qt::QueuedConnection);
}

void Exchange::Deliver() {
  deliveryQueued_ = false;
  // A Progress slot may delete the exchange or start a new request. The pointer check covers
  // deletion, and a new Start resets finishedPending_ and sets running_, so the old Finished is
  // dropped.
  const QPointer<Exchange> alive(this);
  if (progressPending_) {
    progressPending_ = false;
    emit Progress(received_, total_);
    if (!alive) return;
  }
  if (finishedPending_ && !running_) {
    finishedPending_ = false;
    emit Finished();
  }
}

}  // namespace http
