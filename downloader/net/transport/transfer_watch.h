// The time rules of one request, kept apart from the clock and the network
// so they can be checked on their own: the inactivity timeout, and the
// request's deadline or lowest speed (request_limits.h). Times are
// milliseconds on a monotonic clock.
#pragma once

#include <QString>
#include <QtGlobal>

#include "downloader/net/transport/request_limits.h"

namespace http {

class TransferWatch {
 public:
  // The request starts at `nowMs`.
  void Begin(qint64 nowMs, int inactivityMs, const TimeBound& bound);
  // `bytes` went out or came in at `nowMs` (headers included).
  void Moved(qint64 nowMs, qint64 bytes);
  // Why the request is over its time at `nowMs`; empty while it is not.
  // Each full window of a lowest speed is judged once, when it ends.
  QString Overdue(qint64 nowMs);
  // When Overdue can next say otherwise.
  qint64 NextCheckMs() const;

 private:
  qint64 startMs_ = 0;
  qint64 lastMovedMs_ = 0;
  int inactivityMs_ = 0;
  TimeBound bound_;
  qint64 windowStartMs_ = 0;
  qint64 windowBytes_ = 0;
};

}  // namespace http
