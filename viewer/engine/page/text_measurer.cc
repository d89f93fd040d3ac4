/*
 * Keeps an installed measurer in a file-local pointer; ScreenTextMeasurer returns it when set,
 * otherwise a FixedWidthMeasurer built once, on first use.
 */
#include "viewer/engine/page/text_measurer.h"

#include "viewer/engine/page/fixed_width_measurer.h"

namespace ruv {
namespace {

const TextMeasurer* installed = nullptr;

}  // namespace

const TextMeasurer& ScreenTextMeasurer() {
  static const FixedWidthMeasurer built_in;
  return installed != nullptr ? *installed : built_in;
}

void SetScreenTextMeasurer(const TextMeasurer* measurer) { installed = measurer; }

}  // namespace ruv
