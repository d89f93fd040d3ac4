#include "downloader/net/transport/tls_authorities.h"

#include <openssl/ssl.h>

#include "downloader/net/transport/system_authorities.h"

namespace http {

void SessionTrust::SetAuthorities(const QList<QByteArray>& derCertificates) {
  authorities_ = derCertificates;
  // Connections that hold the old store keep it until they close.
  store_.reset();
}

bool SessionTrust::Apply(void* sslContext) {
  if (!store_) store_ = CopyWithAuthorities(SystemAuthorities(), authorities_);
  if (!store_) return false;
  SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(sslContext), store_.get());
  return true;
}

}  // namespace http
