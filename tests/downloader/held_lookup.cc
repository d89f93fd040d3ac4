// The test program's getaddrinfo: a lookup of the held name waits while a
// HeldLookup lives; everything else goes on to the system's.
#include "tests/downloader/held_lookup.h"

#include <dlfcn.h>
#include <netdb.h>
#include <strings.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "tests/downloader/signal_wait.h"

namespace pelmora_test {

// Shared with the lookup threads. Made once and never destroyed: a lookup
// thread the program left behind may still be inside it as the program exits.
struct HeldLookupAccess {
  std::mutex mutex;
  std::condition_variable changed;
  HeldLookup* hold = nullptr;  // the live one, if any
  unsigned generation = 0;     // one for each HeldLookup
  int waiting = 0;
  bool expired = false;

  static HeldLookupAccess& Get() {
    static auto* state = new HeldLookupAccess;
    return *state;
  }

  // Waits while the HeldLookup that lives now lives. False when none does.
  bool WaitWhileHeld() {
    std::unique_lock lock(mutex);
    if (!hold) return false;
    HeldLookup* const current = hold;
    const unsigned mine = generation;
    ++waiting;
    QMetaObject::invokeMethod(
        &current->context_, [current] { current->Started(); }, Qt::QueuedConnection);
    // The limit only ends a test that hangs: a program that waits for this
    // lookup gets it back then, and the test sees Expired().
    if (!changed.wait_for(lock, std::chrono::milliseconds(kHangLimitMs),
                          [&] { return generation != mine; })) {
      expired = true;
    }
    --waiting;
    changed.notify_all();
    return true;
  }
};

HeldLookup::HeldLookup() {
  HeldLookupAccess& state = HeldLookupAccess::Get();
  const std::lock_guard lock(state.mutex);
  Q_ASSERT(!state.hold);
  state.hold = this;
  ++state.generation;
  state.expired = false;
}

HeldLookup::~HeldLookup() {
  HeldLookupAccess& state = HeldLookupAccess::Get();
  std::unique_lock lock(state.mutex);
  state.hold = nullptr;
  ++state.generation;
  state.changed.notify_all();
  state.changed.wait(lock, [&] { return state.waiting == 0; });
}

int HeldLookup::Waiting() const {
  HeldLookupAccess& state = HeldLookupAccess::Get();
  const std::lock_guard lock(state.mutex);
  return state.waiting;
}

bool HeldLookup::WaitForWaiting(int count) const {
  // Each lookup that starts to wait wakes this thread's loop (Started).
  return WaitUntil([this, count] { return Waiting() == count; });
}

bool HeldLookup::Expired() const {
  HeldLookupAccess& state = HeldLookupAccess::Get();
  const std::lock_guard lock(state.mutex);
  return state.expired;
}

void HeldLookup::Started() {
  if (started_) started_();
}

}  // namespace pelmora_test

// Replaces the C library's for the whole test program, libcurl's lookup
// threads included (the sanitizers' weak interceptor gives way to it too).
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints,
                           addrinfo** result) {
  if (node && strcasecmp(node, pelmora_test::kHeldHost) == 0 &&
      pelmora_test::HeldLookupAccess::Get().WaitWhileHeld()) {
    *result = nullptr;
    return EAI_NONAME;
  }
  using Resolve = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
  static const auto system = reinterpret_cast<Resolve>(dlsym(RTLD_NEXT, "getaddrinfo"));
  return system(node, service, hints, result);
}
