// Bounded readers of fixed-width record fields.
#include "viewer/engine/records/record_field.h"

#include <climits>
#include <cstdint>

namespace ruv {
namespace {

constexpr char kBlank = ' ';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the digits at the front of `digits`, saturating at `limit`.
int64_t ReadDigits(std::string_view digits, int64_t limit) {
  int64_t value = 0;
  for (char c : digits) {
    if (!IsDigit(c)) break;
    // This tests for overflow before multiplying: value * 10 + digit exceeds the limit exactly
    // when value > (limit - digit) / 10. For INT_MAX, 214748364 followed by '8' saturates, while
    // followed by '7' it gives 2147483647.
    if (value > (limit - (c - '0')) / 10) return limit;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The cast keeps every value, as the read saturates at INT_MAX.
int ReadDigits(std::string_view digits) { return static_cast<int>(ReadDigits(digits, INT_MAX)); }

}  // namespace

std::string_view TrimLeft(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlank);
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view FieldView(std::string_view record, size_t offset, size_t length) {
  // An offset at or past the end gives an empty view here, since substr would throw for an offset
  // beyond the size.
  if (offset >= record.size()) return {};
  std::string_view field = record.substr(offset, length);
  // With no NUL, find gives npos and substr(0, npos) keeps the whole field.
  return field.substr(0, field.find('\0'));
}

char FieldByte(std::string_view record, size_t offset) {
  const std::string_view field = FieldView(record, offset, 1);
  return field.empty() ? kBlank : field.front();
}

bool IsBlankField(std::string_view record, size_t offset, size_t length) {
  return FieldView(record, offset, length).find_first_not_of(kBlank) == std::string_view::npos;
}

std::string CopyField(std::string_view record, size_t offset, size_t length) {
  std::string field(FieldView(record, offset, length));
  // Pads with blanks both the part past the record's end and the part cut off at a NUL.
  field.resize(length, kBlank);
  return field;
}

std::string_view TrimRight(std::string_view text) {
  const size_t last = text.find_last_not_of(kBlank);
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

int FieldToInt(std::string_view field) { return ReadDigits(TrimLeft(field)); }

int FieldToInt(std::string_view record, size_t offset, size_t length) {
  return FieldToInt(FieldView(record, offset, length));
}

int64_t FieldToInt64(std::string_view record, size_t offset, size_t length) {
  return ReadDigits(TrimLeft(FieldView(record, offset, length)), INT64_MAX);
}

int FieldToSignedInt(std::string_view field) {
  const std::string_view text = TrimLeft(field);
  // A lone "-" reads as 0. A saturated read such as "-99999999999" gives -INT_MAX.
  if (!text.empty() && text.front() == '-') return -ReadDigits(text.substr(1));
  return ReadDigits(text);
}

int FieldToSignedInt(std::string_view record, size_t offset, size_t length) {
  return FieldToSignedInt(FieldView(record, offset, length));
}

std::string ToFullWidthDigit(std::string_view number_text) {
  const int value = FieldToSignedInt(number_text);
  // A negative or two-digit value returns the text unchanged, blanks included.
  if (value < 0 || value > 9) return std::string(number_text);
  // "０".."９" are 0x824F..0x8258 in CP932.
  return {'\x82', static_cast<char>(0x4F + value)};
}

std::string FormatTenths(int64_t tenths) {
  // Unsigned, so that the magnitude of the lowest value has a form too.
  const uint64_t magnitude =
      tenths < 0 ? 0 - static_cast<uint64_t>(tenths) : static_cast<uint64_t>(tenths);
  // For -15 the magnitude is 15, giving "-", "1", "." and "5".
  return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + '.' +
         std::to_string(magnitude % 10);
}

}  // namespace ruv
