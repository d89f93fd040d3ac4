// Vistrok's comment page: Vistrel's page (comment_page.h) of the RN2 comment
// record (ruv_com1.rn2, 2050 bytes), which carries the comment and the memo
// for the next race where the RN3 record has them, and no talk text.
#pragma once

#include <cstddef>
#include <string_view>

#include "viewer/engine/page/page_doc.h"

namespace ruv::rn2 {

inline constexpr size_t kCommentRecordSize = 2050;

// A new page owned by the caller; nullptr for an empty record.
PageDocPtr BuildCommentPage(std::string_view record);

}  // namespace ruv::rn2
