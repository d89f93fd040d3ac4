// The stand-in service on a thread of its own, for tests and benchmarks: the
// caller's thread may block (or run a client's event loop) while the service
// keeps answering. Construction listens on ephemeral ports of 127.0.0.1;
// destruction ends the thread completely, its OpenSSL and Qt state freed,
// before it returns, so that nothing of it is left to race the program's exit.
//
//   standin::StandIn standin;
//   ASSERT_TRUE(standin.ok()) << standin.error();
//   QUrl url = standin->HttpUrl(standin::kBannerPath);
//   client.SetCaCertificates({standin->Authority()});
#pragma once

#include <QString>
#include <future>
#include <thread>

#include "tools/standin/standin_service.h"

class QEventLoop;

namespace standin {

class StandIn {
 public:
  // REQUIRES: a QCoreApplication exists.
  StandIn();
  ~StandIn();
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  bool ok() const { return error_.isEmpty(); }
  const QString& error() const { return error_; }
  // REQUIRES: ok().
  Service* operator->() const { return service_; }
  Service& service() const { return *service_; }

 private:
  void Serve(std::promise<void>* listening);

  // A std::thread rather than a QThread: joining it waits until the thread has
  // ended for good, after the clean-up that libraries run at thread exit,
  // where QThread::wait() returns before that clean-up.
  std::thread thread_;
  Service* service_ = nullptr;  // lives on thread_
  QEventLoop* loop_ = nullptr;  // the thread's loop, set while it serves
  QString error_;
};

}  // namespace standin
