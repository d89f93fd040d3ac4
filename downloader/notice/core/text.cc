// UTF-16 helpers of the notice parser: ASCII-only case folding, trimming and
// searching.
#include "downloader/notice/core/text.h"

#include <algorithm>

#include "common/cp932.h"

namespace notice {

Text LowerAscii(TextView text) {
  Text out(text);
  for (char16_t& c : out) c = AsciiLower(c);
  return out;
}

Text UpperAscii(TextView text) {
  Text out(text);
  for (char16_t& c : out) c = AsciiUpper(c);
  return out;
}

TextView Trim(TextView text) {
  // Every character up to U+0020 counts as a blank, so tabs, CR and LF are stripped too.
  size_t first = 0;
  size_t last = text.size();
  while (first < last && text[first] <= u' ') ++first;
  while (last > first && text[last - 1] <= u' ') --last;
  return text.substr(first, last - first);
}

bool EqualsIgnoreAsciiCase(TextView a, TextView b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char16_t x, char16_t y) { return AsciiLower(x) == AsciiLower(y); });
}

size_t FindIgnoreAsciiCase(TextView haystack, TextView needle, size_t from) {
  // An empty needle is found at `from` itself, or nowhere when `from` is past the end.
  if (needle.empty()) return from <= haystack.size() ? from : TextView::npos;
  // The bound is written as i + needle.size() so it cannot underflow when the needle is longer
  // than the haystack.
  for (size_t i = from; i + needle.size() <= haystack.size(); ++i) {
    if (EqualsIgnoreAsciiCase(haystack.substr(i, needle.size()), needle)) return i;
  }
  return TextView::npos;
}

Text ReplaceAllIgnoreAsciiCase(TextView text, TextView from, TextView to) {
  if (from.empty()) return Text(text);
  Text out;
  size_t pos = 0;
  // Searching resumes after the replaced text, so the replacement is never scanned: "a" to "aa" in
  // "aA" gives "aaaa".
  for (size_t hit; (hit = FindIgnoreAsciiCase(text, from, pos)) != TextView::npos;) {
    out.append(text.substr(pos, hit - pos)).append(to);
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

Text ReplaceChar(TextView text, char16_t from, char16_t to) {
  Text out(text);
  std::replace(out.begin(), out.end(), from, to);
  return out;
}

Text WithoutLineBreaks(TextView text) {
  Text out;
  out.reserve(text.size());
  for (char16_t c : text) {
    if (c != u'\r' && c != u'\n') out += c;
  }
  return out;
}

std::string ToUtf8(TextView text) { return cp932::ToUtf8(cp932::FromUtf16(text)); }

size_t ForwardFinder::Next(size_t from) {
  // A cached npos stays final because later calls never search earlier, and a cached hit at or
  // after `from` is still the first one; for "a<b<c" and "<", Next(0) and Next(1) give 1, and
  // Next(2) searches again and gives 3.
  if (known_ && (found_ == TextView::npos || found_ >= from)) return found_;
  found_ = from <= text_.size() ? text_.find(needle_, from) : TextView::npos;
  known_ = true;
  return found_;
}

}  // namespace notice
