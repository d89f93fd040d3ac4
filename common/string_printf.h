// printf-style formatting into a std::string, for the fixed-width page texts
// that are specified as printf formats ("%3d", "%-10.10s", ...). Byte counts
// are CP932 bytes; use the engine's fixed-width helpers where a double-byte
// character must not be cut.
#pragma once

#include <string>

#if defined(__GNUC__)
#define RUV_PRINTF_FORMAT(fmt_index, first_arg) \
  __attribute__((format(printf, fmt_index, first_arg)))
#else
#define RUV_PRINTF_FORMAT(fmt_index, first_arg)
#endif

std::string StringPrintf(const char* format, ...) RUV_PRINTF_FORMAT(1, 2);
