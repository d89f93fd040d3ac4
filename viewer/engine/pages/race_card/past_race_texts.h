// The class and course texts of a past race as the race card's per-horse
// grid shows them: fixed-width, so that the past-race cells of a grid line
// up column under column.
#pragma once

#include <string>
#include <string_view>

#include "viewer/engine/records/text_table.h"

namespace ruv {

// The 4-byte marks of an open race (class code 4) by its grade byte, in a
// table of 7 rows: row 0 for a blank byte, rows 1 to 6 for '0' to '5'.
const TextTable& PastRaceGradeMarks();

// The class of past-race entry `entry` (see horse_fields.h), 14 bytes:
// - no short race name and a blank class code: blanks;
// - with a short race name: the name cut or padded to 10 bytes, then 4
//   bytes of class: "%4d" of code / 10 above 1000, the grade mark of
//   `grades` for code 4, blanks otherwise;
// - without one: the training and ability trials (93, 94), the prize
//   limits ("%4d   万   下" above 1000, "%4.1f   万   下" for 101..1000)
//   and the central (0..44) and local (-1..-60) classes spread over the
//   14 bytes with blanks. Codes without a text give blanks.
std::string FormatPastRaceClass(std::string_view entry, const TextTable& grades);

// "%4d障" of the distance for a steeplechase (byte '1') or a blank surface;
// else "%4dダ" (surface '0') or "%4d芝", the layout ('0' "内", '1' "外",
// else "　"), the rail ('0' "Ａ" .. '3' "Ｄ", '4' "A1", '5' "A2", '6' "Ｅ",
// else "　") and a blank. `course` is the 4 course bytes: surface,
// direction, layout, rail.
std::string FormatPastRaceCourse(char steeplechase, std::string_view course, int distance);

}  // namespace ruv
