// LHA archives told from pages.
#include "downloader/net/lha_sniff.h"

namespace pelmora {

bool StartsWithLhaHeader(QByteArrayView head) {
  // Fewer than 7 bytes decide nothing. The method digit at offset 5 is not checked: "xx-lh5-" and
  // "xx-lz4-" both pass.
  if (head.size() < kLhaSniffBytes) return false;
  const bool lh_or_lz = head[4] == 'h' || head[4] == 'z';
  return head[2] == '-' && head[3] == 'l' && lh_or_lz && head[6] == '-';
}

ArchiveSink::ArchiveSink(QIODevice& target) : target_(target) { open(QIODevice::WriteOnly); }

qint64 ArchiveSink::writeData(const char* data, qint64 size) {
  // Collects the first 7 bytes across writes: a write of 3 bytes then one of 10 stores 3, then 4
  // more.
  if (head_.size() < kLhaSniffBytes) head_.append(data, qMin(size, kLhaSniffBytes - head_.size()));
  // Checked before forwarding, so no byte of a page reaches the target; a body shorter than 7
  // bytes is passed on, and only IsArchive() shows it.
  if (head_.size() == kLhaSniffBytes && !IsArchive()) {
    setErrorString(QStringLiteral("the answer is not an LHA archive"));
    return -1;
  }
  const qint64 written = target_.write(data, size);
  if (written != size) setErrorString(target_.errorString());
  return written;
}

PageOrArchiveBuffer::PageOrArchiveBuffer(QByteArray* bytes, qint64 maxPageBytes,
                                         qint64 maxArchiveBytes)
    : bytes_(*bytes), maxPageBytes_(maxPageBytes), maxArchiveBytes_(maxArchiveBytes) {
  bytes_.clear();
  open(QIODevice::WriteOnly);
}

qint64 PageOrArchiveBuffer::writeData(const char* data, qint64 size) {
  // Rebuilds the head from the bytes kept so far plus this write.
  QByteArray head = bytes_.first(qMin(bytes_.size(), kLhaSniffBytes));
  head.append(data, qMin(size, kLhaSniffBytes - head.size()));
  // Until the head is whole it may still become either.
  const bool known = head.size() == kLhaSniffBytes;
  // Until the head is known, the larger limit holds, since either kind is still possible.
  const qint64 limit = !known                        ? qMax(maxPageBytes_, maxArchiveBytes_)
                       : StartsWithLhaHeader(head) ? maxArchiveBytes_
                                                   : maxPageBytes_;
  // Written as a subtraction so the sum cannot overflow; the whole write is refused and nothing is
  // appended.
  if (size > limit - bytes_.size()) {
    setErrorString(QStringLiteral("the answer is longer than %1 bytes").arg(limit));
    overLimit_ = true;
    return -1;
  }
  bytes_.append(data, size);
  return size;
}

}  // namespace pelmora
