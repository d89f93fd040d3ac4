// The link allowlist.
#include "downloader/notice/core/link_target.h"

#include <algorithm>

namespace notice {

std::optional<Text> LinkTarget(TextView href) {
  constexpr TextView kMailtoSlashes = u"mailto://";
  Text target = FindIgnoreAsciiCase(href, kMailtoSlashes) != TextView::npos
                    ? u"mailto:" + Text(href.substr(std::min(href.size(), kMailtoSlashes.size())))
                    : Text(href);
  // No blanks or control characters: they would let one address pass for another.
  if (std::any_of(target.begin(), target.end(),
                  [](char16_t c) { return c <= u' ' || c == 0x7F; })) {
    return std::nullopt;
  }
  const size_t colon = target.find(u':');
  if (colon == Text::npos) return std::nullopt;
  const Text scheme = LowerAscii(TextView(target).substr(0, colon));
  const TextView rest = TextView(target).substr(colon + 1);
  if (scheme == u"mailto") {
    if (rest.empty()) return std::nullopt;
    return target;
  }
  if (scheme != u"http" && scheme != u"https") return std::nullopt;
  if (rest.substr(0, 2) != u"//") return std::nullopt;
  const TextView authority = rest.substr(2, rest.find_first_of(u"/?#", 2) - 2);
  const size_t at = authority.rfind(u'@');
  const TextView host = at == TextView::npos ? authority : authority.substr(at + 1);
  if (host.empty() || host.front() == u':') return std::nullopt;
  return target;
}

}  // namespace notice
