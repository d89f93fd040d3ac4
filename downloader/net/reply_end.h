// Ending a network reply that may be in the middle of emitting one of its own
// signals: aborting it there upsets Qt's reply, so the abort waits for the
// event loop.
#pragma once

class QNetworkReply;
class QObject;

namespace pelmora {

// `receiver` hears nothing more from `reply`; the reply is aborted and
// deleted once control is back in the event loop. Safe from the reply's own
// slots.
void AbortReplyLater(QNetworkReply* reply, QObject* receiver);

}  // namespace pelmora
