// Watches this thread's event loop for a stall: a timer ticking every few
// milliseconds, and the longest time between two ticks, or since the last.
// A loop that goes on handling its events stays far below kStallLimitMs
// however loaded the machine; one that waits for something that a test holds
// until after its assertions stalls for as long as the hold (the hang limit).
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace pelmora_test {

inline constexpr int kStallLimitMs = 5'000;

class LoopStallGuard {
 public:
  LoopStallGuard() {
    clock_.start();
    QObject::connect(&ticker_, &QTimer::timeout, &ticker_, [this] {
      const qint64 now = clock_.elapsed();
      longestMs_ = std::max(longestMs_, now - lastTickMs_);
      lastTickMs_ = now;
    });
    ticker_.start(kTickMs);
  }

  qint64 LongestGapMs() const { return std::max(longestMs_, clock_.elapsed() - lastTickMs_); }

 private:
  static constexpr int kTickMs = 5;

  QElapsedTimer clock_;
  QTimer ticker_;
  qint64 lastTickMs_ = 0;
  qint64 longestMs_ = 0;
};

}  // namespace pelmora_test
