// Small texts that the race card and race result pages share: the pace mark,
// race times, dates and weights. Numbers are written by hand, never with
// printf's "%f", so that no locale can turn a decimal point into a comma.
#pragma once

#include <string>
#include <string_view>

namespace ruv {

// The pace byte: ' ' "**", '0' "Ｈ", '1' "Ｍ", '2' "Ｓ"; any other byte empty.
std::string_view PaceText(char pace);

// A 4-digit time field "m ss t" (minutes, seconds, tenths): "%02d.%d" of the
// seconds and tenths when the minutes are 0, else "%d.%02d.%d" ("1345" gives
// "1.34.5", "0598" gives "59.8", a blank field "00.0").
std::string FormatRaceTime(std::string_view field);

// An 8-digit yyyymmdd field as "%s年%s月%s日": the year's four bytes as
// stored, the month and day through ToFullWidthDigit ("20240309" gives
// "2024年３月９日").
std::string FormatYmd(std::string_view field);

// A value in tenths as "%4.1f" of value / 10: FormatTenths (record_field.h)
// with blanks in front up to four bytes ("98" gives " 9.8").
std::string FormatTenthsWidth4(int tenths);

// A weight carried, in tenths of a kilogram, as the record rows show it:
// "%4.1f" of the kilograms when there are tenths (575 gives "57.5", 55 gives
// " 5.5"), else "%d" of them (570 gives "57").
std::string FormatRecordWeight(int tenths);

}  // namespace ruv
