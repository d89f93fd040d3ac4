// CP932 (Windows-31J) text: the code page of every record, registry string and
// settings file the programs handle. Text stays as CP932 bytes; it is decoded
// only to measure or draw it, and literals written as UTF-8 in the source are
// encoded once. Unlike plain Shift_JIS, 0x5C is a backslash, 0x8160 is U+FF5E
// and the NEC/IBM extensions (0x8740 is U+2460) are mapped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cp932 {

// True for the first byte of a double-byte character (0x81-0x9F, 0xE0-0xFC).
// Independent of the process locale.
constexpr bool IsLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
inline bool IsLeadByte(char b) { return IsLeadByte(static_cast<unsigned char>(b)); }

// Bytes taken by the character at `pos`: 2 for a lead byte followed by another
// byte, else 1 (a lead byte at the very end counts as one).
size_t CharLength(std::string_view text, size_t pos);

// Decoding. Bytes with no mapping become U+FFFD, one per byte or byte pair.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::string_view text);

// Encoding. A character CP932 cannot hold becomes '?', and *lossless (when
// given) is set to false; it is left untouched otherwise.
std::string FromUtf16(std::u16string_view text, bool* lossless = nullptr);
std::string FromUtf8(std::string_view utf8, bool* lossless = nullptr);

}  // namespace cp932
