// Plain file names.
#include "downloader/listing/plain_file_name.h"

#include <QRegularExpression>
#include <QUrl>

namespace pelmora {
namespace {

bool IsBidiControl(char16_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

bool IsForbiddenCharacter(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x20 || u == 0x7F) return true;
  if (IsBidiControl(u)) return true;
  return QStringView(u"/\\:<>\"|?*").contains(c);
}

// Device names Windows opens instead of a file, with any extension. The
// port numbers include 0 and the superscripts ¹ ² ³, which Windows also takes
// for the digits; CONIN$ and CONOUT$ are the console's input and output.
bool IsReservedDeviceName(const QString& text) {
  static const QRegularExpression kDevice(
      QStringLiteral("^(CON|PRN|AUX|NUL|CONIN\\$|CONOUT\\$|(COM|LPT)[0-9\u00B9\u00B2\u00B3])"
                     "(\\..*)?$"),
      QRegularExpression::CaseInsensitiveOption);
  // Windows ignores trailing blanks before the extension as well: "CON .lzh".
  QString base = text.section(QLatin1Char('.'), 0, 0);
  while (base.endsWith(QLatin1Char(' '))) base.chop(1);
  const QString rest = text.contains(QLatin1Char('.'))
                           ? QLatin1Char('.') + text.section(QLatin1Char('.'), 1)
                           : QString();
  return kDevice.match(base + rest).hasMatch();
}

bool IsPlain(const QString& text) {
  if (text.isEmpty() || text.size() > kMaxFileNameLength) return false;
  if (text == QLatin1String(".") || text == QLatin1String("..")) return false;
  for (const QChar c : text) {
    if (IsForbiddenCharacter(c)) return false;
  }
  // Windows drops a trailing dot or blank, so the file would get another name.
  if (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char(' '))) return false;
  return !IsReservedDeviceName(text);
}

}  // namespace

bool IsPlainFileName(const QString& name) {
  return IsPlain(name) && IsPlain(QUrl::fromPercentEncoding(name.toUtf8()));
}

}  // namespace pelmora
