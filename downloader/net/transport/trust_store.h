// Certificate stores (OpenSSL's X509_STORE) for TLS connections: the
// authorities read from a CA file and folder, and a copy of such a store with
// more authorities added. A copy shares the certificates but never the store,
// so what is added to one copy reaches no other, nor the store it was made
// from.
#pragma once

#include <openssl/types.h>

#include <QByteArray>
#include <QList>
#include <memory>

namespace http {

struct TrustStoreFree {
  void operator()(X509_STORE* store) const;
};
using TrustStore = std::unique_ptr<X509_STORE, TrustStoreFree>;

// The authorities that libcurl would trust given `file` and `folder` as its
// CA file and folder, all read now: every certificate of `file` (PEM), and of
// each file in `folder` that OpenSSL's folder lookup would open ("<subject
// hash>.<n>", n counting up from 0 to the first file that is missing or
// gives no certificate). `folder` may list several,
// as OpenSSL reads it (separated by ':', on Windows by ';'); an empty name
// adds nothing. Null when `file` is named but OpenSSL cannot load it (missing,
// unreadable, nothing in it), as libcurl then fails every connection.
// Certificate revocation lists are not kept: without a CRL file of its own
// libcurl checks none.
TrustStore ReadAuthorities(const QByteArray& file, const QByteArray& folder);

// A new store with the certificates of `base` and `derCertificates` added,
// which checks a chain as libcurl checks one on the store it fills itself.
// Null when `base` is null or one of `derCertificates` is no certificate.
TrustStore CopyWithAuthorities(X509_STORE* base, const QList<QByteArray>& derCertificates);

}  // namespace http
