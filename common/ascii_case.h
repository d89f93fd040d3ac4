// Comparisons that ignore the case of ASCII letters only. They never depend on
// the process locale and never change a byte of a CP932 double-byte character,
// which is what member names, file suffixes and settings keys need.
#pragma once

#include <string_view>

namespace ascii {

constexpr char ToLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (ToLower(a[i]) != ToLower(b[i])) return false;
  return true;
}

// True when text ends in suffix; a text shorter than suffix never does.
constexpr bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         EqualIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

}  // namespace ascii
