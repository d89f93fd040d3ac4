// The stand-in service on a thread of its own, for tests and benchmarks: the
// caller's thread may block (or run a client's event loop) while the service
// keeps answering. Construction listens on ephemeral ports of 127.0.0.1;
// destruction stops the thread.
//
//   standin::StandIn standin;
//   ASSERT_TRUE(standin.ok()) << standin.error();
//   QUrl url = standin->HttpUrl(standin::kBannerPath);
//   client.SetCaCertificates({standin->Authority()});
#pragma once

#include <QString>
#include <QThread>
#include <memory>

#include "tools/standin/standin_service.h"

namespace standin {

class StandIn {
 public:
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
  QThread thread_;
  Service* service_ = nullptr;  // lives on thread_, deleted when it finishes
  QString error_;
};

}  // namespace standin
