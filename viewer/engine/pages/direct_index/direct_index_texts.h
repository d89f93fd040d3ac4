// The texts and colours of the direct index table. Index values are stored
// coded in six digits: 1 to 799 stand for the value plus 100, 800 and above
// for the value plus 1000, in tenths; 0 means no index.
#pragma once

#include <string>
#include <string_view>

#include "viewer/engine/page/page_geometry.h"

namespace ruv {

// The value in tenths of a stored index (0 for 0).
int DecodeIndex(int stored);

// A stored index as a sign ("-" below zero, "+" above, a blank for zero) and
// the magnitude with one decimal: 250 gives "+15.0", 95 "-0.5", 1000 " 0.0".
std::string FormatIndex(int stored);

// The runner's own index: a blank for no index, else FormatIndex.
std::string IndexCellText(int stored);

// The return rate field (5 digits): "☆" when its first byte is '*' (not
// given), else FormatTenths of its value.
std::string ReturnRateText(std::string_view field);

// A past run's cell: "----" for no index, else FormatIndex followed by four
// blanks when the bracket number is below 1, or by "[%2d]" of it.
std::string PastRunText(int stored_index, int bracket);

// The background of a past run by its colour digit: '0' FFFFFF, '1' EEEEFF,
// '2' FFEEEE, '3' EEFFEE; white for any other byte.
ColourRef DciRunColour(char digit);

}  // namespace ruv
