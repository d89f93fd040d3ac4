// Certificate stores: reading the authorities that libcurl would read from a
// CA file and folder, and copies that add authorities without reaching the
// store they came from or each other; a session's one store for all its
// connections.
#include "downloader/net/transport/trust_store.h"

#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <ostream>

#include "downloader/net/transport/tls_authorities.h"
#include "tools/standin/test_certificates.h"

namespace {

using http::TrustStore;

// Deleter so a std::unique_ptr can own an OpenSSL certificate; X509_free runs when the pointer
// leaves scope.
struct X509Free {
  void operator()(X509* certificate) const { X509_free(certificate); }
};
using Certificate = std::unique_ptr<X509, X509Free>;

// Converts a Qt certificate to an OpenSSL X509 by way of its DER bytes. d2i_X509 advances `bytes`
// past what it parsed and returns null if the bytes do not parse, so the result can be empty.
Certificate FromQt(const QSslCertificate& certificate) {
  const QByteArray der = certificate.toDer();
  const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
  return Certificate(d2i_X509(nullptr, &bytes, long(der.size())));
}

// Three authorities, each with a server certificate it signed. They share
// one subject name, so one subject hash, as the authorities of a folder do
// whose files are "<hash>.0", "<hash>.1", ...
struct Authorities {
  // Each of the three slots gets its own MakeTestCertificates call. A failure is reported through
  // EXPECT with the error text, but construction goes on.
  Authorities() {
    for (standin::TestCertificates& made : made_) {
      QString error;
      EXPECT_TRUE(standin::MakeTestCertificates(&made, &error)) << error.toStdString();
    }
  }
  // The accessors take an index from 0 to 2 into made_. Pem feeds CA files, Der feeds
  // CopyWithAuthorities and the expected sets, and Server gives the signed leaf that probes
  // verification.
  QByteArray Pem(int n) const { return made_[n].authority.toPem(); }
  QByteArray Der(int n) const { return made_[n].authority.toDer(); }
  QByteArray ServerDer(int n) const { return made_[n].server.toDer(); }
  Certificate Server(int n) const { return FromQt(made_[n].server); }
  // Hashes authority 0's subject whatever n is, since the three share one subject name; n only
  // becomes the suffix. With a subject hash of 0x1a2b3c and n = 2, "%08lx.%d" gives "001a2b3c.2".
  QString HashedName(int n) const {
    const Certificate authority = FromQt(made_[0].authority);
    int ok = 0;
    const unsigned long hash =
        X509_NAME_hash_ex(X509_get_subject_name(authority.get()), nullptr, nullptr, &ok);
    return QString::asprintf("%08lx.%d", hash, n);
  }

 private:
  // Three distinct key pairs, so one authority never verifies another's server certificate.
  standin::TestCertificates made_[3];
};

// A function-local static: the three sets are made once for the whole test binary and shared
// read-only by every test. The language makes this first construction thread-safe.
const Authorities& TestAuthorities() {
  static const Authorities authorities;
  return authorities;
}

// The certificates of `store`, as DER.
QSet<QByteArray> Held(X509_STORE* store) {
  // Compared as a set of DER, the result ignores the order the store keeps and any duplicate it
  // holds.
  QSet<QByteArray> held;
  // The stack holds its own references, hence the sk_X509_pop_free with X509_free below.
  STACK_OF(X509)* certificates = X509_STORE_get1_all_certs(store);
  for (int i = 0; i < sk_X509_num(certificates); ++i) {
    unsigned char* der = nullptr;
    // With `der` starting as null, i2d_X509 allocates the buffer itself and returns its length;
    // OPENSSL_free releases it after the copy into the QByteArray.
    const int size = i2d_X509(sk_X509_value(certificates, i), &der);
    held.insert(QByteArray(reinterpret_cast<const char*>(der), size));
    OPENSSL_free(der);
  }
  sk_X509_pop_free(certificates, X509_free);
  return held;
}

// The expected contents for Held: the DER of the authorities with the given indexes, e.g. {0, 2}
// gives authorities 0 and 2 only.
QSet<QByteArray> AuthoritiesNumbered(const QList<int>& numbers) {
  QSet<QByteArray> der;
  for (const int n : numbers) der.insert(TestAuthorities().Der(n));
  return der;
}

// Whether `store` vouches for `certificate`'s chain.
bool Vouches(X509_STORE* store, X509* certificate) {
  // A throwaway context with no untrusted intermediates (the nullptr). X509_verify_cert returns 1
  // only when a chain ends in a certificate the store trusts. The && skips verification if init
  // fails.
  X509_STORE_CTX* context = X509_STORE_CTX_new();
  const bool vouched = X509_STORE_CTX_init(context, store, certificate, nullptr) == 1 &&
                       X509_verify_cert(context) == 1;
  X509_STORE_CTX_free(context);
  return vouched;
}

// A CA file and folders laid out in a temporary folder.
struct Layout {
  // Removes the folder and everything written into it when the Layout goes out of scope at the end
  // of each test.
  QTemporaryDir temp;

