// The multi handle, its sockets and its timer on Qt's event loop.
#include "downloader/net/transport/curl_session.h"

#include <curl/curl.h>

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <limits>

#include "downloader/net/transport/tls_authorities.h"

namespace http {
namespace {

// A connection whose store cannot be made fails rather than going on with
// fewer authorities or more.
CURLcode TrustSession(CURL*, void* sslContext, void* trust) {
  return static_cast<SessionTrust*>(trust)->Apply(sslContext) ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

}  // namespace

// One multi handle with the notifiers and the timer that drive it. Renewed
// (a new handle, so a new connection pool) when the trusted authorities
// change while nothing runs.
class CurlSession::Pool : public QObject {
 public:
  Pool() : multi_(curl_multi_init()) {
    curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &Pool::OnSocket);
    curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &Pool::OnTimer);
    curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { Act(CURL_SOCKET_TIMEOUT, 0); });
  }

  ~Pool() override {
    for (auto it = running_.cbegin(); it != running_.cend(); ++it)
      curl_multi_remove_handle(multi_, it.key());
    curl_multi_cleanup(multi_);
  }

  bool Idle() const { return running_.isEmpty(); }

  void Start(CURL* easy, Done done) {
    Q_ASSERT(depth_ == 0);
    running_.insert(easy, std::move(done));
    curl_multi_add_handle(multi_, easy);
  }

  void Stop(CURL* easy) {
    Q_ASSERT(depth_ == 0);
    if (running_.remove(easy)) curl_multi_remove_handle(multi_, easy);
  }

 private:
  // The notifiers of one socket, made as libcurl first asks to watch it.
  class SocketWatch : public QObject {
   public:
    SocketWatch(Pool* pool, curl_socket_t socket) : QObject(pool) {
      for (auto [notifier, type, events] :
           {std::tuple{&read_, QSocketNotifier::Read, CURL_CSELECT_IN},
            std::tuple{&write_, QSocketNotifier::Write, CURL_CSELECT_OUT}}) {
        *notifier = new QSocketNotifier(socket, type, this);
        (*notifier)->setEnabled(false);
        connect(*notifier, &QSocketNotifier::activated, pool,
                [pool, socket, events = events] { pool->Act(socket, events); });
      }
    }

    void Want(int what) {
      read_->setEnabled(what == CURL_POLL_IN || what == CURL_POLL_INOUT);
      write_->setEnabled(what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
    }

    // libcurl is done with the socket and will close it: the notifiers stop
    // now and go once the signal that may be running has returned.
    void Retire() {
      read_->setEnabled(false);
      write_->setEnabled(false);
      deleteLater();
    }

   private:
    QSocketNotifier* read_ = nullptr;
    QSocketNotifier* write_ = nullptr;
  };

  static int OnSocket(CURL*, curl_socket_t socket, int what, void* self, void* watchData) {
    auto* pool = static_cast<Pool*>(self);
    auto* watch = static_cast<SocketWatch*>(watchData);
    if (what == CURL_POLL_REMOVE) {
      if (watch) watch->Retire();
      curl_multi_assign(pool->multi_, socket, nullptr);
      return 0;
    }
    if (!watch) {
      watch = new SocketWatch(pool, socket);
      curl_multi_assign(pool->multi_, socket, watch);
    }
    watch->Want(what);
    return 0;
  }

  // Only arms the timer: libcurl may not be called from here.
  static int OnTimer(CURLM*, long timeoutMs, void* self) {
    auto* pool = static_cast<Pool*>(self);
    if (timeoutMs < 0) {
      pool->timer_.stop();
    } else {
      pool->timer_.start(int(qMin<long>(timeoutMs, std::numeric_limits<int>::max())));
    }
    return 0;
  }

  void Act(curl_socket_t socket, int events) {
    int running = 0;
    ++depth_;
    curl_multi_socket_action(multi_, socket, events, &running);
    --depth_;
    EndFinished();
  }

  // Tells each transfer that has ended, now that libcurl has returned. A
  // Done may start or stop transfers, so the ends are gathered first.
  void EndFinished() {
    QList<std::pair<CURL*, CURLcode>> ended;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg == CURLMSG_DONE) ended.append({message->easy_handle, message->data.result});
    }
    const QPointer<Pool> alive(this);
    for (const auto& [easy, result] : ended) {
      const auto it = running_.find(easy);
      if (it == running_.end()) continue;  // stopped by an earlier Done
      const Done done = std::move(it.value());
      running_.erase(it);
      curl_multi_remove_handle(multi_, easy);
      done(result);
      if (!alive) return;
    }
  }

  CURLM* multi_;
  QTimer timer_;
  QHash<CURL*, Done> running_;
  int depth_ = 0;  // inside curl_multi_socket_action
};

CurlSession::CurlSession() : pool_(new Pool) {}

CurlSession::~CurlSession() { delete pool_; }

void CurlSession::SetAuthorities(const QList<QSslCertificate>& authorities) {
  QList<QByteArray> der;
  for (const QSslCertificate& authority : authorities) der.append(authority.toDer());
  trust_.SetAuthorities(der);
  renew_ = true;
  RenewIfIdle();
}

void CurlSession::RenewIfIdle() {
  if (!renew_ || !pool_->Idle()) return;
  renew_ = false;
  // Later: this may run from the old pool's own Done, inside its signal.
  pool_->deleteLater();
  pool_ = new Pool;
}

void CurlSession::Prepare(void* easy) {
  RenewIfIdle();
  // Ending a transfer while its host name is looked up leaves the lookup's
  // thread to finish on its own instead of waiting for it with the window.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Every connection gets the session's store (tls_authorities.h), so
  // libcurl reads no CA file or folder of its own: it would read them anew
  // for each connection.
  curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
  curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
  curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &TrustSession);
  curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &trust_);
}

void CurlSession::Start(void* easy, Done done) { pool_->Start(easy, std::move(done)); }

void CurlSession::Stop(void* easy) { pool_->Stop(easy); }

}  // namespace http
