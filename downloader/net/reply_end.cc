// Aborting a reply outside its own signals.
#include "downloader/net/reply_end.h"

#include <QNetworkReply>
#include <QTimer>

namespace pelmora {

void AbortReplyLater(QNetworkReply* reply, QObject* receiver) {
  QObject::disconnect(reply, nullptr, receiver, nullptr);
  QTimer::singleShot(0, reply, [reply] {
    reply->abort();
    reply->deleteLater();
  });
}

}  // namespace pelmora
