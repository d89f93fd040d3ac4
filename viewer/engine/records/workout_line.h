// The one-line texts of a training workout, as the race card, race result
// and horse pages show them. A workout entry is 117 bytes of a runner or
// past-race record:
//
//   0       kind: ' ' none, '0' last time, '1' extra workout
//   1..8    first column          17..20  course ("美北", "美南" shortened)
//   9..16   8 bytes of text       23..24, 25..26  2 bytes of text each
//   27..68  seven 6-byte time fields (written with a decimal point)
//   69      a digit shown in parentheses, or ' '
//   70..75  6 bytes of text       76      evaluation mark ' ', '0'..'5'
//   77..116 comment, 40 bytes
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ruv {

// One workout entry's bytes. A view shorter than kSize (a record cut short)
// reads as blank past its end.
struct WorkoutEntry {
  static constexpr size_t kSize = 117;
  std::string_view bytes;
};

// The entry at `offset` of `record`, bounded by the record's end.
WorkoutEntry WorkoutEntryAt(std::string_view record, size_t offset);

// The full line: first column, kind ("前回", "追切", four blanks for none),
// the text at 9, the course, the texts at 23 and 25, the seven time fields,
// the digit ("(%d)", three blanks for none), the text at 70, the mark
// ("[%s]" of its text, four blanks for none) and the comment without its
// trailing blanks. Every part before the comment has a fixed byte width, so
// the lines of a page line up: an unknown kind or mark prints blanks.
std::string FormatWorkoutLine(const WorkoutEntry& entry);

// The one-cell form of the per-horse race card grid: the course and the texts
// at 23 and 25, then, when any of the last three time fields is set, the first
// of the first five time fields that holds a '.' (six blanks when none does)
// and the last two time fields, else the comment fitted to 18 bytes; then the
// mark as above.
std::string FormatShortWorkoutLine(const WorkoutEntry& entry);

}  // namespace ruv
