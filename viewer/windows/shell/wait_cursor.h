// WaitCursor: shows the wait cursor for as long as the guard lives and puts
// the previous cursor back on every way out of the scope. Guards nest.
#pragma once

namespace viewer {

class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace viewer
