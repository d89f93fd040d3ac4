// The header of one answer, taken a line at a time as libcurl hands the lines
// over: the status line, the fields, and the empty line that ends them.
// Interim answers (1xx) are skipped. The lines after a final header are the
// answer's trailer (after a chunked body's last chunk): they are counted and
// nothing else, whatever they look like, so a trailer never starts a new
// answer. Only where libcurl asks again itself (a challenge it answers with
// the account) does another header follow; the caller says so.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QtGlobal>

namespace http {

// The header of one answer: its status line and fields, with the interim
// answers before it and every line break, as received. A real one is a few
// hundred bytes, a few kilobytes with many cookies. libcurl takes a line of
// up to 100 KiB, and Debian's stops a header at 300 KiB; this limit plus one
// such line stays below that, so that ours is what ends a flood, whichever
// libcurl the program runs on.
inline constexpr qint64 kMaxHeaderBytes = qint64(128) << 10;

// The lines after a chunked body's last chunk (its trailer): a checksum or
// two, tens of bytes. libcurl keeps every line in a store of its own, so the
// transfer must end past this, not just skip the lines.
inline constexpr qint64 kMaxTrailerBytes = qint64(64) << 10;

class ResponseHead {
 public:
  // Takes one line as received, line break included. Until the header is
  // complete a status line starts it anew. True once the line ended a final
  // header.
  bool Take(QByteArrayView line);
  bool Complete() const { return complete_; }
  // libcurl is reading the body of this (complete) answer and asking again:
  // the next status line starts a new header; the lines before it are this
  // answer's trailer.
  void ExpectAnother() { anotherDue_ = complete_; }

  // The bytes of the header's lines so far, interim answers included, and of
  // the trailer's; a new answer starts both again.
  qint64 headerBytes() const { return headerBytes_; }
  qint64 trailerBytes() const { return trailerBytes_; }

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
  bool anotherDue_ = false;
  qint64 headerBytes_ = 0;
  qint64 trailerBytes_ = 0;
};

}  // namespace http
