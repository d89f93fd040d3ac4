// How much and how long one request may take: every request carries a size
// limit for its body and a time bound, so that no server, however broken or
// hostile, can fill the memory or the disk or hold a request for ever.
#pragma once

#include <QtGlobal>
#include <limits>

namespace http {

// For a body with no limit of its own. Only tests and benchmarks use it: every
// request of the programs names a limit (answer_limits.h).
inline constexpr qint64 kNoLimit = std::numeric_limits<qint64>::max();

// Over its whole life a request may be held to a deadline, or to a lowest
// speed: at least `bytes` moved in every `windowMs` since it started. The
// first suits answers of a known small size, the second files whose time
// grows with their size and the line. Besides either, every request ends when
// nothing moves for the client's inactivity timeout.
struct TimeBound {
  int deadlineMs = 0;  // 0: none
  qint64 minBytesPerWindow = 0;
  int windowMs = 0;  // 0: no lowest speed
};

struct RequestLimits {
  qint64 maxBytes = kNoLimit;
  TimeBound time;
};

}  // namespace http
