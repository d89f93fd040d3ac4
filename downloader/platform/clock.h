// The current local date and time, settable in tests.
#pragma once

#include <QDateTime>

namespace pelmora {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime Now() const = 0;
};

class SystemClock : public Clock {
 public:
  QDateTime Now() const override { return QDateTime::currentDateTime(); }
};

class FakeClock : public Clock {
 public:
  explicit FakeClock(QDateTime now) : now(std::move(now)) {}
  QDateTime Now() const override { return now; }
  QDateTime now;
};

}  // namespace pelmora
