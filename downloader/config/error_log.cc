// Building and writing the error log.
#include "downloader/config/error_log.h"

#include <QLocale>
#include <QSaveFile>

#include "downloader/listing/short_date.h"
#include "downloader/platform/qt_cp932.h"

namespace pelmora {
namespace {

bool IsSecretHeader(const QByteArray& line) {
  // Header names are compared case-insensitively, with blanks around them ignored.
  const QByteArray name = line.left(line.indexOf(':')).trimmed().toLower();
  // A line without a colon, such as the status line, is never treated as secret.
  return line.contains(':') && (name == "set-cookie" || name == "authorization");
}

}  // namespace

QByteArray RedactHeader(const QByteArray& rawHeader) {
  QByteArray out;
  qsizetype start = 0;
  while (start < rawHeader.size()) {
    qsizetype end = rawHeader.indexOf('\n', start);
    // The last line may lack a newline; it then runs to the end of the header.
    end = end < 0 ? rawHeader.size() : end + 1;
    QByteArray line = rawHeader.mid(start, end - start);
    if (IsSecretHeader(line)) {
      // The line ending is kept, so the logged header keeps its own line structure.
      const qsizetype body_end = line.endsWith("\r\n") ? line.size() - 2
                                 : line.endsWith('\n') ? line.size() - 1
                                                       : line.size();
      // For example, "Set-Cookie: a=b\r\n" becomes "Set-Cookie:\r\n".
      line = line.left(line.indexOf(':') + 1) + line.mid(body_end);
    }
    out += line;
    start = end;
  }
  return out;
}

QByteArray ErrorLogText(const QDateTime& now, const QString& place, const QByteArray& rawHeader,
                        const QString& statusCode) {
  const QString stamp =
      FormatShortDate(now.date()) + ' ' + QLocale::system().toString(now.time(), "HH:mm:ss");
  QByteArray text;
  text += ToCp932(stamp) + "\r\n";
  text += "Place=" + ToCp932(place) + "\r\n";
  text += "StatusCode=" + ToCp932(statusCode) + "\r\n";
  text += "Header=" + RedactHeader(rawHeader) + "\r\n";
  text += "--//\r\n";
  return text;
}

bool WriteErrorLogFile(const QString& path, const QByteArray& text) {
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves the previous log as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(text) != text.size()) {
    // A short write discards the temporary file instead of committing a truncated log.
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace pelmora
