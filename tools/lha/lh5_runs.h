// -lh5- compression in its simplest valid form, for archives that must carry
// the method the service's archives have. Each run of equal bytes becomes one
// block whose code tables hold that byte alone, so the byte costs no bits and
// a block costs 52; fine for fixtures and stand-in archives, not for size.
#pragma once

#include <string>
#include <string_view>

#include "tools/lha/lha_writer.h"

namespace lha {

// The -lh5- stream that decodes to `data`.
std::string PackLh5Runs(std::string_view data);

// A sound member holding `data`, stored as -lh5- runs.
Member Lh5RunsMember(std::string name, std::string data, int header_level = 2);

}  // namespace lha
