// Qt byte arrays as the std-based readers (the splitter, ASCII case, the CP932
// codec) take them.
#pragma once

#include <QByteArrayView>
#include <cstddef>
#include <string_view>

namespace pelmora {

// The same bytes, not copied: the view lives as long as `bytes` does.
inline std::string_view View(QByteArrayView bytes) { return {bytes.data(), size_t(bytes.size())}; }

}  // namespace pelmora
