// Names of parameterised cases, as GoogleTest accepts them: letters, digits and
// '_' only, never empty. Every suite's name generator builds on these, so that
// test lists and failure lines name each case.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace test_support {

// Past this many characters a name keeps its start and gains the length, so
// that a long text still gives a short, distinct name.
inline constexpr size_t kLongestNameText = 32;

// `text` with every character but an ASCII letter or digit turned into '_';
// "empty" for no text.
inline std::string NameForTest(std::string_view text) {
  if (text.empty()) return "empty";
  std::string name(text.substr(0, text.size() > kLongestNameText ? 24 : text.size()));
  for (char& c : name) {
    const bool keep = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!keep) c = '_';
  }
  if (text.size() > kLongestNameText) name += "_" + std::to_string(text.size()) + "chars";
  return name;
}

inline std::string NameForTest(std::u16string_view text) {
  std::string ascii;
  for (char16_t c : text) ascii += c < 0x80 ? char(c) : '_';
  return NameForTest(std::string_view(ascii));
}

// A number in a name: "minus3" for -3.
inline std::string NameForTest(long long number) {
  return number < 0 ? "minus" + std::to_string(-number) : std::to_string(number);
}

// For a case type with a `name` member: its name.
struct ByCaseName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return NameForTest(info.param.name);
  }
};

// For a case that is its value alone (a text, a few numbers): the value as
// GoogleTest prints it, without the quotes around a text.
struct ByPrintedParam {
  template <typename Info>
  std::string operator()(const Info& info) const {
    std::string printed = testing::PrintToString(info.param);
    if (printed.size() >= 2 && printed.front() == '"' && printed.back() == '"')
      printed = printed.substr(1, printed.size() - 2);
    return NameForTest(std::string_view(printed));
  }
};

}  // namespace test_support
