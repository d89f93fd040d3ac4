// From notice text to the flat item list. The whole decoded text is split at
// once into text and tags; text becomes words and spaces with six character
// entities decoded; tags become items through MakeItem; a table cell's content
// is taken out of the text and kept whole for the cell's own renderer; a
// dynamic tag is replaced by the text its handler gives and parsed on.
// Hostile input is bounded: the number of dynamic replacements per parse is
// capped, and every search moves forward, so the work stays near-linear.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "downloader/notice/core/items.h"

namespace notice {

using ItemList = std::vector<std::unique_ptr<atag>>;

// Asked for the text that stands for a dynamic tag; `text` comes in as the
// default (the id in angle brackets, 8-point black) and may be changed.
using DynamicUpdateHandler = std::function<void(TextView dynamic_id, Text& text)>;

// "&nbsp;", "&lt;", "&gt;", "&amp;", "&quot;" and "&copy;" (any case) become
// " ", "<", ">", "&", the double quote and "(c)", in one pass from left to
// right; any other entity stays as typed.
Text DecodeEntities(TextView text);

// Appends the words and spaces of `text` (entities decoded): each blank ends a
// word and gives a space item of its own; CR and LF stay inside words. With
// `keep_whole` the whole text is one word, followed by one space item when it
// held a blank.
void AddText(TextView text, bool keep_whole, ItemList& items);

// The split of a source into text and tags, over one text that only a dynamic
// replacement changes.
class HtmlTokenizer {
 public:
  explicit HtmlTokenizer(TextView source);

  struct Piece {
    Text text_before;
    Text tag_name;  // as written, case kept; empty when no tag follows
    Text attribute_text;
  };
  bool AtEnd() const { return pos_ >= text_.size(); }
  // The text up to the next "<...>" and that tag. A ">" before the first "<"
  // is plain text; a "<" with no ">" after it makes the rest text.
  Piece SplitTag();
  // Puts `replacement` in front of what is left, so it is read next.
  void InsertBeforeRest(TextView replacement);
  // Takes the content of a cell whose start tag was just read: up to (not
  // including) its end tag "</td>" or "</th>", matched exactly, with inner
  // "<td>...</td>" pairs kept inside. Without an end tag, what is left stays
  // to be parsed as ordinary items and the result holds only the inner pairs.
  Text CaptureCell(bool header_cell);

 private:
  void ResetFinders();

  Text text_;
  size_t pos_ = 0;
  std::unique_ptr<ForwardFinder> less_than_;
  std::unique_ptr<ForwardFinder> greater_than_;
  std::unique_ptr<ForwardFinder> cell_finders_[2][2];  // [header][start, end]
};

struct ParseOptions {
  ParseContext context;
  DynamicUpdateHandler on_dynamic_update;
  // Past this many replacements a dynamic tag is left as it is.
  int max_dynamic_replacements = 256;
};

// The items of `source`, in document order.
ItemList ParseItems(TextView source, const ParseOptions& options);

}  // namespace notice
