#include "viewer/engine/pages/odds/frame_allocation.h"

namespace ruv {

int FrameOfHorse(int runner_index, int runners) {
  if (runners <= kFrameCount) {
    return runner_index >= 0 && runner_index < kFrameCount ? runner_index + 1 : 0;
  }
  if (runners > kMostRunners || runner_index < 0 || runner_index >= runners) return 0;
  // Every frame holds `base` runners; the last `extra` frames one more each.
  const int base = runners / kFrameCount;
  const int extra = runners % kFrameCount;
  const int inner_runners = (kFrameCount - extra) * base;
  if (runner_index < inner_runners) return runner_index / base + 1;
  return kFrameCount - extra + (runner_index - inner_runners) / (base + 1) + 1;
}

}  // namespace ruv
