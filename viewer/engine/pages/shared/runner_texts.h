// Texts of a runner that several pages show alike: forecast marks, the horse
// name with its blinkers, the jockey with allowance mark and flag, the sex.
// They take field values, not records, because the runner records of the
// race card, special registrations and race result keep these fields at
// offsets of their own.
#pragma once

#include <string>
#include <string_view>

namespace ruv {

// Forecast marks: ' ' " ", '9' "消", '0' "◎", '1' "○", '2' "▲", '3' "△",
// '4' "×"; any other byte empty.
std::string_view ForecastMarkText(char mark);

// The name field's text (whole characters, trimmed), with "(B)" when the
// blinkers byte is '1'.
std::string HorseNameText(std::string_view name, char blinkers);

// The allowance mark ('1' "☆", '2' "△", '3' "▲", any other none), the name
// field's text, and "(*)" when the jockey flag is '1'.
std::string JockeyText(char allowance, std::string_view name, char flag);

// SexName of a sex byte '0'..'2'; empty for any other byte (also a blank,
// which a plain number reading would take for code 0).
std::string_view SexText(char sex);

}  // namespace ruv
