// Number, colour and size conversions of attribute values.
#include "downloader/notice/core/values.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

namespace notice {
namespace {

// Gives the value of one hexadecimal digit in either case, or -1 for any other character.
// Lower-casing is applied only after the decimal test fails.
int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  c = AsciiLower(c);
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

// One entry of the colour table. The name is matched without regard to ASCII case, and the colour
// is stored directly as 0x00RRGGBB, not in the blue-green-red order of the integer form.
struct NamedColour {
  std::u16string_view name;
  Colour rgb;
};

// The classic colour table. System colours carry the usual Windows defaults,
// since a notice has no window theme to ask.
constexpr std::array<NamedColour, 52> kColourNames{{
    {u"clBlack", 0x000000},
    {u"clMaroon", 0x800000},
    {u"clGreen", 0x008000},
    {u"clOlive", 0x808000},
    {u"clNavy", 0x000080},
    {u"clPurple", 0x800080},
    {u"clTeal", 0x008080},
    {u"clGray", 0x808080},
    {u"clSilver", 0xC0C0C0},
    {u"clRed", 0xFF0000},
    {u"clLime", 0x00FF00},
    {u"clYellow", 0xFFFF00},
    {u"clBlue", 0x0000FF},
    {u"clFuchsia", 0xFF00FF},
    {u"clAqua", 0x00FFFF},
    {u"clWhite", 0xFFFFFF},
    {u"clLtGray", 0xC0C0C0},
    {u"clDkGray", 0x808080},
    {u"clMoneyGreen", 0xC0DCC0},
    {u"clSkyBlue", 0xA6CAF0},
    {u"clCream", 0xFFFBF0},
    {u"clMedGray", 0xA0A0A4},
    {u"clNone", kNoColour},
    {u"clDefault", kNoColour},
    {u"clScrollBar", 0xC8C8C8},
    {u"clBackground", 0x000000},
    {u"clActiveCaption", 0x99B4D1},
    {u"clInactiveCaption", 0xBFCDDB},
    {u"clMenu", 0xF0F0F0},
    {u"clWindow", 0xFFFFFF},
    {u"clWindowFrame", 0x646464},
    {u"clMenuText", 0x000000},
    {u"clWindowText", 0x000000},
    {u"clCaptionText", 0x000000},
    {u"clActiveBorder", 0xB4B4B4},
    {u"clInactiveBorder", 0xF4F7FC},
    {u"clAppWorkSpace", 0xABABAB},
    {u"clHighlight", 0x3399FF},
    {u"clHighlightText", 0xFFFFFF},
    {u"clBtnFace", 0xF0F0F0},
    {u"clBtnShadow", 0xA0A0A0},
    {u"clGrayText", 0x6D6D6D},
    {u"clBtnText", 0x000000},
    {u"clInactiveCaptionText", 0x434E54},
    {u"clBtnHighlight", 0xFFFFFF},
    {u"cl3DDkShadow", 0x696969},
    {u"cl3DLight", 0xE3E3E3},
    {u"clInfoText", 0x000000},
    {u"clInfoBk", 0xFFFFE1},
    {u"clHotLight", 0x0066CC},
    {u"clGradientActiveCaption", 0xB9D1EA},
    {u"clGradientInactiveCaption", 0xD7E4F2},
}};

// ColorValue turns an integer equal to this into kNoColour instead of swapping its bytes.
constexpr int32_t kClNone = 0x1FFFFFFF;

}  // namespace

// Only leading blanks are skipped; a trailing blank makes the text no number. The value is checked
// after every digit, so the 64-bit sum cannot overflow. Decimal is allowed up to 2147483648 so
// that "-2147483648" still reads. Hexadecimal is allowed up to $FFFFFFFF and its bits are
// reinterpreted: "$FFFFFFFF" gives -1, and "-$1" gives -1 as well.
std::optional<int32_t> ReadInteger(TextView text) {
  size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  const bool hex = i < text.size() && text[i] == u'$';
  if (hex) ++i;
  // Empty text, blanks alone, a lone sign or a lone "$" end here with no number.
  if (i == text.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    const int digit =
        hex ? HexDigit(text[i]) : (text[i] >= u'0' && text[i] <= u'9' ? text[i] - u'0' : -1);
    if (digit < 0) return std::nullopt;
    value = value * (hex ? 16 : 10) + digit;
    // Hexadecimal may fill all 32 bits, as the classic conversion allows.
    const int64_t limit =
        hex ? int64_t{0xFFFFFFFF} : int64_t{std::numeric_limits<int32_t>::max()} + 1;
    if (value > limit) return std::nullopt;
  }
  if (hex) return static_cast<int32_t>(static_cast<uint32_t>(negative ? -value : value));
  value = negative ? -value : value;
  // Only the positive side can be out of range here: "2147483648" passed the loop limit and is
  // rejected now.
  if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

int32_t ReadIntegerOr(TextView text, int32_t fallback) {
  return ReadInteger(text).value_or(fallback);
}

// The forms are tried in order: empty text or "<" gives black, then the "#" form, then a table
// name, then an integer.
Colour ColorValue(TextView text) {
  if (text.empty() || text.find(u'<') != TextView::npos) return kBlack;
  if (text[0] == u'#') {
    // Only the six digits after "#" are read, and anything after them is ignored. Fewer than six
    // characters, or a non-hex digit, give white. For example, "#FF8000" builds 0xFF8000 one
    // nibble at a time.
    if (text.size() < 7) return kWhite;
    Colour rgb = 0;
    for (size_t i = 1; i < 7; ++i) {
      const int digit = HexDigit(text[i]);
      if (digit < 0) return kWhite;
      rgb = rgb << 4 | Colour(digit);
    }
    return rgb;
  }
  for (const NamedColour& named : kColourNames) {
    if (EqualsIgnoreAsciiCase(named.name, text)) return named.rgb;
  }
  // An integer is in blue-green-red order and its top byte is dropped: 255 (0x0000FF) becomes
  // 0xFF0000, which is red.
  const std::optional<int32_t> bgr = ReadInteger(text);
  if (!bgr) return kWhite;
  if (*bgr == kClNone) return kNoColour;
  const auto value = static_cast<uint32_t>(*bgr);
  return (value & 0xFF) << 16 | (value & 0xFF00) | (value >> 16 & 0xFF);
}

// Only the low 24 bits are written, so kNoColour comes out as "#000000". The buffer holds seven
// characters plus the terminator.
Text ColorToHex(Colour colour) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", colour >> 16 & 0xFF, colour >> 8 & 0xFF,
                colour & 0xFF);
  return Text(buffer, buffer + 7);
}

