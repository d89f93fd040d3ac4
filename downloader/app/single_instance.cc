// Single instance over QLockFile and QLocalServer. The socket accepts the
// same user only, and a message from it does nothing but raise the window.
#include "downloader/app/single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

#include "downloader/platform/dialogs.h"

namespace pelmora {
namespace {

// A short per-user suffix, so that two users of one machine each get their
// own instance.
QString UserSuffix() { return QString::number(qHash(QDir::homePath()), 16); }

// The user's runtime folder (only the user may write there), or the
// program's local data folder where the platform has none.
QString UserLockFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty())
    folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  QDir().mkpath(folder);
  return folder;
}

// "<folder>/<key>-<user suffix>" and the given ending.
QString PathIn(const QString& folder, const QString& key, const char* ending) {
  return (folder.isEmpty() ? UserLockFolder() : folder) + '/' + key + '-' + UserSuffix() +
         QLatin1String(ending);
}

}  // namespace

SingleInstance::SingleInstance(const QString& key, const QString& lockFolder)
    : serverName_(PathIn(lockFolder, key, ".socket")),
      lockPath_(PathIn(lockFolder, key, ".lock")),
      lock_(lockPath_) {
  lock_.setStaleLockTime(0);  // a lock of a process that is gone is stale; age is not
}

SingleInstance::~SingleInstance() {
  if (server_) server_->close();
  if (lock_.isLocked()) lock_.unlock();
}

bool SingleInstance::TryAcquire() {
  if (!lock_.tryLock(0)) return false;
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  QLocalServer::removeServer(serverName_);  // a socket left by a crashed instance
  connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
  if (!server_->listen(serverName_)) {
    qWarning(
        "single instance: cannot listen on %s (%s); a later start cannot bring this "
        "window to the front",
        qPrintable(serverName_), qPrintable(server_->errorString()));
  }
  return true;
}

void SingleInstance::OnNewConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromServer();
    emit activationRequested();
  }
}

bool SingleInstance::ActivateRunning(int timeoutMs) const {
  QLocalSocket socket;
  socket.connectToServer(serverName_);
  if (!socket.waitForConnected(timeoutMs)) return false;
  socket.disconnectFromServer();
  return true;
}

void HandOverToRunning(const SingleInstance& instance, Dialogs& dialogs) {
  if (!instance.ActivateRunning()) {
    dialogs.ShowMessage(
        MessageKind::kError,
        QStringLiteral("RUVデータ受取BOX はすでに起動していますが、応答がありません。\r\n"
                       "起動中のウィンドウをご確認ください。"));
  }
}

void BringToFront(QWidget* window) {
  if (window->isMinimized()) {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  }
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace pelmora
