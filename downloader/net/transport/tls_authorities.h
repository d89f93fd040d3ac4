// Trusting more authorities than the system's on one TLS connection.
#pragma once

#include <QByteArray>
#include <QList>

namespace http {

// Adds the certificates (DER) to the store of `sslContext`, an OpenSSL
// SSL_CTX that already holds the system's authorities. False when one of
// them is no certificate or cannot be added.
bool AddAuthorities(void* sslContext, const QList<QByteArray>& derCertificates);

}  // namespace http
