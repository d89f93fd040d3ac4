// The stored-credential cipher: what the subscriber stores (password, prepaid
// card) and the program's own account values are kept enciphered and Base64
// coded. The key is not a secret in itself: it is derived from a table of 32
// integers that is part of the configuration (ServiceConfig::keyIntegers).
//
// Key derivation, per call: selector 1 takes the first 16 integers, any other
// selector the last 16; they are written as signed decimals and joined without
// separators; the HAVAL-256/5 digest of that text keys AES-256, whose
// encryption of a zero block is the initial vector; the mode is CFB with 8-bit
// feedback, so the cipher text is as long as the plain text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

using KeyIntegers = std::array<int32_t, 32>;

// Selector 1: what the subscriber stores (gPass, gBitCash).
// Selector 2: the program's built-in values (data account, settings URLs).
enum CipherSelector : int { kSubscriberValues = 1, kBuiltInValues = 2 };

class CredentialCipher {
 public:
  explicit CredentialCipher(const KeyIntegers& key_integers) : key_integers_(key_integers) {}

  // Bytes in (CP932 text as stored), Base64 out. An empty text gives "".
  std::string EncryptText(std::string_view plain, int selector) const;

  // Base64 in, bytes out; nullopt when the text is not valid Base64. There is
  // no integrity check: the wrong selector gives other bytes, not an error.
  std::optional<std::string> DecryptText(std::string_view base64, int selector) const;

  // The key text for a selector (exposed for tests).
  std::string KeyString(int selector) const;

 private:
  KeyIntegers key_integers_;
};

// Base64 of the stored values, by Qt's codec: the standard alphabet with "="
// padding. Decoding is strict: the length is a multiple of four, only the
// alphabet appears, and "=" only as the last one or two characters; anything
// else (white space included) gives nullopt. The empty text decodes to no
// bytes. Exposed for tests, as the cipher text is only ever seen in this form.
std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

// AES-256 in CFB mode with 8-bit feedback over OpenSSL; exposed so it can be
// checked against the published CFB8 test vectors.
std::string Aes256Cfb8(const std::array<uint8_t, 32>& key, const std::array<uint8_t, 16>& iv,
                       std::string_view input, bool encrypt);

}  // namespace pelmora
