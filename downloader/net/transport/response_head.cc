// Reading an answer's status line and fields.
#include "downloader/net/transport/response_head.h"

namespace http {
namespace {

bool IsStatusLine(QByteArrayView line) { return line.startsWith("HTTP/"); }

// As libcurl reads a header: it ends at a line that starts with its line
// break; a line of blanks continues the field before it.
bool EndsHeader(QByteArrayView line) { return line.startsWith('\r') || line.startsWith('\n'); }

}  // namespace

bool ResponseHead::Take(QByteArrayView line) {
  if (complete_) {
    if (!anotherDue_ || !IsStatusLine(line)) {
      trailerBytes_ += line.size();
      return false;
    }
    anotherDue_ = false;
    headerBytes_ = trailerBytes_ = 0;
  }
  headerBytes_ += line.size();
  if (IsStatusLine(line)) {
    StartOver();
    raw_ = line.toByteArray();
    const QList<QByteArray> parts = line.trimmed().toByteArray().split(' ');
    status_ = parts.size() > 1 ? parts[1].toInt() : 0;
    const qsizetype reasonAt = line.indexOf(' ', line.indexOf(' ') + 1);
    reason_ = reasonAt < 0 ? QByteArray() : line.sliced(reasonAt + 1).trimmed().toByteArray();
    return false;
  }
  if (raw_.isEmpty()) return false;  // no status line yet
  raw_ += line;
  if (EndsHeader(line)) {
    if (status_ >= 100 && status_ < 200) {
      StartOver();  // an interim answer: the real one follows
      return false;
    }
    complete_ = true;
    return true;
  }
  const QByteArrayView content = line.trimmed();
  const qsizetype colon = content.indexOf(':');
  if (colon > 0) {
    fields_.append({content.first(colon).trimmed().toByteArray(),
                    content.sliced(colon + 1).trimmed().toByteArray()});
  }
  return false;
}

void ResponseHead::StartOver() {
  status_ = 0;
  reason_.clear();
  raw_.clear();
  fields_.clear();
  complete_ = false;
}

QByteArray ResponseHead::Field(QByteArrayView name) const {
  for (const auto& [key, value] : fields_)
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  return {};
}

QList<QByteArray> ResponseHead::Fields(QByteArrayView name) const {
  QList<QByteArray> values;
  for (const auto& [key, value] : fields_)
    if (key.compare(name, Qt::CaseInsensitive) == 0) values.append(value);
  return values;
}

qint64 ResponseHead::ContentLength() const {
  const QByteArray text = Field("Content-Length");
  bool ok = false;
  const qint64 length = text.toLongLong(&ok);
  return ok && length >= 0 ? length : -1;
}

bool ResponseHead::OffersBasicOrDigest(QByteArrayView name) const {
  // One field may hold several challenges, and a challenge its parameters,
  // all separated by commas: a scheme is the first word of a piece.
  for (const QByteArray& field : Fields(name)) {
    for (const QByteArray& piece : field.split(',')) {
      const QByteArray word = piece.trimmed().split(' ').first().toLower();
      if (word == "basic" || word == "digest") return true;
    }
  }
  return false;
}

}  // namespace http
