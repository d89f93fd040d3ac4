// The header of one answer, taken a line at a time as libcurl hands the lines
// over: the status line, the fields, and the blank line that ends them.
// Interim answers (1xx) are skipped; lines after the end (the trailer of a
// chunked body) are not part of the header.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>

namespace http {

class ResponseHead {
 public:
  // Takes one line as received, line break included. A status line starts a
  // new header. True once the line ended a final header.
  bool Take(QByteArrayView line);
  bool Complete() const { return complete_; }

  int status() const { return status_; }
  const QByteArray& reason() const { return reason_; }
  // The status line and fields as received, ending with the blank line.
  const QByteArray& raw() const { return raw_; }
  // The value of the first field called `name` (any case); empty when none.
  QByteArray Field(QByteArrayView name) const;
  QList<QByteArray> Fields(QByteArrayView name) const;
  // The Content-Length, or -1 when there is none or it is no number.
  qint64 ContentLength() const;
  // Whether a field `name` (WWW-Authenticate) offers Basic or Digest
  // authentication, the schemes the client answers.
  bool OffersBasicOrDigest(QByteArrayView name) const;

 private:
  void StartOver();

  int status_ = 0;
  QByteArray reason_;
  QByteArray raw_;
  QList<QPair<QByteArray, QByteArray>> fields_;
  bool complete_ = false;
};

}  // namespace http
