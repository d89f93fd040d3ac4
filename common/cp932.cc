/*
 * Converts between CP932 bytes and Unicode (UTF-16 and UTF-8) using the lookup tables from the
 * included file. Decoding walks the bytes with DecodeAt, which turns any byte it cannot decode
 * into U+FFFD and always moves forward, so a conversion never stops early. Encoding reads code
 * points with NextUtf8 or by pairing UTF-16 surrogates, then looks each one up with AppendCp932. A
 * lost character becomes '?' and clears the caller's `lossless` flag. The flag is never set to
 * true here, so the caller must set it first.
 */
#include "common/cp932.h"

#include <algorithm>
#include <cstdint>

namespace cp932 {
namespace {

#include "common/cp932_table.inc"

constexpr char16_t kReplacement = 0xFFFD;

// Puts the two lead-byte ranges next to each other as table rows: 0x81 is row 0, 0x9F is row 30,
// and 0xE0 follows as row 31.
int LeadIndex(unsigned char lead) {
  return lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + (0x9F - 0x81 + 1);
}

// One decoded character and the bytes it took.
struct Decoded {
  char32_t code;
  size_t length;
};

Decoded DecodeAt(std::string_view text, size_t pos) {
  const auto b = static_cast<unsigned char>(text[pos]);
  if (b < 0x80) return {b, 1};
  if (b >= 0xA1 && b <= 0xDF) return {char32_t(0xFF61 + (b - 0xA1)), 1};  // half-width kana
  // A bad lead byte, or a lead byte at the end of the text, uses up only that one byte, so the
  // next byte is read again from the start.
  if (!IsLeadByte(b) || pos + 1 >= text.size()) return {kReplacement, 1};
  const auto trail = static_cast<unsigned char>(text[pos + 1]);
  if (trail < kTrailFirst || trail >= kTrailFirst + kTrailCount) return {kReplacement, 1};
  const char16_t code = kDoubleByteTable[LeadIndex(b)][trail - kTrailFirst];
  // An empty table entry still uses up both bytes.
  return {code ? char32_t(code) : char32_t(kReplacement), 2};
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// Appends the CP932 form of one code point; false when there is none.
bool AppendCp932(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
    return true;
  }
  if (c >= 0xFF61 && c <= 0xFF9F) {
    out += char(0xA1 + (c - 0xFF61));
    return true;
  }
  if (c <= 0xFFFF) {
    const auto* end = std::end(kEncodeTable);
    // lower_bound needs kEncodeTable sorted by unicode. Code points above 0xFFFF skip the lookup
    // and always become '?'.
    const auto* it =
        std::lower_bound(std::begin(kEncodeTable), end, c,
                         [](const EncodePair& p, char32_t u) { return p.unicode < u; });
    if (it != end && it->unicode == c) {
      out += char(it->code >> 8);
      out += char(it->code & 0xFF);
      return true;
    }
  }
  out += '?';
  return false;
}

// Reads one code point of UTF-8 at pos; malformed input yields U+FFFD for a byte.
char32_t NextUtf8(std::string_view s, size_t& pos) {
  const auto b = static_cast<unsigned char>(s[pos]);
  // The high bits of the first byte give the number of continuation bytes: 110xxxxx gives 1,
  // 1110xxxx gives 2, 11110xxx gives 3.
  int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  if (extra == 0) {
    ++pos;
    return b;
  }
  if (extra < 0 || pos + extra >= s.size()) {
    ++pos;
    return kReplacement;
  }
  // The mask keeps the first byte's payload bits: 0x1F when extra is 1, 0x0F when it is 2, 0x07
  // when it is 3.
  char32_t c = b & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    const auto t = static_cast<unsigned char>(s[pos + i]);
    if ((t & 0xC0) != 0x80) {
      ++pos;
      return kReplacement;
    }
    c = (c << 6) | (t & 0x3F);
  }
  pos += extra + 1;
  return c;
}

}  // namespace

size_t CharLength(std::string_view text, size_t pos) {
  // A lead byte with nothing after it counts as one byte, the same as DecodeAt treats it.
  return IsLeadByte(text[pos]) && pos + 1 < text.size() ? 2 : 1;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const Decoded d = DecodeAt(text, pos);
    out += char16_t(d.code);  // the table holds BMP characters only
    pos += d.length;
  }
  return out;
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 3 / 2);
  for (size_t pos = 0; pos < text.size();) {
    const Decoded d = DecodeAt(text, pos);
    AppendUtf8(out, d.code);
    pos += d.length;
  }
  return out;
}

std::string FromUtf16(std::u16string_view text, bool* lossless) {
  std::string out;
  out.reserve(text.size() * 2);
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // For example, D83D DE00 joins to 0x1F600. An unpaired surrogate is passed on alone and
      // becomes '?'.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    if (!AppendCp932(out, c) && lossless) *lossless = false;
  }
  return out;
}

std::string FromUtf8(std::string_view utf8, bool* lossless) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) {
    if (!AppendCp932(out, NextUtf8(utf8, pos)) && lossless) *lossless = false;
  }
  return out;
}

}  // namespace cp932
