// Waiting on events in the downloader's tests: until a signal fires, or until
// a condition holds (checked whenever the loop has handled what was pending). The limit
// only ends a test that hangs; nothing passes or fails on time.
#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <functional>

namespace pelmora_test {

inline constexpr int kHangLimitMs = 20'000;

// True when `signal` of `sender` fired before the limit.
template <typename Sender, typename Signal>
bool WaitForSignal(Sender* sender, Signal signal, int limitMs = kHangLimitMs) {
  QEventLoop loop;
  bool fired = false;
  const QMetaObject::Connection connection = QObject::connect(sender, signal, &loop, [&] {
    fired = true;
    loop.quit();
  });
  QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
  loop.exec();
  QObject::disconnect(connection);
  return fired;
}

// True when `done` held before the limit.
inline bool WaitUntil(const std::function<bool()>& done, int limitMs = kHangLimitMs) {
  if (done()) return true;
  QEventLoop loop;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  limit.start(limitMs);
  const QMetaObject::Connection check = QObject::connect(
      QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
        if (done()) loop.quit();
      });
  loop.exec();
  QObject::disconnect(check);
  return done();
}

// Ends every event loop of the thread, as the application's quitting does.
// Qt then refuses to run any loop until the application's own exec() has run
// once more, which the destructor does, so the tests after this one wait on
// events as before.
class ApplicationQuit {
 public:
  ApplicationQuit() = default;
  ApplicationQuit(const ApplicationQuit&) = delete;
  ApplicationQuit& operator=(const ApplicationQuit&) = delete;
  ~ApplicationQuit() {
    if (!quit_) return;
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
  void Now() {
    quit_ = true;
    QCoreApplication::exit(0);
  }

 private:
  bool quit_ = false;
};

}  // namespace pelmora_test
