// Name lookups that a test holds, as a slow or dead name server holds them:
// the test program has a getaddrinfo of its own (held_lookup.cc), through
// which libcurl's lookup threads resolve. While a HeldLookup lives, a lookup
// of kHeldHost waits until it goes; every other name, and kHeldHost when no
// HeldLookup lives, goes to the system's resolver. (libcurl looks up neither
// a numeric address nor localhost, so the stand-in's URLs never come here.)
//
//   pelmora_test::HeldLookup lookup;
//   lookup.OnStart([&] { client.Abort(); });
//   client.Get(QUrl("http://held.test:1/"), &body);   // returns at once
//   EXPECT_TRUE(lookup.WaitForWaiting(1));             // still held
#pragma once

#include <QObject>
#include <functional>

namespace pelmora_test {

inline constexpr char kHeldHost[] = "held.test";

class HeldLookup {
 public:
  // At most one lives at a time.
  HeldLookup();
  // Lets every held lookup go (each fails as an unknown name) and returns once
  // all of them have left the lookup, so that none is left waiting at exit.
  ~HeldLookup();
  HeldLookup(const HeldLookup&) = delete;
  HeldLookup& operator=(const HeldLookup&) = delete;

  // `started` runs on this thread, from its event loop, each time a lookup of
  // kHeldHost begins to wait.
  void OnStart(std::function<void()> started) { started_ = std::move(started); }
  // Lookups waiting now.
  int Waiting() const;
  // Waits on events until `count` lookups are waiting.
  bool WaitForWaiting(int count) const;
  // A lookup waited out the hang limit and went by itself: the program waited
  // for it, and the test would otherwise have hung.
  bool Expired() const;

 private:
  friend struct HeldLookupAccess;
  void Started();

  QObject context_;  // where a lookup thread's news is delivered
  std::function<void()> started_;
};

}  // namespace pelmora_test
