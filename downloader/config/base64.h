// Base64 with the standard alphabet and "=" padding, as the stored settings
// hold enciphered values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

std::string Base64Encode(std::string_view bytes);

// Strict decoding: the length is a multiple of four, only the alphabet
// appears, and "=" only as the last one or two characters. Anything else
// (white space included) gives nullopt. The empty text decodes to no bytes.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace pelmora