// A percentage is used only when "%" is the last character after trimming. For example, base 400
// with "50%" gives 200, which becomes 190 after the margin is taken off. A lone "%" or empty text
// means 100% of base. Any other text is read whole, so "20px" is no number and gives 1.
int32_t SizeValue(int32_t base, TextView text, int32_t fallback) {
  const TextView t = Trim(text);
  const size_t percent = t.find(u'%');
  int64_t v;
  if (t.empty() || percent == t.size() - 1) {
    const int64_t share = t.empty() ? 100 : ReadIntegerOr(t.substr(0, percent), 100);
    v = share * base / 100;
  } else {
    v = ReadIntegerOr(t, 1);
  }
  if (v == 0) v = fallback;
  // Values of 10 or less, negatives included, are kept as they are; 11 becomes 1. A fallback above
  // 10 is lowered too.
  if (v > 10) v -= 10;
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// The code looks for the first "+" anywhere in the text, and only then for "-", and reads the
// number after it. So "+3" gives 12, "-2" gives 7 and "x+3" also gives 12. A sign with nothing
// readable after it leaves 9. Clamping turns 0 into 1 and 200 into 144.
int32_t FontSizeValue(TextView text) {
  constexpr int64_t kDefault = 9;
  int64_t size = kDefault;
  if (const size_t plus = text.find(u'+'); plus != TextView::npos) {
    size = kDefault + ReadIntegerOr(text.substr(plus + 1), 0);
  } else if (const size_t minus = text.find(u'-'); minus != TextView::npos) {
    size = kDefault - ReadIntegerOr(text.substr(minus + 1), 0);
  } else {
    size = ReadIntegerOr(text, kDefault);
  }
  return static_cast<int32_t>(std::clamp<int64_t>(size, kMinFontSize, kMaxFontSize));
}

}  // namespace notice
