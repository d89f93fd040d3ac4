// How much of one answer the downloader takes from the network, by kind. The
// answers come from servers on the far side of a plain-http path as often as
// not, so none is taken whole on trust: an answer past its limit is refused
// (HttpError::kTooLarge), and nothing of it is saved or used. Each limit is
// far above any answer the real service gives, so only a broken or hostile
// server ever meets one.
#pragma once

#include <QString>
#include <QtGlobal>

namespace pelmora {

// A page of the gateway held in memory: a sign-in answer, the payment-method
// page, the confirmation page. The real ones are HTML of a few kilobytes.
inline constexpr qint64 kMaxPageBytes = qint64(4) << 20;

// A data archive held in memory whole: the purchase's GET of a file bought
// earlier answers the archive itself instead of a page. Data archives are a
// few megabytes packed; the viewers decode no member over 256 MiB either.
inline constexpr qint64 kMaxBoughtArchiveBytes = qint64(256) << 20;

// The service's settings file: a short notice and a few hundred file names,
// some tens of kilobytes.
inline constexpr qint64 kMaxSettingsFileBytes = qint64(8) << 20;

// The banner file: an interval and at most 20 picture and link addresses,
// well under 8 KiB.
inline constexpr qint64 kMaxBannerFileBytes = qint64(256) << 10;

// Said where a refused answer stops an operation with a message.
inline QString TooLargeAnswerText() {
  return QStringLiteral("サーバーの応答が大きすぎるため、受信を中止しました。");
}

}  // namespace pelmora
