#include "downloader/net/transport/tls_authorities.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace http {

bool AddAuthorities(void* sslContext, const QList<QByteArray>& derCertificates) {
  X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
  bool added = store != nullptr;
  for (const QByteArray& der : derCertificates) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
    X509* certificate = d2i_X509(nullptr, &bytes, long(der.size()));
    if (!certificate || !store || X509_STORE_add_cert(store, certificate) != 1) added = false;
    X509_free(certificate);
  }
  return added;
}

}  // namespace http
