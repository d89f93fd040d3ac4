// Numbers and items of the settings file.
#include "downloader/listing/listing_values.h"

#include <limits>
#include <string_view>

#include "downloader/listing/divide.h"
#include "downloader/platform/qt_bytes.h"
#include "downloader/platform/qt_cp932.h"

namespace pelmora {
namespace {

// Blanks and control characters (bytes up to 0x20) off both ends.
QByteArray TrimBlanksAndControls(std::string_view text) {
  // The unsigned cast keeps bytes from 0x80 up, such as CP932 lead bytes, from reading as negative
  // and being trimmed.
  const auto is_trimmed = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  while (!text.empty() && is_trimmed(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_trimmed(text.back())) text.remove_suffix(1);
  return QByteArray(text.data(), qsizetype(text.size()));
}

}  // namespace

int32_t ParseDecimal(QByteArrayView text, const QString& what) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const qsizetype first_digit = i;
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Stops once past 2147483648, so the int64 cannot overflow; that one value is kept so
    // "-2147483648" negates to the int32 minimum and passes.
    if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1) break;
  }
  if (negative) value = -value;
  // i > first_digit refuses "", "+" and "  -"; a break on overflow leaves i short of the end and
  // fails here too.
  const bool valid = i == text.size() && i > first_digit &&
                     value >= std::numeric_limits<int32_t>::min() &&
                     value <= std::numeric_limits<int32_t>::max();
  if (!valid) {
    throw SettingsFileError(
        QStringLiteral("%1 の値 '%2' は整数ではありません。").arg(what, FromCp932(text)));
  }
  return int32_t(value);
}

QByteArray CommaItem(QByteArrayView text, int n) {
  const TDivide items(View(text), ',');
  // A negative n, or one past the last item, gives an empty item.
  if (n < 0 || n >= items.Count()) return {};
  return TrimBlanksAndControls(items.Items()[size_t(n)]);
}

int CommaCount(QByteArrayView text) { return TDivide(View(text), ',').Count(); }

}  // namespace pelmora
