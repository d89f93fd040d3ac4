// The authorities one session trusts on its TLS connections: the system's
// (read once for the program) and the session's own, in one store of the
// session's that all its connections share. The store is made when the
// first connection needs it, so a session that speaks only http never makes
// one.
#pragma once

#include <QByteArray>
#include <QList>

#include "downloader/net/transport/trust_store.h"

namespace http {

class SessionTrust {
 public:
  // Authorities (DER) to trust besides the system's, in place of those given
  // before. Connections made from now on get a new store.
  void SetAuthorities(const QList<QByteArray>& derCertificates);

  // Gives the connection of `sslContext` (an OpenSSL SSL_CTX) the session's
  // store in place of the one it has. False when the store cannot be made
  // (the system's authorities cannot be read, or one of the session's is no
  // certificate): the connection must then fail, trusting neither less nor
  // more.
  bool Apply(void* sslContext);

 private:
  QList<QByteArray> authorities_;
  TrustStore store_;  // null until a connection needs it
};

}  // namespace http
