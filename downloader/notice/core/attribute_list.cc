// Attribute lists and the attribute-text reader.
#include "downloader/notice/core/attribute_list.h"

#include <algorithm>

namespace notice {

// Lookup is linear in the entries, which kMaxAttributes holds to 256; a name already present is
// still replaced or removed when the list is full.
void AttributeList::Set(TextView name, TextView value) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const auto& entry) { return entry.first == name; });
  if (value.empty()) {
    if (it != entries_.end()) entries_.erase(it);
  } else if (it != entries_.end()) {
    it->second = value;
  } else if (entries_.size() < kMaxAttributes) {
    entries_.emplace_back(name, value);
  }
}

const Text* AttributeList::Find(TextView name) const {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const auto& entry) { return entry.first == name; });
  return it == entries_.end() ? nullptr : &it->second;
}

Text AttributeList::Value(TextView name) const {
  const Text* value = Find(name);
  return value ? *value : Text();
}

AttributeList ParseAttributeList(TextView text) {
  constexpr size_t npos = TextView::npos;
  AttributeList list;
  ForwardFinder equals(text, u"=");
  ForwardFinder quote(text, u"\"");
  ForwardFinder space(text, u" ");
  size_t begin = 0;  // the text still to read is text[begin, end)
  size_t end = text.size();
  // Every step below moves `begin` forward, so the loop ends.
  while (equals.Next(begin) != npos) {
    const TextView trimmed = Trim(text.substr(begin, end - begin));
    // An all-blank rest moves `begin` to `end`, so the check below finds no '=' before `end` and
    // leaves the loop.
    begin = trimmed.empty() ? end : size_t(trimmed.data() - text.data());
    end = begin + trimmed.size();
    const size_t a = equals.Next(begin);
    if (a == npos || a >= end) break;
    const TextView name = text.substr(begin, a - begin);
    const size_t b = quote.Next(begin);
    const size_t first_space = space.Next(begin);
    // `c` is where the word holding the name ends: the first blank in range, or just past the '='
    // when there is none.
    const size_t c = first_space != npos && first_space < end ? first_space : a + 1;
    TextView value;
    // The value is quoted only when the quote comes no later than that blank: in `a="x y"` the
    // quote at 2 precedes the blank at 4, so the value is `x y` and reading goes on at 7.
    if (b != npos && b < end && c >= b) {
      const size_t close = quote.Next(b + 1);
      if (close != npos && close < end) {
        value = text.substr(b + 1, close - b - 1);
        begin = close + 1;
      } else {
        begin = b + 1;  // an unclosed quote: empty value, read on after it
      }
    } else {
      // In `noshade size=3` the first blank (7) lies before the '=' (12), so the value runs from
      // 13 to the next blank or the end, giving "3" for the name "noshade size", and reading
      // restarts at 8.
      const size_t space_after_a =
          first_space != npos && first_space > a ? first_space : space.Next(a);
      const size_t value_end = std::min(space_after_a, end);
      value = text.substr(a + 1, value_end - a - 1);
      begin = first_space != npos && first_space < end ? first_space + 1 : end;
    }
    if (!name.empty()) list.Set(LowerAscii(name), LowerAscii(value));
  }
  // In `a=1 checked`, the pair ends at the blank at 3, no '=' follows, and `checked` is what is
  // left here.
  const TextView rest = Trim(text.substr(std::min(begin, end), end - std::min(begin, end)));
  if (!rest.empty()) list.Set(LowerAscii(rest), u"true");
  return list;
}

}  // namespace notice
