// imgResult: the download list's result icons, by index (download_step.h's
// StepResult 0 to 3): downloaded, failed, skipped, and "済" (bought earlier,
// not charged this time).
#pragma once

#include <QPixmap>

namespace pelmora {

inline constexpr int kResultIconCount = 4;

// REQUIRES: 0 <= index < kResultIconCount.
const QPixmap& ResultIconPicture(int index);

}  // namespace pelmora
