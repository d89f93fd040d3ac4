// Starts the stand-in service on its own thread and waits until it listens.
#include "tools/standin/standin.h"

#include <QEventLoop>
#include <QMetaObject>

namespace standin {

StandIn::StandIn() {
  std::promise<void> listening;
  std::future<void> started = listening.get_future();
  thread_ = std::thread(&StandIn::Serve, this, &listening);
  started.wait();
}

StandIn::~StandIn() {
  if (loop_) QMetaObject::invokeMethod(loop_, &QEventLoop::quit, Qt::QueuedConnection);
  thread_.join();
}

// The thread's whole life: the service and its event loop are made here, so
// they belong to this thread, and are gone before it ends.
void StandIn::Serve(std::promise<void>* listening) {
  QEventLoop loop;
  Service service;
  service_ = &service;
  const bool ok = service.Listen(0, 0, &error_);
  if (!ok && error_.isEmpty()) error_ = QStringLiteral("the stand-in did not start");
  if (ok) loop_ = &loop;
  listening->set_value();
  if (ok) loop.exec();
}

}  // namespace standin
