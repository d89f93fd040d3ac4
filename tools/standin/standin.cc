// Starts the stand-in service on its own thread and waits until it listens.
#include "tools/standin/standin.h"

#include <QMetaObject>

namespace standin {

StandIn::StandIn() {
  thread_.setObjectName(QStringLiteral("standin"));
  service_ = new Service;
  service_->moveToThread(&thread_);
  QObject::connect(&thread_, &QThread::finished, service_, &QObject::deleteLater);
  thread_.start();
  bool listening = false;
  QMetaObject::invokeMethod(
      service_, [this, &listening] { listening = service_->Listen(0, 0, &error_); },
      Qt::BlockingQueuedConnection);
  if (!listening && error_.isEmpty()) error_ = QStringLiteral("the stand-in did not start");
}

StandIn::~StandIn() {
  thread_.quit();
  thread_.wait();
}

}  // namespace standin
