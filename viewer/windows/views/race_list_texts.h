// The rows of the race lists: one row per race record, in block order, with
// up to six columns (date, place, race number, name, runners, distance). The
// race-keyed windows share the columns; each record type has the fields of
// its name, runners and distance at offsets of its own (RaceListFields).
// Texts are CP932, as the records hold them; a code without a text (an
// unknown place or class) gives an empty part.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace viewer {

enum RaceListColumn : int {
  kColumnDate = 0,      // "年月日"
  kColumnPlace = 1,     // "場所"
  kColumnRace = 2,      // "R"
  kColumnName = 3,      // "レース名"
  kColumnRunners = 4,   // "頭"
  kColumnDistance = 5,  // "距離"
};
inline constexpr int kRaceListColumns = 6;

// Byte offsets of a race record's list fields: the 14-byte short name, the
// 5-digit class code, the grade byte, the 2-digit runner count, and, where the
// record has a course, the steeplechase flag and surface bytes and the
// 4-digit distance.
struct RaceListFields {
  size_t shortName;
  size_t classCode;
  size_t grade;
  size_t runners;
  std::optional<size_t> steeplechase;
  std::optional<size_t> surface;
  std::optional<size_t> distance;
};

inline constexpr RaceListFields kDenmaRaceListFields{.shortName = 58,
                                                     .classCode = 100,
                                                     .grade = 72,
                                                     .runners = 337,
                                                     .steeplechase = 24,
                                                     .surface = 105,
                                                     .distance = 109};
inline constexpr RaceListFields kResultRaceListFields{.shortName = 59,
                                                      .classCode = 101,
                                                      .grade = 73,
                                                      .runners = 366,
                                                      .steeplechase = 25,
                                                      .surface = 116,
                                                      .distance = 120};
// The odds records carry no course.
inline constexpr RaceListFields kOddsRaceListFields{
    .shortName = 58, .classCode = 100, .grade = 72, .runners = 110};
inline constexpr RaceListFields kTokRaceListFields{.shortName = 58,
                                                   .classCode = 99,
                                                   .grade = 72,
                                                   .runners = 336,
                                                   .steeplechase = 24,
                                                   .surface = 104,
                                                   .distance = 108};
// The index entries show only the key columns (date, place, race number).
inline constexpr RaceListFields kDciRaceListFields{
    .shortName = 0, .classCode = 0, .grade = 0, .runners = 0};

// The name column: the short name without its trailing blanks, the class
// text and the grade text.
std::string FormatRaceListName(std::string_view race, const RaceListFields& fields);

// The texts of one race's row, column by column (CP932).
std::array<std::string, kRaceListColumns> RaceListRowTexts(std::string_view race,
                                                           const RaceListFields& fields);

}  // namespace viewer
