// Keeps the program to one instance per user: the first instance holds a lock
// file and listens on a local socket; a later start finds the lock taken,
// asks the first one through the socket to come to the front, and ends.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QWidget;

namespace pelmora {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // `key` names the lock and the socket; it is made per user. `lockFolder`
  // holds the lock file: by default a folder of the user's own, since in a
  // folder that every user may write another user could hold the lock first.
  explicit SingleInstance(const QString& key, const QString& lockFolder = {});
  ~SingleInstance() override;

  // True when this process is the first instance: it then keeps the lock and
  // listens until it is destroyed. False when another instance holds the lock.
  bool TryAcquire();

  // From a later instance: asks the first one to come to the front. False when
  // it could not be reached within `timeoutMs`; the caller ends either way.
  bool ActivateRunning(int timeoutMs = 3000) const;

  QString ServerName() const { return serverName_; }
  QString LockPath() const { return lockPath_; }

 signals:
  // In the first instance: a later start asked it to come to the front.
  void activationRequested();

 private:
  void OnNewConnection();

  QString serverName_;
  QString lockPath_;
  QLockFile lock_;
  std::unique_ptr<QLocalServer> server_;
};

// Brings a window to the front, restoring it first when it is minimised.
void BringToFront(QWidget* window);

}  // namespace pelmora
