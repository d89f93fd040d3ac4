// UTF-16 text helpers for the notice parser. The notice is decoded from CP932
// once, when it is set, and parsed as UTF-16; case folding touches ASCII
// letters only, so a double-byte character can never be damaged by it.
#pragma once

#include <string>
#include <string_view>

namespace notice {

using Text = std::u16string;
using TextView = std::u16string_view;

constexpr char16_t AsciiLower(char16_t c) { return (c >= u'A' && c <= u'Z') ? c + 32 : c; }
constexpr char16_t AsciiUpper(char16_t c) { return (c >= u'a' && c <= u'z') ? c - 32 : c; }
Text LowerAscii(TextView text);
Text UpperAscii(TextView text);

// Strips control characters and blanks (U+0000 to U+0020) from both ends.
TextView Trim(TextView text);

bool EqualsIgnoreAsciiCase(TextView a, TextView b);
// Position of `needle` at or after `from`, ASCII case ignored; npos when none.
size_t FindIgnoreAsciiCase(TextView haystack, TextView needle, size_t from = 0);
// Every occurrence of `from` (ASCII case ignored) replaced by `to`, left to right.
Text ReplaceAllIgnoreAsciiCase(TextView text, TextView from, TextView to);
// Every occurrence of the character `from` replaced by `to`.
Text ReplaceChar(TextView text, char16_t from, char16_t to);

// The text without carriage returns and line feeds, as it is measured and drawn.
Text WithoutLineBreaks(TextView text);

// UTF-8 for dumps and messages, by way of the CP932 codec: a character CP932
// cannot hold shows as "?".
std::string ToUtf8(TextView text);

// Finds a needle at or after a cursor that only moves forward, remembering the
// last answer, so scanning a long text again and again stays linear.
class ForwardFinder {
 public:
  ForwardFinder(TextView text, TextView needle) : text_(text), needle_(needle) {}
  // REQUIRES: `from` is never less than the `from` of an earlier call.
  size_t Next(size_t from);

 private:
  TextView text_;
  TextView needle_;
  size_t found_ = 0;
  bool known_ = false;
};

}  // namespace notice
