// Reading and copying certificate stores with OpenSSL's X.509 API.
#include "downloader/net/transport/trust_store.h"

#include <openssl/err.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace http {
namespace {

// Adds the certificates of the files in `folder` that OpenSSL's folder
// lookup would open: for each subject hash, "<hash>.0", "<hash>.1" and so on
// up to the first file that is missing or gives no certificate.
void AddHashedFiles(X509_LOOKUP* lookup, const QByteArray& folder) {
  const QDir dir(QFile::decodeName(folder));
  static const QRegularExpression kHashed(QStringLiteral("^([0-9a-f]{8})\\.[0-9]+$"));
  const QStringList entries = dir.entryList(QDir::Files, QDir::Name);
  const QSet<QString> present(entries.cbegin(), entries.cend());
  QSet<QString> hashes;
  for (const QString& name : entries) {
    const QRegularExpressionMatch match = kHashed.match(name);
    if (match.hasMatch()) hashes.insert(match.captured(1));
  }
  for (const QString& hash : hashes) {
    for (int n = 0;; ++n) {
      const QString name = hash + '.' + QString::number(n);
      if (!present.contains(name)) break;
      const QByteArray path = QFile::encodeName(dir.filePath(name));
      if (X509_load_cert_file(lookup, path.constData(), X509_FILETYPE_PEM) == 0) break;
    }
  }
}

// Each of `folders` as OpenSSL splits the list.
bool AddFolders(X509_STORE* store, const QByteArray& folders) {
  X509_LOOKUP* lookup = X509_STORE_add_lookup(store, X509_LOOKUP_file());
  if (!lookup) return false;
  for (const QByteArray& folder : folders.split(QDir::listSeparator().toLatin1()))
    if (!folder.isEmpty()) AddHashedFiles(lookup, folder);
  return true;
}

X509* FromDer(const QByteArray& der) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
  return d2i_X509(nullptr, &bytes, long(der.size()));
}

}  // namespace

void TrustStoreFree::operator()(X509_STORE* store) const { X509_STORE_free(store); }

TrustStore ReadAuthorities(const QByteArray& file, const QByteArray& folder) {
  TrustStore store(X509_STORE_new());
  bool read = store != nullptr;
  if (read && !file.isEmpty()) read = X509_STORE_load_file(store.get(), file.constData()) == 1;
  if (read && !folder.isEmpty()) read = AddFolders(store.get(), folder);
  // What failed is told by the result; left in the thread's error queue it
  // would be blamed on a later TLS connection.
  ERR_clear_error();
  return read ? std::move(store) : nullptr;
}

TrustStore CopyWithAuthorities(X509_STORE* base, const QList<QByteArray>& derCertificates) {
  if (!base) return nullptr;
  TrustStore copy(X509_STORE_new());
  STACK_OF(X509)* certificates = X509_STORE_get1_all_certs(base);
  bool copied = copy && certificates;
  for (int i = 0; copied && i < sk_X509_num(certificates); ++i)
    copied = X509_STORE_add_cert(copy.get(), sk_X509_value(certificates, i)) == 1;
  sk_X509_pop_free(certificates, X509_free);
  for (const QByteArray& der : derCertificates) {
    if (!copied) break;
    X509* certificate = FromDer(der);
    copied = certificate && X509_STORE_add_cert(copy.get(), certificate) == 1;
    X509_free(certificate);
  }
  // The flags libcurl sets on the store it fills: a chain is built from the
  // trusted certificates first, and one of them that is no root may end it.
  if (copied)
    copied = X509_STORE_set_flags(copy.get(),
                                  X509_V_FLAG_TRUSTED_FIRST | X509_V_FLAG_PARTIAL_CHAIN) == 1;
  ERR_clear_error();
  return copied ? std::move(copy) : nullptr;
}

}  // namespace http
