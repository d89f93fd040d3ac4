// Rows, texts, rules, links and measuring: the core of page_layout.h. Tables,
// pedigree blocks and grids have files of their own.
#include "viewer/engine/page/page_layout.h"

#include <algorithm>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout_internal.h"
#include "viewer/engine/page/text_measurer.h"
#include "viewer/engine/records/fixed_width_text.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {

PageDoc::~PageDoc() = default;

namespace layout {

// The row being filled is always the last one, so items only ever go into the newest row.
PageRow* CurrentRow(PageDoc* doc) {
  if (doc == nullptr || doc->rows.empty()) return nullptr;
  return &doc->rows.back();
}

// Reach only grows: it is the largest bottom any item of the row has noted so far.
void NoteReach(PageRow* row, int32_t bottom) { row->reach = std::max(row->reach, bottom); }

const PageLink* LinkFor(PageDoc* doc, int32_t kind, std::string_view text, std::string_view key1,
                        std::string_view key2, const PageRect& rect) {
  if (kind == 0) return nullptr;
  return AddPageLink(doc, kind, text, key1, key2, rect);
}

// With no NUL, find gives npos and substr keeps the whole text; a leading NUL gives an empty text.
std::string_view UpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

// Six full-width characters span twelve half-width units, so one unit is width / 12 plus a pixel;
// a 144-pixel run gives 13. The string is built once and shared by all calls.
PageSize TableCharCell(const PageDoc* doc, PageFontHandle font) {
  static const TextTable six_wide{"漢字漢字漢字"};
  const PageSize six = MeasureText(doc, font, six_wide.At(0));
  return {six.width / 12 + 1, six.height};
}

}  // namespace layout

PageDocPtr NewPageDoc(ColourRef background, ColourRef light, ColourRef dark) {
  auto doc = std::make_unique<PageDoc>();
  doc->background = background;
  doc->light = light;
  doc->dark = dark;
  doc->margin = kPageMargin;
  return doc;
}

PageDocPtr NewStandardPageDoc() {
  return NewPageDoc(PageColour(PageColourName::kPaper), PageColour(PageColourName::kSilver),
                    PageColour(PageColourName::kPaper));
}

PageDoc* SetPageDocBackground(PageDoc* doc, ColourRef colour) {
  if (doc != nullptr) doc->background = colour;
  return doc;
}

// Closing a row widens the document to the row's x and moves y past its height. The new row
// inherits the old reach, which keeps reach non-decreasing from row to row; the renderer's binary
// search over rows relies on that order.
int NewPageRow(PageDoc* doc) {
  if (doc == nullptr) return 0;
  int32_t reach = 0;
  if (PageRow* row = layout::CurrentRow(doc)) {
    doc->width = std::max(doc->width, row->x);
    doc->y += row->height;
    reach = row->reach;
  }
  doc->y += kPageLineGap;
  // Height stops at the new row's top; the row's own content only counts once a later call closes
  // it.
  doc->height = doc->y;
  PageRow& row = doc->rows.emplace_back();
  row.top = doc->y;
  row.x = doc->margin;
  row.reach = std::max(reach, doc->y);
  // Any non-null document succeeds.
  return 1;
}

int AddPageTextEx(PageDoc* doc, std::string_view text, ColourRef colour, PageFontHandle font,
                  int32_t link_kind, std::string_view key1, std::string_view key2) {
  PageRow* row = layout::CurrentRow(doc);
  if (row == nullptr) return 0;
  PageText item;
  text = layout::UpToNul(text);
  // An empty text becomes one blank, so it still measures a height and keeps its place in the row.
  item.text = text.empty() ? std::string(" ") : std::string(text);
  item.font = font;
  item.colour = colour;
  const PageSize size = MeasureText(doc, font, item.text);
  item.rect = {row->x, doc->y, row->x + size.width, doc->y + size.height};
  // The link is taken from the measured rectangle before the item is moved into the row.
  item.link = layout::LinkFor(doc, link_kind, item.text, key1, key2, item.rect);
  row->x += size.width;
  row->height = std::max(row->height, size.height);
  layout::NoteReach(row, item.rect.bottom);
  layout::AppendItem(row, std::move(item));
  return 1;
}

int AddPageText(PageDoc* doc, std::string_view text, ColourRef colour, PageFontHandle font,
                int32_t link_kind, std::string_view key1) {
  return AddPageTextEx(doc, text, colour, font, link_kind, key1, {});
}

int AddPageRule(PageDoc* doc) {
  PageRow* row = layout::CurrentRow(doc);
  if (row == nullptr) return 0;
  layout::AppendItem(row, PageRule{doc->y});
  row->height = std::max(row->height, 2);
  // A rule always sits at the row's top, so its bottom is y + 2.
  layout::NoteReach(row, doc->y + 2);
  return 1;
}

PageLink* AddPageLink(PageDoc* doc, int32_t kind, std::string_view text, std::string_view key1,
                      std::string_view key2, const PageRect& rect) {
  // The NUL cut comes before the empty test: a text that starts with NUL makes no link. Both keys
  // are also cut at NUL, then to kLinkKeyMax bytes.
  text = layout::UpToNul(text);
  if (doc == nullptr || text.empty()) return nullptr;
  PageLink& link = doc->links.emplace_back();
  link.rect = rect;
  link.kind = kind;
  link.key1 = ruv::TruncateToBytes(layout::UpToNul(key1), kLinkKeyMax);
  link.key2 = ruv::TruncateToBytes(layout::UpToNul(key2), kLinkKeyMax);
  link.text = std::string(text);
  return &link;
}

PageSize MeasureText(const PageDoc* doc, PageFontHandle font, std::string_view text) {
  // A null document or one without a measurer falls back to the screen measurer.
  const TextMeasurer& measurer =
      doc != nullptr && doc->measurer != nullptr ? *doc->measurer : ScreenTextMeasurer();
  return measurer.Measure(font, text);
}

int32_t PageDocWidth(const PageDoc* doc) { return doc != nullptr ? doc->width : 0; }
int32_t PageDocHeight(const PageDoc* doc) { return doc != nullptr ? doc->height : 0; }

}  // namespace ruv
