// Reading the banner file.
#include "downloader/app/banner.h"

#include <cctype>
#include <limits>

#include "downloader/platform/qt_cp932.h"

namespace pelmora {
namespace {

constexpr char kSection[] = "AD";
// The interval is later multiplied by 1000 into milliseconds, so seconds above this bound would
// overflow an int.
constexpr int kMaxSeconds = std::numeric_limits<int>::max() / 1000;

}  // namespace

int BannerIntervalSeconds(const QByteArray& text) {
  bool ok = false;
  qlonglong seconds = 0;
  // Only the prefix selects hexadecimal: "0x1E" gives 30 and "30" gives 30. An empty text or a
  // bare "0x" gives 0 because toLongLong fails. "-5" or " 30" give 0 at the digit check.
  if (text.startsWith("0x") || text.startsWith("0X")) {
    const QByteArray digits = text.mid(2);
    // toLongLong would take a sign or blanks; only hex digits count.
    for (const char c : digits) {
      if (!std::isxdigit(static_cast<unsigned char>(c))) return 0;
    }
    seconds = digits.toLongLong(&ok, 16);
  } else {
    for (const char c : text) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    }
    seconds = text.toLongLong(&ok, 10);
  }
  if (!ok || seconds <= 0 || seconds > kMaxSeconds) return 0;
  return int(seconds);
}

BannerList ReadBannerList(const IniFile& file) {
  BannerList list;
  list.intervalMs = BannerIntervalSeconds(file.ReadString(kSection, "INTERVAL")) * 1000;
  for (int n = 1; n <= kMaxBannerPictures; ++n) {
    const QByteArray number = QByteArray::number(n);
    const std::optional<QByteArray> picture = file.Value(kSection, "IMAGE" + number);
    const std::optional<QByteArray> link = file.Value(kSection, "LINK" + number);
    // Each number is read on its own, so a gap such as IMAGE3 without LINK3 does not stop the
    // search for 4 to 20.
    if (!picture || !link) continue;
    // The values are CP932 bytes and are decoded only here.
    list.pictures.append(FromCp932(*picture));
    list.links.append(FromCp932(*link));
  }
  return list;
}

}  // namespace pelmora
