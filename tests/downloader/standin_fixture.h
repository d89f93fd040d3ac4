// Shared by the downloader's network tests: a QApplication (offscreen) for
// the clients' event loops, a stand-in service per test, and clients that
// trust its test authority and share one cookie jar.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QNetworkCookieJar>
#include <QTemporaryDir>
#include <iterator>
#include <memory>
#include <ostream>

#include "downloader/net/http_client.h"
#include "tests/downloader/signal_wait.h"
#include "tools/standin/standin.h"

namespace http {

// Failure lines name the error.
inline void PrintTo(HttpError error, std::ostream* out) {
  static constexpr const char* kNames[] = {"kNone",     "kBusy",    "kNetwork",
                                           "kStatus",   "kRedirect", "kTimeout",
                                           "kAborted",  "kLocalFile", "kTooLarge"};
  const auto index = static_cast<size_t>(error);
  *out << (index < std::size(kNames) ? kNames[index] : "HttpError?");
}

}  // namespace http

namespace ruv_test {

inline void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "downloader_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives until the program ends
}

// Counts the requests to one path as they reach the stand-in, heard on this
// thread, so a test can wait for the first (a request's record alone, kept on
// the stand-in's thread, wakes no loop here).
class RequestCounter : public QObject {
 public:
  RequestCounter(standin::Service& service, const QByteArray& path) {
    connect(&service, &standin::Service::RequestReceived, this, [this, path](const QByteArray& to) {
      if (to == path) ++count_;
    });
  }
  int count() const { return count_; }
  bool WaitForFirst() { return pelmora_test::WaitUntil([this] { return count_ > 0; }); }

 private:
  int count_ = 0;
};

// An answer whose body never ends and comes a byte at a time, far too slowly
// to finish and just quickly enough that no inactivity timeout ends it: only
// a deadline or a lowest speed does.
inline standin::Behaviour Trickle() {
  standin::Behaviour trickle{.endlessBody = true};
  trickle.delivery.pieceBytes = 1;
  trickle.delivery.pieceDelayMs = 20;
  return trickle;
}

// Records the connections the stand-in saw end, with the bytes of answers
// (headers, bodies, trailers) it sent on each, heard on this thread from the
// moment it is made.
class ClosedConnections : public QObject {
 public:
  explicit ClosedConnections(standin::Service& service) {
    connect(&service, &standin::Service::ConnectionClosed, this,
            [this](qint64 bytesSent) { sent_.append(bytesSent); });
  }
  const QList<qint64>& bytesSent() const { return sent_; }
  bool WaitForFirst() { return pelmora_test::WaitUntil([this] { return !sent_.isEmpty(); }); }

 private:
  QList<qint64> sent_;
};

class StandInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(standin_.ok()) << standin_.error().toStdString();
    ASSERT_TRUE(dir_.isValid());
  }

  // A client sharing this test's cookie jar, trusting the stand-in, with a
  // timeout short enough for a hung test to end.
  std::unique_ptr<http::HttpClient> NewClient(QNetworkCookieJar* jar = nullptr) {
    auto client = std::make_unique<http::HttpClient>(jar ? jar : jar_);
    client->SetCaCertificates({standin_->Authority()});
    client->SetTimeout(5000);
    return client;
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }

  struct Application {
    Application() { EnsureApplication(); }
  } application_;  // first: the members below need it
  standin::StandIn standin_;
  QObject jarOwner_;
  QNetworkCookieJar* jar_ = new QNetworkCookieJar(&jarOwner_);
  QTemporaryDir dir_;
};

}  // namespace ruv_test
