#include "viewer/second/rn2_comment_page.h"

#include "viewer/engine/pages/comment/comment_page.h"

namespace ruv::rn2 {

PageDocPtr BuildCommentPage(std::string_view record) {
  constexpr size_t kRn2Sections = 2;  // the comment and the memo for the next race
  return ruv::BuildCommentPage(record, ruv::CommentSections().first(kRn2Sections));
}

}  // namespace ruv::rn2
