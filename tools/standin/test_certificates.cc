// Builds the stand-in's per-run certificates with OpenSSL's X.509 API.
#include "tools/standin/test_certificates.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace standin {
namespace {

// Wraps an OpenSSL free function as a unique_ptr deleter, so every early return in this file
// releases the keys, certificates and BIOs it made.
template <auto Free>
struct Deleter {
  template <typename T>
  void operator()(T* p) const {
    Free(p);
  }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO_free>>;

// Reports the oldest error on this thread's OpenSSL error queue, prefixed by the step that failed,
// as in "authority certificate: <OpenSSL text>".
QString OpenSslError(const char* step) {
  char text[256] = {};
  ERR_error_string_n(ERR_get_error(), text, sizeof text);
  return QStringLiteral("%1: %2").arg(QLatin1String(step), QLatin1String(text));
}

// The context names both issuer and subject, so values such as "hash" and "keyid" can be derived
// from their keys. X509_add_ext stores its own copy, so the extension is freed here whether or not
// adding succeeded.
bool AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (!ext) return false;
  const bool added = X509_add_ext(cert, ext, -1) == 1;
  X509_EXTENSION_free(ext);
  return added;
}

struct CertSpec {
  const char* commonName;
  long serial;
  bool isAuthority;
};

// A certificate for `key`, signed by `issuerKey` (the issuer is the certificate
// itself when `issuer` is null).
CertPtr MakeCertificate(const CertSpec& entry, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey) {
  CertPtr cert(X509_new());
  if (!cert) return nullptr;
  // Version value 2 means X.509 v3, which extensions require. Validity runs from one hour before
  // now to one day after, which tolerates small clock differences.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), entry.serial);
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("RUV stand-in"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(entry.commonName), -1, -1, 0);
  // With no issuer the certificate names and signs as itself, which makes the authority
  // self-signed.
  X509* signer = issuer ? issuer : cert.get();
  X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
  bool ok = true;
  if (entry.isAuthority) {
    ok = AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE") &&
         AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign") &&
         AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
  } else {
    ok = AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE") &&
         AddExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature") &&
         AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth") &&
         AddExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") &&
         AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid");
  }
  if (!ok || X509_sign(cert.get(), issuerKey, EVP_sha256()) == 0) return nullptr;
  return cert;
}

QByteArray Pem(X509* cert) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  PEM_write_bio_X509(bio.get(), cert);
  char* data = nullptr;
  // The bytes are copied into the QByteArray before the BIO is freed at scope end. The key is
  // written as unencrypted PEM.
  const long size = BIO_get_mem_data(bio.get(), &data);
  return QByteArray(data, int(size));
}

QByteArray Pem(EVP_PKEY* key) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio.get(), &data);
  return QByteArray(data, int(size));
}

}  // namespace

bool MakeTestCertificates(TestCertificates* out, QString* error) {
  KeyPtr caKey(EVP_EC_gen("P-256"));
  KeyPtr serverKey(EVP_EC_gen("P-256"));
  if (!caKey || !serverKey) {
    *error = OpenSslError("key generation");
    return false;
  }
  // The authority must exist first, because the server certificate takes its issuer name and key
  // identifier from it and is signed with caKey.
  CertPtr ca =
      MakeCertificate({"RUV stand-in test authority", 1, true}, caKey.get(), nullptr, caKey.get());
  if (!ca) {
    *error = OpenSslError("authority certificate");
    return false;
  }
  CertPtr server = MakeCertificate({"127.0.0.1", 2, false}, serverKey.get(), ca.get(), caKey.get());
  if (!server) {
    *error = OpenSslError("server certificate");
    return false;
  }
  // Each certificate and key makes a round trip through PEM into Qt types. A null result means Qt
  // rejected the data even though OpenSSL produced it.
  out->authority = QSslCertificate(Pem(ca.get()), QSsl::Pem);
  out->server = QSslCertificate(Pem(server.get()), QSsl::Pem);
  out->serverKey = QSslKey(Pem(serverKey.get()), QSsl::Ec, QSsl::Pem);
  if (out->authority.isNull() || out->server.isNull() || out->serverKey.isNull()) {
    *error = QStringLiteral("Qt could not read the generated certificates");
    return false;
  }
  return true;
}

}  // namespace standin
