// libcurl's multi interface driven by Qt's event loop: a socket notifier for
// each socket and direction libcurl waits on, and one timer for its timeouts,
// so transfers go on in whatever event loop the thread runs, beside the
// window's own events and other sessions.
//
// A session is a pool of kept-alive connections; the authorities it trusts
// (the system's, read once for the program, and its own) are one store that
// every TLS connection it makes shares.
//
// Nothing may call back into libcurl from inside its callbacks. So a
// transfer's callbacks (header, body, progress) only record and decide, and a
// transfer's end is told from the session's own code, after libcurl has
// returned, where Start and Stop may be called again.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <functional>

#include "downloader/net/transport/tls_authorities.h"

namespace http {

class CurlSession {
 public:
  // The end of a transfer: libcurl's result code (a CURLcode).
  using Done = std::function<void(int result)>;

  CurlSession();
  // Stops every transfer still running; none of their Done calls come.
  ~CurlSession();
  CurlSession(const CurlSession&) = delete;
  CurlSession& operator=(const CurlSession&) = delete;

  // Authorities to trust besides the system's. Connections kept from before
  // are not used again.
  void SetAuthorities(const QList<QSslCertificate>& authorities);

  // Gives `easy` (a CURL handle) the session's TLS settings; call before Start.
  void Prepare(void* easy);
  // Runs `easy`; `done` follows once it has ended, from the event loop. The
  // handle stays the caller's, to clean up after `done` or Stop.
  void Start(void* easy, Done done);
  // Ends `easy` at once if it runs; its `done` never comes.
  void Stop(void* easy);

 private:
  class Pool;
  void RenewIfIdle();

  Pool* pool_;  // owned
  SessionTrust trust_;
  bool renew_ = false;  // the pool is to be renewed once idle
};

}  // namespace http
