// The standard allocation of runners to the eight frames (post-position
// groups): which frame a runner starts from in a field of a given size. The
// odds pages colour runners by it and fold the frame-pair tables by it.
#pragma once

namespace ruv {

inline constexpr int kFrameCount = 8;
inline constexpr int kMostRunners = 18;  // the largest field the frames hold

// The frame 1..8 of the runner at 0-based `runner_index` in a field of
// `runners`. Up to 8 runners each has a frame of its own, so the index alone
// decides (indexes 0..7 give 1..8, any other 0). With 9 to 18 runners the
// inner frames hold one runner each and the outer ones two, or three once
// the field passes 16 (12 runners: 1, 2, 3, 4, 5, 5, 6, 6, 7, 7, 8, 8); an
// index outside the field gives 0. A field above 18 gives 0 for every index.
int FrameOfHorse(int runner_index, int runners);

}  // namespace ruv
