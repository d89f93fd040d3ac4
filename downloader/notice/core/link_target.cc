// The link allowlist.
#include "downloader/notice/core/link_target.h"

#include <algorithm>

namespace notice {

bool IsOpenableAddress(TextView address) {
  // No blanks or control characters: they would let one address pass for another.
  if (std::any_of(address.begin(), address.end(),
                  [](char16_t c) { return c <= u' ' || c == 0x7F; })) {
    return false;
  }
  const size_t colon = address.find(u':');
  if (colon == TextView::npos) return false;
  const Text scheme = LowerAscii(address.substr(0, colon));
  const TextView rest = address.substr(colon + 1);
  if (scheme == u"mailto") return !rest.empty();
  if (scheme != u"http" && scheme != u"https") return false;
  if (rest.substr(0, 2) != u"//") return false;
  // The authority ends at the first "/", "?" or "#" after the slashes; when none follows, npos
  // minus 2 still exceeds the length and the authority runs to the end.
  const TextView authority = rest.substr(2, rest.find_first_of(u"/?#", 2) - 2);
  const size_t at = authority.rfind(u'@');
  const TextView host = at == TextView::npos ? authority : authority.substr(at + 1);
  return !host.empty() && host.front() != u':';
}

std::optional<Text> LinkTarget(TextView href) {
  constexpr TextView kMailtoSlashes = u"mailto://";
  Text target = FindIgnoreAsciiCase(href, kMailtoSlashes) != TextView::npos
                    ? u"mailto:" + Text(href.substr(std::min(href.size(), kMailtoSlashes.size())))
                    : Text(href);
  if (!IsOpenableAddress(target)) return std::nullopt;
  return target;
}

}  // namespace notice