  // Creates the parent folders first, so names such as "certs/<hash>.0" work. The QFile closes on
  // return, so the content is on disk before the code under test reads it. The path comes back in
  // the local 8-bit encoding that libcurl's CA options take.
  QByteArray Write(const QString& name, const QByteArray& content) {
    const QString path = temp.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return QFile::encodeName(path);
  }
  // Creates the folder even when nothing is written into it, so a case can name an empty but
  // existing folder.
  QByteArray Folder(const QString& name) {
    QDir().mkpath(temp.filePath(name));
    return QFile::encodeName(temp.filePath(name));
  }
};

// One row of the table below: how to lay the files out, and which authorities reading them must
// yield.
struct ReadCase {
  const char* name;
  // Lays out the CA file and folder; returns {file, folder} as libcurl names them.
  std::function<std::pair<QByteArray, QByteArray>(Layout&, const Authorities&)> arrange;
  // Indexes into Authorities; AuthoritiesNumbered turns them into the expected DER set.
  QList<int> trusted;  // the authorities read
};

// Lets gtest print the case's name in failure messages instead of its raw bytes.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class ReadAuthoritiesTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadAuthoritiesTest, ReadsWhatLibcurlWouldRead) {
  Layout layout;
  const auto [file, folder] = GetParam().arrange(layout, TestAuthorities());
  const TrustStore store = http::ReadAuthorities(file, folder);
  // ASSERT stops the test before Held would be handed a null store.
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(Held(store.get()), AuthoritiesNumbered(GetParam().trusted));
}

