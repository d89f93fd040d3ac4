// Form field values of the purchase pages.
#include "downloader/net/form_fields.h"

namespace pelmora {
namespace {

bool IsQuote(char c) { return c == '"' || c == '\''; }

// The text of the tag around position `at`, or empty when `at` is not inside
// a closed tag.
QByteArrayView TagAround(const QByteArray& page, qsizetype at) {
  const qsizetype open = page.lastIndexOf('<', at);
  const qsizetype close = page.indexOf('>', at);
  if (open < 0 || close < 0) return {};
  return QByteArrayView(page).sliced(open, close - open + 1);
}

}  // namespace

QByteArray ExtractInputValue(const QByteArray& page, const QByteArray& marker,
                             const QByteArray& prefix, const QByteArray& valueKey) {
  if (marker.isEmpty() || valueKey.isEmpty()) return {};
  const qsizetype at = page.indexOf(marker);
  if (at < 0) return {};
  const QByteArrayView tag = TagAround(page, at);
  const qsizetype key = tag.indexOf(valueKey);
  if (key < 0) return {};
  const qsizetype start = key + valueKey.size();
  qsizetype end = -1;
  if (IsQuote(valueKey.back())) {
    end = tag.indexOf(valueKey.back(), start);
  } else {
    for (qsizetype i = start; i < tag.size() && end < 0; ++i)
      if (tag[i] == ' ' || tag[i] == '>') end = i;
  }
  if (end <= start) return {};
  return prefix + tag.sliced(start, end - start).toByteArray();
}

}  // namespace pelmora
