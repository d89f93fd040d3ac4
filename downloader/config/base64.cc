// Base64 coding of the enciphered settings values.
#include "downloader/config/base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace pelmora {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps each byte to its six-bit value, or to -1 for every byte outside the alphabet; "=" also maps
// to -1, but Base64Decode handles it before any lookup.
constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  for (auto& entry : table) entry = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = int8_t(i);
  return table;
}
constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  // This is the exact output size, four characters per started group of three bytes, so 5 bytes
  // reserve 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    uint32_t group = 0;
    for (size_t k = 0; k < 3; ++k) {
      // A short last group is zero-filled on the right, so its bits sit where a full group's
      // would.
      group = group << 8 | (k < n ? static_cast<uint8_t>(bytes[i + k]) : 0);
    }
    for (size_t k = 0; k < 4; ++k) {
      // With n input bytes only n + 1 characters carry data, so 1 byte gives two characters and
      // "==", and 2 bytes give three and "=".
      out.push_back(k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : '=');
    }
  }
  return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last_group = i + 4 == text.size();
    size_t padding = 0;
    uint32_t group = 0;
    for (size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      if (c == '=') {
        // Only the last one or two places of the last group may be padding.
        if (!last_group || k < 2) return std::nullopt;
        ++padding;
        // A padding place still shifts the group, so the data bits land as in a full group.
        group <<= 6;
        continue;
      }
      // The cast keeps bytes above 0x7F from indexing with a negative value.
      const int8_t value = kDecode[static_cast<uint8_t>(c)];
      // A data character after padding, as in "ab=c", is rejected.
      if (value < 0 || padding > 0) return std::nullopt;
      group = group << 6 | uint32_t(value);
    }
    // Two padding places leave one byte and one leaves two.
    for (size_t k = 0; k < 3 - padding; ++k) out.push_back(char((group >> (16 - 8 * k)) & 0xFF));
  }
  return out;
}

}  // namespace pelmora
