// How much of one answer the downloader takes from the network, and for how
// long, by kind. The answers come from servers on the far side of a
// plain-http path as often as not, so none is taken whole on trust: an answer
// past its size limit is refused (HttpError::kTooLarge), and one past its time
// (HttpError::kTimeout) ends there; nothing of either is saved or used. Each
// limit is far above what the real service needs, so only a broken or hostile
// server, or a line that has all but stopped, ever meets one.
#pragma once

#include <QString>
#include <QtGlobal>

#include "downloader/net/transport/request_limits.h"

namespace pelmora {

// A page of the gateway held in memory: a sign-in answer, the payment-method
// page, the confirmation page. The real ones are HTML of a few kilobytes.
inline constexpr qint64 kMaxPageBytes = qint64(4) << 20;

// A data file: a flat-rate download, or the archive a purchase answers (held
// in memory whole when it comes in place of a page, as a file bought earlier
// does). Data archives are a few megabytes packed, the largest (a year of
// races) some tens; the viewers decode no member over 256 MiB either. Without
// a limit an endless body that starts like an archive would fill the disk.
inline constexpr qint64 kMaxDataFileBytes = qint64(256) << 20;


// The service's settings file: a short notice and a few hundred file names,
// some tens of kilobytes.
inline constexpr qint64 kMaxSettingsFileBytes = qint64(8) << 20;

// The banner file: an interval and at most 20 picture and link addresses,
// well under 8 KiB.
inline constexpr qint64 kMaxBannerFileBytes = qint64(256) << 10;

// The whole of a gateway page (a sign-in answer, its redirect): a few
// kilobytes that a working gateway sends in a second or two; two minutes
// cover the slowest line and a gateway under load.
inline constexpr int kPageDeadlineMs = 120'000;

// The whole of the settings file: some tens of kilobytes, a few seconds even
// on the slowest line.
inline constexpr int kSettingsFileDeadlineMs = 120'000;

// A data file, and every request of a purchase (each may answer an archive):
// how long one takes grows with its size and the line, so it is held to a
// lowest speed instead of a deadline. 32 KiB in each minute is about 550
// bytes a second, a fifteenth of the slowest line a subscriber uses (64
// kbit/s); a server that trickles below it would take days over an archive.
inline constexpr qint64 kArchiveMinBytesPerWindow = qint64(32) << 10;
inline constexpr int kArchiveSpeedWindowMs = 60'000;

// The bounds of a session's requests where they depend on the kind: the
// constants above, which tests shorten.
struct RequestBounds {
  http::TimeBound page{.deadlineMs = kPageDeadlineMs};
  http::TimeBound settingsFile{.deadlineMs = kSettingsFileDeadlineMs};
  http::TimeBound archive{.minBytesPerWindow = kArchiveMinBytesPerWindow,
                          .windowMs = kArchiveSpeedWindowMs};
  qint64 maxDataFileBytes = kMaxDataFileBytes;
};

// Said where a refused answer stops an operation with a message.
inline QString TooLargeAnswerText() {
  return QStringLiteral("サーバーの応答が大きすぎるため、受信を中止しました。");
}

// The error log's place for a data file whose answer was refused as too
// large: the file's name after the reason.
inline QString TooLargeLogPlace(const QString& fileName) {
  return QStringLiteral("応答が大きすぎます: ") + fileName;
}

}  // namespace pelmora
