// Fitting CP932 text into columns counted in bytes. The pages size their
// columns in bytes ("%-8.8s" in a C format), but a plain byte cut can split a
// double-byte character, and the orphaned lead byte then swallows the first
// byte of whatever follows. These helpers cut only between characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ruv {

// The longest head of `text` that takes at most `max_bytes` bytes and ends on
// a character boundary: like "%.Ns", one byte shorter where the cut would fall
// inside a double-byte character. The view points into `text`.
std::string_view TruncateToBytes(std::string_view text, size_t max_bytes);

// Exactly `width` bytes: TruncateToBytes(text, width) followed by ASCII blanks,
// like "%-N.Ns" without splitting a character.
std::string PadToBytes(std::string_view text, size_t width);

}  // namespace ruv
