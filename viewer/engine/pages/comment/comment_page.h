// The comment page (コメント) of one horse in one race: a heading table with
// the horse, the race and how the horse finished, then up to three sections
// of the service's free text (the comment, a memo for the next race and the
// connections' talk), each broken into lines of about 100 bytes by the
// kinsoku rules. A section whose text is blank is left out.
//
// The builder takes one ruv_com1 record (3010 bytes); a record shorter than
// that reads as blank past its end. Building shows no cursor: a window that
// wants the wait cursor puts it up around the call.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "viewer/engine/page/page_doc.h"

namespace ruv {

// One free-text section: its title (CP932) and the text field it shows.
struct CommentSection {
  std::string_view title;
  size_t offset;
  size_t width;
};

// The sections of an RN3 comment record, in page order.
std::span<const CommentSection> CommentSections();

// A new page owned by the caller; nullptr for an empty record. `sections`
// are the free-text sections the record format carries.
PageDocPtr BuildCommentPage(std::string_view record,
                            std::span<const CommentSection> sections = CommentSections());

// The heading's second line: the race date, meeting, place, day and race
// number, the number of runners, and the horse's frame, number, popularity
// and finish (or the accident that replaced it), e.g.
// "2024年１０月２０日 ４回東京６日11Ｒ 16頭 3枠5番 2人気 1着".
std::string FormatCommentRaceLine(std::string_view record);

// One section on the page: framed by blank lines, its title, then the text
// line by line. Nothing for a blank text.
void AddCommentSection(PageDoc* doc, std::string_view record, const CommentSection& section);

}  // namespace ruv