// The last argument names each instance after ReadCase::name, so those names must be unique and
// made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ReadAuthoritiesTest,
    ::testing::Values(
        ReadCase{"FileAndFolder",
                 [](Layout& l, const Authorities& a) {
                   // Authority 1 is only in the folder, under suffix .0; authorities 0 and 2 are
                   // concatenated in the bundle. File and folder add up, so all three are read.
                   l.Write("certs/" + a.HashedName(0), a.Pem(1));
                   return std::pair{l.Write("bundle.crt", a.Pem(0) + a.Pem(2)), l.Folder("certs")};
                 },
                 {0, 1, 2}},
        ReadCase{"OnlyHashedNamesOfTheFolder",
                 [](Layout& l, const Authorities& a) {
                   // Only names of the exact form "<hash>.<n>" are looked up. "local.pem" and the
                   // ".pem" variant are never tried, which leaves authority 2 alone.
                   l.Write("certs/local.pem", a.Pem(0));
                   l.Write("certs/" + a.HashedName(0) + ".pem", a.Pem(1));
                   l.Write("certs/" + a.HashedName(0), a.Pem(2));
                   return std::pair{QByteArray(), l.Folder("certs")};
                 },
                 {2}},
        ReadCase{"AMissingNumberEndsTheHash",
                 [](Layout& l, const Authorities& a) {
                   // Lookup tries .0, .1, .2 in order and stops at the first that is absent. The
                   // .2 gap means .3 and authority 2 are never reached.
                   l.Write("certs/" + a.HashedName(0), a.Pem(0));
                   l.Write("certs/" + a.HashedName(1), a.Pem(1));
                   l.Write("certs/" + a.HashedName(3), a.Pem(2));
                   return std::pair{QByteArray(), l.Folder("certs")};
                 },
                 {0, 1}},
        ReadCase{"AFileWithoutACertificateEndsTheHash",
                 [](Layout& l, const Authorities& a) {
                   l.Write("certs/" + a.HashedName(0), a.Pem(0));
                   // A file that exists but holds no certificate also stops the numbering, so .2
                   // is skipped even though it holds authority 2.
                   l.Write("certs/" + a.HashedName(1), "no certificate");
                   l.Write("certs/" + a.HashedName(2), a.Pem(2));
                   return std::pair{QByteArray(), l.Folder("certs")};
                 },
                 {0}},
        ReadCase{"SeveralFolders",
                 [](Layout& l, const Authorities& a) {
                   // Both folders use the same hashed name, joined by the platform's list
                   // separator (':' on Unix, ';' on Windows). Each folder is searched, so both
                   // authorities are read.
                   l.Write("one/" + a.HashedName(0), a.Pem(0));
                   l.Write("two/" + a.HashedName(0), a.Pem(1));
                   return std::pair{
                       QByteArray(),
                       l.Folder("one") + QDir::listSeparator().toLatin1() + l.Folder("two")};
                 },
                 {0, 1}},
        ReadCase{"AMissingFolderGivesNothing",
                 [](Layout& l, const Authorities& a) {
                   // A folder that does not exist adds nothing but does not fail the store; the
                   // bundle is still read.
                   return std::pair{l.Write("bundle.crt", a.Pem(0)),
                                    QFile::encodeName(l.temp.filePath("missing"))};
                 },
                 {0}},
        ReadCase{"NothingNamed",
                 [](Layout&, const Authorities&) {
                   // Naming neither a file nor a folder gives a valid, empty store rather than
                   // null.
                   return std::pair{QByteArray(), QByteArray()};
                 },
                 {}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// A CA file that is named but gives nothing fails the store, as libcurl
// fails its connections then; it never stands for "no system authority".
TEST(ReadAuthorities, ANamedFileThatGivesNothingFails) {
  // Cleared first, so the final ERR_peek_error sees only what these calls left on the thread's
  // OpenSSL error queue.
  ERR_clear_error();
  Layout layout;
  // The `{}` names no folder, so only the missing file decides the result.
  EXPECT_EQ(http::ReadAuthorities(QFile::encodeName(layout.temp.filePath("missing.crt")), {}),
            nullptr);
  EXPECT_EQ(http::ReadAuthorities(layout.Write("empty.crt", "no certificate"), {}), nullptr);
  EXPECT_EQ(ERR_peek_error(), 0u) << "no error left behind for a later connection";
}

// Copies add to themselves alone: neither the store they came from nor
// another copy gains what one copy holds.
TEST(CopyWithAuthorities, AddsToTheCopyAlone) {
  Layout layout;
  const Authorities& a = TestAuthorities();
  // The base holds authority 0 only. Both copies below start from this same store.
  const TrustStore base = http::ReadAuthorities(layout.Write("bundle.crt", a.Pem(0)), {});
  ASSERT_NE(base, nullptr);
  const TrustStore withOne = http::CopyWithAuthorities(base.get(), {a.Der(1)});
  const TrustStore withTwo = http::CopyWithAuthorities(base.get(), {a.Der(2)});
  ASSERT_NE(withOne, nullptr);
  ASSERT_NE(withTwo, nullptr);
  EXPECT_EQ(Held(withOne.get()), AuthoritiesNumbered({0, 1}));
  EXPECT_EQ(Held(withTwo.get()), AuthoritiesNumbered({0, 2}));
  // Making two copies with different additions left the base unchanged.
  EXPECT_EQ(Held(base.get()), AuthoritiesNumbered({0}));
  // The Vouches checks show the added trust is used in verification, not merely listed. The copy
  // with authority 1 verifies servers 0 and 1 but not 2.
  EXPECT_TRUE(Vouches(withOne.get(), a.Server(0).get()));
  EXPECT_TRUE(Vouches(withOne.get(), a.Server(1).get()));
  EXPECT_FALSE(Vouches(withOne.get(), a.Server(2).get()));
  EXPECT_FALSE(Vouches(withTwo.get(), a.Server(1).get()));
  EXPECT_FALSE(Vouches(base.get(), a.Server(1).get()));
}

// As on the store libcurl fills itself, a trusted certificate that is no
// root ends a chain.
TEST(CopyWithAuthorities, ATrustedCertificateThatIsNoRootEndsTheChain) {
  const Authorities& a = TestAuthorities();
  // A fresh, empty store as the base, so the copy's only trust is whatever is added to it.
  const TrustStore empty(X509_STORE_new());
  // Server certificate 0, not an authority, is added as trusted.
  const TrustStore copy = http::CopyWithAuthorities(empty.get(), {a.ServerDer(0)});
  ASSERT_NE(copy, nullptr);
  // Leaf 0 verifies because its own trusted copy ends the chain. Leaf 1 was signed by authority 1,
  // which this store lacks.
  EXPECT_TRUE(Vouches(copy.get(), a.Server(0).get()));
  EXPECT_FALSE(Vouches(copy.get(), a.Server(1).get()));
}

// No store rather than one that trusts less or more.
TEST(CopyWithAuthorities, FailsWithoutABaseOrWithAnythingThatIsNoCertificate) {
  ERR_clear_error();
  const Authorities& a = TestAuthorities();
  const TrustStore empty(X509_STORE_new());
  // A null base gives no store.
  EXPECT_EQ(http::CopyWithAuthorities(nullptr, {a.Der(0)}), nullptr);
  // One entry that does not parse fails the whole copy; the good entry before it does not rescue
  // it.
  EXPECT_EQ(http::CopyWithAuthorities(empty.get(), {a.Der(0), "no certificate"}), nullptr);
  // An empty byte array among the entries fails the same way.
  EXPECT_EQ(http::CopyWithAuthorities(empty.get(), {a.Der(0), {}}), nullptr);
  EXPECT_EQ(ERR_peek_error(), 0u) << "no error left behind for a later connection";
}

// Deleter so a std::unique_ptr can own an SSL_CTX.
struct ContextFree {
  void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
};
using Context = std::unique_ptr<SSL_CTX, ContextFree>;

// One store for all the connections of a session, made once; another
// session's is its own; new authorities give a new store.
TEST(SessionTrust, ConnectionsOfASessionShareItsStoreAlone) {
  const Authorities& a = TestAuthorities();
  http::SessionTrust first;
  http::SessionTrust second;
  // Only the first session is given authority 0; the second has none.
  first.SetAuthorities({a.Der(0)});
  Context connections[3] = {Context(SSL_CTX_new(TLS_client_method())),
                            Context(SSL_CTX_new(TLS_client_method())),
                            Context(SSL_CTX_new(TLS_client_method()))};
  // Apply installs the session's store into the context. It returns false when no store can be
  // made, as the last step shows.
  ASSERT_TRUE(first.Apply(connections[0].get()));
  ASSERT_TRUE(first.Apply(connections[1].get()));
  ASSERT_TRUE(second.Apply(connections[2].get()));
  X509_STORE* store = SSL_CTX_get_cert_store(connections[0].get());
  // Pointer equality: both contexts of the first session hold the very same X509_STORE, not two
  // equal copies.
  EXPECT_EQ(SSL_CTX_get_cert_store(connections[1].get()), store);
  EXPECT_NE(SSL_CTX_get_cert_store(connections[2].get()), store);
  EXPECT_TRUE(Vouches(store, a.Server(0).get()));
  EXPECT_FALSE(Vouches(SSL_CTX_get_cert_store(connections[2].get()), a.Server(0).get()));

  // New authorities replace the old ones rather than add to them. The next context trusts
  // authority 1 and no longer authority 0.
  first.SetAuthorities({a.Der(1)});
  Context later(SSL_CTX_new(TLS_client_method()));
  ASSERT_TRUE(first.Apply(later.get()));
  EXPECT_TRUE(Vouches(SSL_CTX_get_cert_store(later.get()), a.Server(1).get()));
  EXPECT_FALSE(Vouches(SSL_CTX_get_cert_store(later.get()), a.Server(0).get()));
  // The store made before SetAuthorities is still held by connections[0] and still trusts
  // authority 0.
  EXPECT_TRUE(Vouches(store, a.Server(0).get())) << "an earlier connection keeps its store";

  // An entry that is no certificate makes the next Apply fail, so that connection gets no store
  // instead of a looser one.
  first.SetAuthorities({"no certificate"});
  Context refused(SSL_CTX_new(TLS_client_method()));
  EXPECT_FALSE(first.Apply(refused.get()));
}

}  // namespace
