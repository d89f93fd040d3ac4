// A certificate authority and a server certificate for 127.0.0.1, made fresh for
// every run of the stand-in service, so no private key is ever committed and no
// test has to ignore a TLS error: clients trust `authority` and nothing else.
#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

namespace standin {

struct TestCertificates {
  QSslCertificate authority;  // self-signed CA that signed `server`
  QSslCertificate server;     // for IP 127.0.0.1 and DNS localhost, valid one day
  QSslKey serverKey;          // private key of `server`
};

// Makes a new CA and server certificate (EC P-256). Returns false and sets
// *error when OpenSSL fails.
bool MakeTestCertificates(TestCertificates* out, QString* error);

}  // namespace standin
