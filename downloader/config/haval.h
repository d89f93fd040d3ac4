// HAVAL-256/5: the HAVAL hash with five passes and a 256-bit fingerprint
// (Zheng, Pieprzyk and Seberry, AUSCRYPT '92). The stored-credential cipher
// derives its AES key from it; neither OpenSSL nor Debian's libmhash offers the
// five-pass variant, so it lives here.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace pelmora {

using HavalDigest = std::array<uint8_t, 32>;

// The fingerprint of `data`, in the byte order of the published test vectors
// (each 32-bit word little-endian).
HavalDigest Haval256Pass5(std::string_view data);

}  // namespace pelmora
