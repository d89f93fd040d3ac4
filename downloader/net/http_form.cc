// Form bodies for HttpClient::Post.
#include "downloader/net/http_form.h"

namespace http {
namespace {

// Appends `text` with the form's own syntax characters percent-encoded.
void AppendEscaped(QByteArray& out, QByteArrayView text) {
  for (char c : text) {
    switch (c) {
      case '&':
        out += "%26";
        break;
      case '=':
        out += "%3D";
        break;
      case '+':
        out += "%2B";
        break;
      case '%':
        out += "%25";
        break;
      default:
        out += c;
    }
  }
}

}  // namespace

QByteArray EncodeForm(const QList<QByteArray>& lines) {
  QByteArray body;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) body += '&';
    const QByteArrayView line = lines[i];
    const qsizetype eq = line.indexOf('=');  // a name ends at its first "="
    if (eq < 0) {
      AppendEscaped(body, line);
      continue;
    }
    AppendEscaped(body, line.first(eq));
    body += '=';
    AppendEscaped(body, line.sliced(eq + 1));
  }
  return body;
}

}  // namespace http
