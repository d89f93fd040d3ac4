// The text of one odds cell as the odds pages show it: odds in tenths
// written with one decimal, "※" for odds that cannot be shown, nothing for
// none. Texts are CP932.
#pragma once

#include <string>
#include <string_view>

namespace ruv {

// "※" when the cell's first character is '*'; an empty text when its value
// is 0 (a blank or empty cell too); else "%.1f" of the value / 10 ("00035"
// gives "3.5"). The value is read as a decimal number after leading blanks,
// up to the first non-digit, so a damaged cell shows at most its leading
// digits.
std::string OddsCellText(std::string_view cell);

// "%s-%s" of the low and high odds of a range when both texts are not empty
// ("012", "018" give "1.2-1.8"); else an empty text.
std::string OddsRangeText(std::string_view low, std::string_view high);

}  // namespace ruv
