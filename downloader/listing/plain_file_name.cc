// Plain file names.
#include "downloader/listing/plain_file_name.h"

#include <QUrl>

namespace pelmora {
namespace {

bool IsPlain(const QString& text) {
  if (text.isEmpty() || text.size() > kMaxFileNameLength) return false;
  if (text == QLatin1String(".") || text == QLatin1String("..")) return false;
  for (const QChar c : text) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QLatin1Char('/') ||
        c == QLatin1Char('\\') || c == QLatin1Char(':'))
      return false;
  }
  return true;
}

}  // namespace

bool IsPlainFileName(const QString& name) {
  return IsPlain(name) && IsPlain(QUrl::fromPercentEncoding(name.toUtf8()));
}

}  // namespace pelmora
