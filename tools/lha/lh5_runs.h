// -lh5- compression in its simplest valid form, for archives that must carry
// the method the service's archives have. Each run of equal bytes becomes one
// block whose code tables hold that byte alone, so the byte costs no bits and
// a block costs 52; fine for fixtures and stand-in archives, not for size.
#pragma once

#include <string>
#include <string_view>

namespace lha {

// The -lh5- stream that decodes to `data`.
std::string PackLh5Runs(std::string_view data);

}  // namespace lha
