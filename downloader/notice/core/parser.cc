// The notice tokenizer and the parse loop.
#include "downloader/notice/core/parser.h"

#include <array>

#include "downloader/notice/core/item_factory.h"

namespace notice {
namespace {

struct Entity {
  TextView name;
  TextView replacement;
};
// Names are matched ignoring case, in this order; "&nbsp;" becomes an ordinary blank, so AddText
// later splits words at it.
constexpr std::array<Entity, 6> kEntities{{
    {u"&nbsp;", u" "},
    {u"&lt;", u"<"},
    {u"&gt;", u">"},
    {u"&amp;", u"&"},
    {u"&quot;", u"\""},
    {u"&copy;", u"(c)"},
}};

constexpr TextView kCellTags[2][2] = {{u"<td>", u"</td>"}, {u"<th>", u"</th>"}};

// The brackets are written as entities so the id shows as text when this default is parsed, in the
// 8-point black font.
Text DynamicDefaultText(TextView id) {
  return u"<font name=\"MS Sans Serif\" size=\"8\" color=\"#000000\">&lt;" + Text(id) +
         u"&gt;</font>";
}

}  // namespace

Text DecodeEntities(TextView text) {
  Text out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const Entity* match = nullptr;
    if (text[i] == u'&') {
      for (const Entity& entity : kEntities) {
        // substr is cut short at the end of the text, so a trailing "&lt" never matches; output is
        // not scanned again, so "&amp;lt;" gives "&lt;".
        if (EqualsIgnoreAsciiCase(text.substr(i, entity.name.size()), entity.name)) {
          match = &entity;
          break;
        }
      }
    }
    if (match) {
      out.append(match->replacement);
      i += match->name.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

// Each blank gives a space item, even between two blanks, so "a  b" yields a, space, space, b.
void AddText(TextView text, bool keep_whole, ItemList& items) {
  const Text decoded = DecodeEntities(text);
  TextView rest = decoded;
  while (!rest.empty()) {
    const size_t blank = rest.find(u' ');
    TextView word = rest;
    if (keep_whole || blank == TextView::npos) {
      rest = {};
    } else {
      word = rest.substr(0, blank);
      rest = rest.substr(blank + 1);
    }
    if (!word.empty()) items.push_back(std::make_unique<aText>(word));
    if (blank != TextView::npos) items.push_back(std::make_unique<aSpace>());
  }
}

HtmlTokenizer::HtmlTokenizer(TextView source) : text_(source) { ResetFinders(); }

// The finders hold views of text_ and cached positions, so they are rebuilt each time text_ is
// replaced.
void HtmlTokenizer::ResetFinders() {
  less_than_ = std::make_unique<ForwardFinder>(text_, u"<");
  greater_than_ = std::make_unique<ForwardFinder>(text_, u">");
  for (int header = 0; header < 2; ++header) {
    for (int which = 0; which < 2; ++which) {
      cell_finders_[header][which] =
          std::make_unique<ForwardFinder>(text_, kCellTags[header][which]);
    }
  }
}

// For "ab<font size=2>c" the piece is "ab", "font" and " size=2" (leading blank kept), and reading
// resumes at "c".
HtmlTokenizer::Piece HtmlTokenizer::SplitTag() {
  const TextView text = text_;
  const size_t open = less_than_->Next(pos_);
  const size_t close = open == TextView::npos ? TextView::npos : greater_than_->Next(open);
  Piece piece;
  if (close == TextView::npos) {
    piece.text_before = text.substr(pos_);
    pos_ = text.size();
    return piece;
  }
  piece.text_before = text.substr(pos_, open - pos_);
  const TextView tag = text.substr(open + 1, close - open - 1);
  const size_t blank = tag.find(u' ');
  piece.tag_name = tag.substr(0, blank);
  if (blank != TextView::npos) piece.attribute_text = tag.substr(blank);
  pos_ = close + 1;
  return piece;
}

void HtmlTokenizer::InsertBeforeRest(TextView replacement) {
  // Consumed text is dropped so positions restart at zero, with fresh finders.
  text_ = Text(replacement) + text_.substr(pos_);
  pos_ = 0;
  ResetFinders();
}

Text HtmlTokenizer::CaptureCell(bool header_cell) {
  ForwardFinder& start = *cell_finders_[header_cell][0];
  ForwardFinder& end = *cell_finders_[header_cell][1];
  const size_t end_length = kCellTags[header_cell][1].size();
  const TextView text = text_;
  Text html;
  // For "a<td>b</td>c</td>" the inner pair is copied whole, then "c", and reading stops at the
  // last "</td>", which is parsed next as an ordinary end tag.
  for (;;) {
    const size_t end_at = end.Next(pos_);
    if (end_at == TextView::npos) return html;
    const size_t start_at = start.Next(pos_);
    if (start_at == TextView::npos || start_at > end_at) {
      html.append(text.substr(pos_, end_at - pos_));
      pos_ = end_at;
      return html;
    }
    html.append(text.substr(pos_, end_at + end_length - pos_));
    pos_ = end_at + end_length;
  }
}

ItemList ParseItems(TextView source, const ParseOptions& options) {
  ItemList items;
  HtmlTokenizer tokenizer(source);
  int replacements = 0;
  while (!tokenizer.AtEnd()) {
    const HtmlTokenizer::Piece piece = tokenizer.SplitTag();
    // The text right after a link's start tag stays one word.
    const bool keep_whole = !items.empty() && items.back()->kind() == ItemKind::kAStart;
    AddText(piece.text_before, keep_whole, items);
    std::unique_ptr<atag> item = MakeItem(ParseAttributeList(piece.attribute_text), piece.tag_name,
                                          options.context, kTransparent);
    // When MakeItem gives nothing the tag is dropped, while the text before it stays added.
    if (!item) continue;
    atag& made = *item;
    items.push_back(std::move(item));
    // The dynamic item itself stays in the list ahead of its replacement; past the cap it gets no
    // replacement and the handler is not asked.
    if (made.kind() == ItemKind::kDynamic && replacements < options.max_dynamic_replacements) {
      ++replacements;
      const Text& id = static_cast<aDynamicTag&>(made).id;
      Text replacement = DynamicDefaultText(id);
      if (options.on_dynamic_update) options.on_dynamic_update(id, replacement);
      // The replacement is read next, so it may itself hold dynamic tags, each counted against the
      // cap.
      if (!replacement.empty()) tokenizer.InsertBeforeRest(replacement);
    } else if (made.kind() == ItemKind::kTDStart || made.kind() == ItemKind::kTHStart) {
      // The cell's content is taken right after its start tag, so when the end tag is found none
      // of it becomes items of this list.
      static_cast<aTDSTag&>(made).cell_html =
          tokenizer.CaptureCell(made.kind() == ItemKind::kTHStart);
    }
  }
  return items;
}

}  // namespace notice
