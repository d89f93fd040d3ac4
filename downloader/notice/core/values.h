// Conversions of attribute values: numbers, colours and sizes, with the
// lenient rules notices were written against (a bad colour is white, a bad
// number falls back to a default, sizes are given 10 pixels of margin).
#pragma once

#include <cstdint>
#include <optional>

#include "downloader/notice/core/text.h"

namespace notice {

// 24-bit RGB as 0x00RRGGBB, or kNoColour.
using Colour = uint32_t;
inline constexpr Colour kNoColour = 0xFF000000;
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kBlue = 0x0000FF;
inline constexpr Colour kRed = 0xFF0000;
inline constexpr Colour kPurple = 0x800080;
// The renderer's transparent colour: whatever is painted in it shows the
// host's colour instead.
inline constexpr Colour kTransparent = 0xF1FEEF;

// A whole number: optional blanks, optional sign, then decimal digits or "$"
// and hexadecimal digits, nothing after. Out of 32-bit range is no number.
std::optional<int32_t> ReadInteger(TextView text);
int32_t ReadIntegerOr(TextView text, int32_t fallback);

// "#rrggbb", a colour name of the classic colour table ("clRed", case
// ignored) or an integer in blue-green-red byte order. Empty text or text
// holding "<" is black; anything else unreadable is white.
Colour ColorValue(TextView text);

// "#RRGGBB" in upper-case hexadecimal.
Text ColorToHex(Colour colour);

// A length: "n%" of `base`, or a plain number (1 when it is none); 0 becomes
// `fallback`; a result above 10 is then lowered by 10.
int32_t SizeValue(int32_t base, TextView text, int32_t fallback);

// The font size attribute in points: "+n" is 9 + n, "-n" is 9 - n, a plain
// number is itself, anything else 9. The result is kept within
// kMinFontSize..kMaxFontSize so that no notice can ask for giant glyphs.
inline constexpr int32_t kMinFontSize = 1;
inline constexpr int32_t kMaxFontSize = 144;
int32_t FontSizeValue(TextView text);

}  // namespace notice
