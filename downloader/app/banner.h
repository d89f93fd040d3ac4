// The advertisement banner's list: "pelmo_ad.ini", fetched from the service's
// web server at every start, names up to 20 pictures with a link each and the
// seconds between two pictures, all in its section "AD".
#pragma once

#include <QString>
#include <QStringList>

#include "downloader/listing/ini_file.h"

namespace pelmora {

inline constexpr char kBannerFileName[] = "pelmo_ad.ini";
inline constexpr char kBannerPath[] = "/redevazudu/pelmo/pelmo_ad.ini";
inline constexpr int kMaxBannerPictures = 20;
// The whole fetch of the banner file, from request to last byte. The file is
// a few kilobytes that a working server sends in well under a second; a
// minute covers the slowest line, and nothing waits for it meanwhile.
inline constexpr int kBannerDeadlineMs = 60'000;

struct BannerList {
  int intervalMs = 0;  // 0: the pictures never change
  // Always the same length: picture n is opened by link n.
  QStringList pictures;
  QStringList links;
};

// Seconds as the file writes them: decimal, or hexadecimal after "0x".
// Anything else, a negative number or one too large for the timer gives 0.
int BannerIntervalSeconds(const QByteArray& text);

// Numbers 1 to 20 that have both an IMAGE and a LINK key, in order; a number
// with only one of them is left out and the lists close up.
BannerList ReadBannerList(const IniFile& file);

}  // namespace pelmora
