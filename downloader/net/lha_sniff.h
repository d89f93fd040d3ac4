// Telling an LHA archive from a page by its first bytes, so that an HTML page
// the gateway answers with status 200 is never saved as a ".lzh".
#pragma once

#include <QByteArray>
#include <QIODevice>

#include "downloader/net/transport/size_limited_sink.h"

namespace pelmora {

// Bytes an LHA member header needs before its method ID can be read.
inline constexpr qsizetype kLhaSniffBytes = 7;

// True when `head` begins with an LHA member header: a method ID such as
// "-lh5-", "-lh0-" or "-lz5-" at offset 2 (levels 0 to 2 all put it there).
bool StartsWithLhaHeader(QByteArrayView head);

// A response sink that passes the body on to `target` while the body is an
// LHA archive. Once its first bytes show a page instead, it refuses further
// writes (the transfer then fails as a local write error).
class ArchiveSink : public QIODevice {
 public:
  // REQUIRES: `target` is open for writing and outlives the sink.
  explicit ArchiveSink(QIODevice& target);
  bool isSequential() const override { return true; }
  // The whole body so far began with an LHA member header.
  bool IsArchive() const { return StartsWithLhaHeader(head_); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override;

 private:
  QIODevice& target_;
  QByteArray head_;
};

// A response sink into memory for an answer that may be a page or an LHA
// archive: once its first bytes show which, that kind's limit holds, and a
// write that would pass it fails (the transfer then ends as too large) and
// adds nothing.
class PageOrArchiveBuffer : public QIODevice, public http::SizeLimitedSink {
 public:
  // REQUIRES: `bytes` outlives the sink.
  PageOrArchiveBuffer(QByteArray* bytes, qint64 maxPageBytes, qint64 maxArchiveBytes);
  bool isSequential() const override { return true; }
  bool OverLimit() const override { return overLimit_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override;

 private:
  QByteArray& bytes_;
  const qint64 maxPageBytes_;
  const qint64 maxArchiveBytes_;
  bool overLimit_ = false;
};

}  // namespace pelmora
