// Keeps the program to one instance per user: the first instance holds a lock
// file and listens on a local socket beside it; a later start finds the lock
// taken, asks the first one through the socket to come to the front, and ends
// (telling the user when the first one cannot be reached).
// Both live in a folder of the user's own: a bare socket name would live in a
// namespace shared by every user, where another user could take it first.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QWidget;

namespace pelmora {

class Dialogs;

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // `key` names the lock and the socket; it is made per user. `lockFolder`
  // holds the lock file and the socket: by default a folder of the user's
  // own, since in a folder that every user may write another user could hold
  // them first.
  explicit SingleInstance(const QString& key, const QString& lockFolder = {});
  ~SingleInstance() override;

  // True when this process is the first instance: it then keeps the lock and
  // listens until it is destroyed. False when another instance holds the lock.
  // A socket that cannot listen still leaves this the first instance (the
  // lock decides that); it is only out of a later start's reach, see
  // Reachable().
  bool TryAcquire();
  // After TryAcquire: false when the socket could not listen, so a later
  // start cannot bring this instance to the front (it says so and ends).
  bool Reachable() const { return server_ && server_->isListening(); }
  QString ListenError() const { return server_ ? server_->errorString() : QString(); }

  // From a later instance: asks the first one to come to the front. False when
  // it could not be reached within `timeoutMs`; the caller ends either way.
  bool ActivateRunning(int timeoutMs = 3000) const;

  // The socket's full path, beside the lock file.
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

// From a later instance: asks the running one to come to the front and, when
// it cannot be reached, says so in a message, since the user would otherwise
// see nothing at all. The caller ends either way.
void HandOverToRunning(const SingleInstance& instance, Dialogs& dialogs);

// Brings a window to the front, restoring it first when it is minimised.
void BringToFront(QWidget* window);

}  // namespace pelmora
