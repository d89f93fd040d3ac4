// Reading the fixed-width fields of data records. A record is a run of bytes
// (a std::string_view bounded by the end of its record or of its block); a
// field is `length` bytes at `offset`, without terminator. Numbers are ASCII
// digits, texts are CP932 padded with ASCII blanks. Every reader here is
// bounded: the part of a field that lies past the end of the record reads as
// blanks, so a short or truncated record shows blanks and zeros, never bytes
// from beyond it. A NUL byte ends a field's text, as it always did for the
// C strings these records were made for, so a zero-filled tail reads as blank.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ruv {

// The bytes of the field [offset, offset + length) that lie inside `record`
// and before the field's first NUL byte: the whole field, a head of it, or
// nothing. The view points into `record` and lives as long as its bytes do.
std::string_view FieldView(std::string_view record, size_t offset, size_t length);

// The byte at `offset`; an ASCII blank past the record's end or for a NUL.
char FieldByte(std::string_view record, size_t offset);

// True when every byte of the field reads as an ASCII blank (see FieldView):
// the test the pages use for "no value".
bool IsBlankField(std::string_view record, size_t offset, size_t length);

// Exactly `length` bytes: the field's bytes, with blanks for those past the
// record's end or after a NUL.
std::string CopyField(std::string_view record, size_t offset, size_t length);

// `text` without its trailing ASCII blanks (0x20 only: a full-width blank is
// text). The view points into `text`.
std::string_view TrimRight(std::string_view text);
// `text` without its leading ASCII blanks, as TrimRight.
std::string_view TrimLeft(std::string_view text);

// A digit field read as a decimal integer: leading blanks are skipped and
// reading stops at the first non-digit, so a blank field, a sign or a letter
// first all read as 0. Values beyond the int range saturate at INT_MAX.
int FieldToInt(std::string_view field);
int FieldToInt(std::string_view record, size_t offset, size_t length);

// As FieldToInt, for the wide money fields: values up to INT64_MAX are kept
// (a 10-digit prize in yen can pass INT_MAX).
int64_t FieldToInt64(std::string_view record, size_t offset, size_t length);

// As FieldToInt, but one '-' after the leading blanks negates the value.
// Class codes are the only signed fields ("  -13" is the local class 13);
// read them with this, every other number with FieldToInt.
int FieldToSignedInt(std::string_view field);
int FieldToSignedInt(std::string_view record, size_t offset, size_t length);

// The full-width digit "０".."９" (CP932, 2 bytes) when `number_text` read as a
// signed decimal integer is 0..9 ("05", " 5" and "5" all give "５", a blank
// text gives "０"); otherwise a copy of `number_text` (so "11" stays "11").
std::string ToFullWidthDigit(std::string_view number_text);

// A value in tenths with one decimal, "%.1f" of value / 10 written by hand so
// that no locale can turn the point into a comma: 1234 gives "123.4", 5
// "0.5", -15 "-1.5".
std::string FormatTenths(int64_t tenths);

}  // namespace ruv
