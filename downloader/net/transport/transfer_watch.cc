/*
 * Judges a request's time from three moments, all set by Begin: its start, its last movement and
 * the start of the current speed window. Moved advances the last movement and adds bytes to the
 * window; Overdue checks deadline, then inactivity, then speed; NextCheckMs is the earliest moment
 * any of these can fire.
 */
#include "downloader/net/transport/transfer_watch.h"

#include <algorithm>

namespace http {

void TransferWatch::Begin(qint64 nowMs, int inactivityMs, const TimeBound& bound) {
  startMs_ = lastMovedMs_ = windowStartMs_ = nowMs;
  inactivityMs_ = inactivityMs;
  bound_ = bound;
  windowBytes_ = 0;
}

void TransferWatch::Moved(qint64 nowMs, qint64 bytes) {
  if (bytes <= 0) return;
  lastMovedMs_ = nowMs;
  windowBytes_ += bytes;
}

QString TransferWatch::Overdue(qint64 nowMs) {
  if (bound_.deadlineMs > 0 && nowMs - startMs_ >= bound_.deadlineMs)
    return QStringLiteral("not done within %1 ms").arg(bound_.deadlineMs);
  if (nowMs - lastMovedMs_ >= inactivityMs_)
    return QStringLiteral("nothing came or went for %1 ms").arg(inactivityMs_);
  if (bound_.windowMs > 0 && nowMs - windowStartMs_ >= bound_.windowMs) {
    if (windowBytes_ < bound_.minBytesPerWindow)
      return QStringLiteral("%1 bytes in %2 ms, fewer than the %3 required")
          .arg(windowBytes_)
          .arg(nowMs - windowStartMs_)
          .arg(bound_.minBytesPerWindow);
    // A window that met its minimum is followed by one starting now, not at its scheduled end, and
    // its bytes no longer count.
    windowStartMs_ = nowMs;
    windowBytes_ = 0;
  }
  return {};
}

qint64 TransferWatch::NextCheckMs() const {
  qint64 next = lastMovedMs_ + inactivityMs_;
  if (bound_.deadlineMs > 0) next = std::min(next, startMs_ + bound_.deadlineMs);
  if (bound_.windowMs > 0) next = std::min(next, windowStartMs_ + bound_.windowMs);
  return next;
}

}  // namespace http
