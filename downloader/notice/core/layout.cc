// The layout pass of TMhMiniHtml2.
#include <algorithm>
#include <vector>

#include "downloader/notice/core/mini_html.h"

namespace notice {
namespace {

constexpr int32_t kMargin = 5;

// Cells are never placed by the main loop or counted in a line; LayoutTable gives them their
// position and size when it reaches their table's start.
bool IsCell(const atag& item) {
  return item.kind() == ItemKind::kTDStart || item.kind() == ItemKind::kTHStart;
}

// For each table start, the index of its matching end (or the list's end),
// so that nested tables can be stepped over instead of scanned again.
std::vector<size_t> MatchTableEnds(const ItemList& items) {
  // Each slot starts at items.size(), so an unmatched table start points past the list and
  // stepping to it ends any scan. A table end with no open start is ignored. Example: start,
  // start, end, end at 0 to 3 gives ends[1] = 2 and ends[0] = 3.
  std::vector<size_t> ends(items.size(), items.size());
  std::vector<size_t> open;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i]->kind() == ItemKind::kTableStart) {
      open.push_back(i);
    } else if (items[i]->kind() == ItemKind::kTableEnd && !open.empty()) {
      ends[open.back()] = i;
      open.pop_back();
    }
  }
  return ends;
}

// Numbers the items of ordered lists 1, 2, 3...; the items of a nested list
// belong to that list alone.
void NumberListItems(ItemList& items) {
  struct OpenList {
    bool ordered;
    int32_t count;
  };
  std::vector<OpenList> lists;
  // Removes the innermost open list of the given kind, even when lists of the other kind lie above
  // it. An end with no open list of its kind does nothing. std::next(it).base() is the forward
  // iterator to the element `it` refers to.
  const auto close_topmost = [&](bool ordered) {
    for (auto it = lists.rbegin(); it != lists.rend(); ++it) {
      if (it->ordered == ordered) {
        lists.erase(std::next(it).base());
        return;
      }
    }
  };
  for (auto& item : items) {
    switch (item->kind()) {
      case ItemKind::kOLStart:
        lists.push_back({true, 0});
        break;
      case ItemKind::kULStart:
        lists.push_back({false, 0});
        break;
      case ItemKind::kOLEnd:
        close_topmost(true);
        break;
      case ItemKind::kULEnd:
        close_topmost(false);
        break;
      case ItemKind::kLIStart:
        // Only an item whose innermost open list is ordered gets a number; others keep 0. Example:
        // ol li li ul li /ul li numbers 1, 2, 0, 3.
        if (!lists.empty() && lists.back().ordered) {
          static_cast<aLISTag&>(*item).number = ++lists.back().count;
        }
        break;
      default:
        break;
    }
  }
}

// The band a p or div with a bgcolor paints under its content: from the top
// of its first drawn item to the bottom of its lowest.
void MeasureParagraphBands(ItemList& items) {
  std::vector<aPSTag*> open;
  // Drawn items only widen the innermost open band, so closing one merges it into its enclosing
  // band, which then covers nested paragraphs too.
  const auto close = [&] {
    aPSTag* inner = open.back();
    open.pop_back();
    if (!open.empty()) {
      open.back()->band_top = std::min(open.back()->band_top, inner->band_top);
      open.back()->band_bottom = std::max(open.back()->band_bottom, inner->band_bottom);
    }
  };
  for (auto& item : items) {
    if (item->kind() == ItemKind::kPStart) {
      auto& p = static_cast<aPSTag&>(*item);
      // These start values make the first drawn item's y and bottom win the min and max; a
      // paragraph with no drawn item keeps top above bottom.
      p.band_top = 10000;
      p.band_bottom = 0;
      open.push_back(&p);
    } else if (item->kind() == ItemKind::kPEnd) {
      if (!open.empty()) close();
    } else if (item->IsVisTag() && !open.empty()) {
      open.back()->band_top = std::min(open.back()->band_top, item->y);
      open.back()->band_bottom = std::max(open.back()->band_bottom, item->y + item->height);
    }
  }
  while (!open.empty()) close();
}

// Holds the cursor (x_, y_), the current line's height and number, and the index of the item being
// placed, for one layout of one renderer.
class LayoutPass {
 public:
  LayoutPass(TMhMiniHtml2& renderer, const LayoutServices& services)
      : r_(renderer), s_(services), items_(renderer.mutable_items()) {}

  void Run();

 private:
  TCurrentState& state() { return r_.state(); }
  int32_t Width(TextView text, const NoticeFont& font) const {
    return s_.measurer->TextWidth(WithoutLineBreaks(text), font);
  }
  int32_t Height(const NoticeFont& font) const { return s_.measurer->TextHeight(font); }

  void Place(atag& item);
  bool BreaksBefore(const atag& item) const;
  void NewLine();
  void AlignLine();
  void LayoutItem(atag& item);
  void TakeState(aVisTag& item);
  void LayoutPicture(aPicture& picture);
  void LayoutFormElement(aFormElement& element);
  void ScrollToSelection(const atag& item);
  void LayoutTable(size_t start);
  int32_t CountRowCells(size_t row) const;
  PictureSize CellLayout(aTDSTag& cell, int32_t width);

  TMhMiniHtml2& r_;
  const LayoutServices& s_;
  ItemList& items_;
  std::vector<size_t> table_ends_;
  int32_t x_ = kMargin;
  int32_t y_ = kMargin;
  int32_t line_height_ = 0;
  int32_t line_ = 0;
  size_t current_ = 0;
};

// State is cleared and reset so each layout starts from the document's defaults. On an empty list
// the pass returns after zeroing bottom and content width, leaving buffer_width and buffer_height
// as they were.
void LayoutPass::Run() {
  state().Clear();
  state().Reset();
  x_ = state().indent + kMargin;
  y_ = kMargin;
  line_height_ = 0;
  line_ = 0;
  r_.bottom = 0;
  r_.content_width = 0;
  if (items_.empty()) return;
  // Must precede the loop: LayoutTable and CountRowCells step over nested tables with it.
  table_ends_ = MatchTableEnds(items_);
  NumberListItems(items_);
  for (current_ = 0; current_ < items_.size(); ++current_) {
    if (!IsCell(*items_[current_])) Place(*items_[current_]);
  }
  r_.buffer_width = r_.layout_width;
  r_.buffer_height = r_.bottom + kMargin;
  // Needs the final positions, so it comes after every item is placed.
  MeasureParagraphBands(items_);
}

// Breaks when the item would overrun the width, when it breaks before itself, or when it is a
// rule, but never while x_ equals kMargin. Example: width 300, x_ 250, item 50: 250 + 50 + 5 >
// 300, so it breaks.
bool LayoutPass::BreaksBefore(const atag& item) const {
  return (x_ + item.width + kMargin > r_.layout_width || item.Breaks() == LineBreak::kBefore ||
          item.kind() == ItemKind::kHorizontalRule) &&
         x_ != kMargin;
}

// Position is set before LayoutItem because ScrollToSelection and LayoutTable read item.y. Other
// items are measured first so the break test sees their width.
void LayoutPass::Place(atag& item) {
  // A table lays its rows out where it stands, so it breaks the line first.
  const bool table = item.kind() == ItemKind::kTableStart;
  if (table && BreaksBefore(item)) NewLine();
  item.y = y_;
  item.x = x_;
  LayoutItem(item);
  if (!table && BreaksBefore(item)) NewLine();
  if (item.kind() == ItemKind::kBlockquoteStart) x_ = 55;
  // Set again because NewLine may have moved x_.
  item.x = x_;
  if (item.height != 0) {
    // Items are aligned to the line's bottom; a drawn item at least as tall as the line sits at
    // y_. Example: line height 20, text height 14 gives y_ + 6. Zero-height items keep the y set
    // before.
    item.y = item.IsVisTag() && item.height >= line_height_ ? y_ : y_ + line_height_ - item.height;
  }
  item.line = line_;
  r_.bottom = std::max(r_.bottom, item.y + item.height);
  x_ += item.width;
  // A taller item grows the line, and earlier items on it are aligned again to the new bottom.
  // Example: text 14 high, then picture 40 high: text moves to y_ + 26. The backward walk stops at
  // the first earlier item on another line.
  if (item.height > line_height_) {
    line_height_ = item.height;
    for (size_t j = current_; j-- > 0;) {
      atag& earlier = *items_[j];
      if (IsCell(earlier)) continue;  // placed by their table
      if (earlier.line != line_) break;
      earlier.y = y_ + line_height_ - earlier.height;
      earlier.line_height = line_height_;
    }
  }
  if (item.Breaks() == LineBreak::kAfter) NewLine();
  item.line_height = line_height_;
  r_.content_width = std::max(r_.content_width, x_);
}

// AlignLine runs before line_ is incremented, so it aligns the line that just ended. y advances by
// that line's height plus the margin.
void LayoutPass::NewLine() {
  r_.content_width = std::max(r_.content_width, x_);
  x_ = state().indent + kMargin;
  y_ += line_height_ + kMargin;
  line_height_ = 0;
  AlignLine();
  ++line_;
}

void LayoutPass::AlignLine() {
  // The line that ends: the placed items before the current one that carry
  // its number (the current item, if it broke the line before itself, is not
  // placed yet).
  size_t first = current_;
  while (first > 0 && (IsCell(*items_[first - 1]) || items_[first - 1]->line == line_)) --first;
  // Only drawn non-cell items count. The alignment comes from the first one with a non-empty
  // align. Example: width 300, sum 100: "right" shifts by 190, "centre" by 95. Any other value, or
  // none, leaves the line as is.
  int32_t sum = 0;
  const Text* align = nullptr;
  for (size_t j = first; j < current_; ++j) {
    const atag& item = *items_[j];
    if (!item.IsVisTag() || IsCell(item) || item.line != line_) continue;
    sum += item.width;
    const auto& visible = static_cast<const aVisTag&>(item);
    if (!align && !visible.align.empty()) align = &visible.align;
  }
  int32_t shift = 0;
  if (align && *align == u"right") shift = r_.layout_width - sum - 10;
  if (align && *align == u"centre") shift = (r_.layout_width - sum - 10) / 2;
  if (shift == 0) return;
  for (size_t j = first; j < current_; ++j) {
    atag& item = *items_[j];
    if (item.IsVisTag() && !IsCell(item) && item.line == line_) item.x += shift;
  }
}

// Copies the formatting of the tags open at this point into a drawn item, so it keeps them after
// the state changes.
void LayoutPass::TakeState(aVisTag& item) {
  const TCurrentState& s = state();
  item.font = s.font;
  item.text_colour = s.text_colour;
  item.link_colour = s.link_colour;
  item.hover_colour = s.hover_colour;
  item.visible = s.visible;
  item.background = s.background;
  item.href = s.href;
  item.align = s.align;
  item.selected = s.selected;
}

void LayoutPass::LayoutItem(atag& item) {
  switch (item.kind()) {
    case ItemKind::kText:
    case ItemKind::kSpace: {
      auto& text = static_cast<aVisTag&>(item);
      TakeState(text);
      if (item.kind() == ItemKind::kText) {
        static_cast<aText&>(item).script_position = state().script_position;
      }
      // Invisible text and spaces get no size, so they take no room on the line.
      item.width = text.visible ? Width(item.tag_text, text.font) : 0;
      item.height = text.visible ? Height(text.font) : 0;
      return;
    }
    case ItemKind::kLIStart: {
      auto& li = static_cast<aLISTag&>(item);
      // The state is taken before the item pushes itself, so its own Indent does not affect its
      // copied formatting. list_type is read after the push.
      TakeState(li);
      state().Push(&li);
      li.list_type = state().list_type;
      item.width = li.visible ? 50 : 0;
      item.height = li.visible ? Height(li.font) : 0;
      return;
    }
    case ItemKind::kHorizontalRule: {
      auto& rule = static_cast<aHorizontalRule&>(item);
      TakeState(rule);
      // The thickness is kept in 0..kMaxRuleThickness. The rule takes the full layout width, and
      // BreaksBefore always starts a new line for it.
      rule.thickness = std::clamp(rule.thickness, 0, kMaxRuleThickness);
      item.width = rule.visible ? r_.layout_width : 0;
      item.height = rule.visible ? rule.thickness + 20 : 0;
      return;
    }
    case ItemKind::kPicture:
      return LayoutPicture(static_cast<aPicture&>(item));
    case ItemKind::kTableStart:
      return LayoutTable(current_);
    case ItemKind::kSelectionStart:
      state().Push(&item);
      return ScrollToSelection(item);
    case ItemKind::kFormElement:
      return LayoutFormElement(static_cast<aFormElement&>(item));
    case ItemKind::kUserDefined:
      // Takes no room; the renderer's callback, if set, is told about the item.
      item.width = 0;
      item.height = 0;
      if (r_.OnUserDefinedUpdate) r_.OnUserDefinedUpdate(static_cast<aUserDefined&>(item));
      return;
    default:
      // Plain start tags open their state, and end tags close the topmost open start of their
      // kind. Tags that do neither, such as row starts and cell ends, change nothing here.
      if (item.PushesState()) state().Push(&item);
      if (const std::optional<ItemKind> start = item.ClosedStart()) state().Pop(*start);
      return;
  }
}

void LayoutPass::LayoutPicture(aPicture& picture) {
  // Under invisible state the picture is neither resolved nor measured.
  if (!state().visible) {
    picture.visible = false;
    picture.width = picture.height = 0;
    return;
  }
  TakeState(picture);
  picture.src = picture.attributes.Value(u"src");
  const PicturePath resolved = ResolvePicturePath(picture.src, s_.program_folder, s_.environment);
  picture.scheme = resolved.scheme;
  picture.path = resolved.path;
  std::optional<PictureSize> size;
  // Without a picture service or a resolved path, found stays false and the box uses
  // kEmptyPictureSide on both sides.
  if (s_.pictures && !resolved.path.empty()) size = s_.pictures->Size(resolved);
  picture.found = size.has_value();
  const PictureSize own = size.value_or(PictureSize{kEmptyPictureSide, kEmptyPictureSide});
  const auto side = [&](TextView name, int32_t natural) {
    const Text* value = picture.attributes.Find(name);
    // A width or height attribute replaces that side alone, with no aspect kept. An unreadable
    // value falls back to the natural side. Example: natural 200x100 with width="50" gives 50x100.
    // Both are clamped to 0..kMaxPictureSide.
    return std::clamp(value ? ReadIntegerOr(*value, natural) : natural, 0, kMaxPictureSide);
  };
  picture.height = side(u"height", own.height);
  picture.width = side(u"width", own.width);
}

void LayoutPass::LayoutFormElement(aFormElement& element) {
  // The form fields come from the state, i.e. the form open where the element stands. The font is
  // the default, not the state's.
  element.form_name = state().form_name;
  element.form_method = state().form_method;
  element.form_action = state().form_action;
  element.font = NoticeFont{};
  // Buttons are sized to their value plus two leading spaces, and checkboxes to a fixed box. Other
  // types keep the size they had.
  if (element.type == u"submit" || element.type == u"button") {
    element.width = Width(u"  " + element.value, element.font);
    element.height = Height(element.font) + 2;
  } else if (element.type == u"checkbox") {
    element.width = 16;
    element.height = 12;
  }
}

void LayoutPass::ScrollToSelection(const atag& item) {
  // Uses the document height of the previous layout, as the view has it now.
  r_.scroll_offset = item.y;
  // If the document fits the view, the offset is the item's y. Otherwise it is capped so the
  // view's bottom does not pass the document's. Example: buffer 1000, view 300, y 800 gives 700.
  if (r_.buffer_height > r_.view_height) {
    r_.scroll_offset =
        r_.buffer_height > r_.view_height + item.y ? item.y : r_.buffer_height - r_.view_height;
  }
}

int32_t LayoutPass::CountRowCells(size_t row) const {
  int32_t cells = 0;
  // Counts the cells up to the next row start, row end or table end, stepping over nested tables.
  // The count is capped at kMaxTableCells.
  for (size_t j = row + 1; j < items_.size(); ++j) {
    const ItemKind kind = items_[j]->kind();
    if (kind == ItemKind::kTableStart) {
      j = table_ends_[j];
    } else if (kind == ItemKind::kTRStart || kind == ItemKind::kTREnd ||
               kind == ItemKind::kTableEnd) {
      break;
    } else if (IsCell(*items_[j])) {
      ++cells;
    }
  }
  return std::min(cells, kMaxTableCells);
}

PictureSize LayoutPass::CellLayout(aTDSTag& cell, int32_t width) {
  // Beyond the depth limit a cell gets no child and a zero size.
  if (r_.depth() + 1 > kMaxTableDepth) return {};
  TMhMiniHtml2* child = r_.Child(cell.child_index);
  const bool fresh = child == nullptr;
  // A cell's child renderer is created and parsed once, on the first call. Later calls only lay
  // its existing items out again at the new width.
  if (fresh) {
    cell.child_index = r_.NewChild();
    child = r_.Child(cell.child_index);
  }
  child->layout_width = width;
  child->view_height = 1000;
  if (fresh) child->ParseHtml(cell.cell_html + u"\r\n");
  // Runs a nested LayoutPass on the child; its content width and buffer height become the cell's
  // measured size.
  child->LayoutItems(s_);
  return {child->content_width, child->buffer_height};
}

void LayoutPass::LayoutTable(size_t start) {
  auto& table = static_cast<aTableSTag&>(*items_[start]);
  const size_t end = table_ends_[start];
  // Walks the table's own rows and cells, stepping over nested tables.
  const auto for_each_own = [&](auto&& visit) {
    for (size_t j = start + 1; j < end; ++j) {
      if (items_[j]->kind() == ItemKind::kTableStart) {
        j = table_ends_[j];
        continue;
      }
      visit(j, *items_[j]);
    }
  };
  // The first walk measures: each counted cell is laid out at its share width. A column is 5 wider
  // than its widest content, and a row is as high as its tallest cell. The second walk stacks the
  // rows from the table's y and sets each cell at its column width.
  std::vector<int32_t> column_widths;
  std::vector<int32_t> share_widths;  // per placed cell, in order
  table.height = 0;
  int32_t rows = 0;
  aTRSTag* row = nullptr;
  int32_t cells = 0;
  for_each_own([&](size_t j, atag& item) {
    if (item.kind() == ItemKind::kTRStart) {
      row = static_cast<aTRSTag*>(&item);
      cells = 0;
      ++rows;
      row->row_index = rows - 1;
      row->cell_count = CountRowCells(j);
      row->height = 0;
      // Rows past kMaxTableCells are numbered but their cells are skipped. The second walk tests
      // row_index to match.
      if (rows > kMaxTableCells) row = nullptr;
    } else if (item.kind() == ItemKind::kTREnd) {
      row = nullptr;  // a cell after a row end belongs to no row and is left out
    } else if (IsCell(item)) {
      auto& cell = static_cast<aTDSTag&>(item);
      cell.width = cell.height = 0;
      // Cells past the row's count, or outside any row, are left with zero size.
      if (!row || cells >= row->cell_count) return;
      ++cells;
      cell.column_index = cells - 1;
      cell.row_index = rows - 1;
      const Text* width_attribute = cell.attributes.Find(u"width");
      const int32_t share = width_attribute
                                ? SizeValue(r_.layout_width, *width_attribute, table.table_width)
                                : (table.table_width - 10) / row->cell_count;
      share_widths.push_back(share);
      const PictureSize content = CellLayout(cell, share);
      if (column_widths.size() <= size_t(cell.column_index)) {
        // New columns start at -1; the max against 0 below treats a column no cell filled as zero
        // wide.
        column_widths.resize(cell.column_index + 1, -1);
      }
      column_widths[cell.column_index] =
          std::max(column_widths[cell.column_index], content.width + 5);
      row->height = std::max(row->height, content.height);
    }
  });

  row = nullptr;
  int32_t x = kMargin;
  size_t placed = 0;
  for_each_own([&](size_t, atag& item) {
    if (item.kind() == ItemKind::kTRStart) {
      auto& r = static_cast<aTRSTag&>(item);
      row = r.row_index < kMaxTableCells ? &r : nullptr;
      if (!row) return;
      // The table's height is the sum of its rows' heights.
      row->y = table.y + table.height;
      table.height += row->height;
      row->width = 0;
      for (int32_t c = 0; c < row->cell_count && size_t(c) < column_widths.size(); ++c) {
        row->width += std::max(column_widths[c], 0);
      }
      x = kMargin;
    } else if (item.kind() == ItemKind::kTREnd) {
      row = nullptr;
    } else if (IsCell(item) && row && static_cast<aTDSTag&>(item).column_index >= 0) {
      auto& cell = static_cast<aTDSTag&>(item);
      cell.width = std::max(column_widths[cell.column_index], 0);
      cell.height = cell.line_height = row->height;
      cell.x = x;
      cell.y = row->y;
      // A cell that would pass the table's width is clipped to what remains, or to 0.
      if (x + cell.width > table.table_width) cell.width = std::max(table.table_width - x, 0);
      x += cell.width;
      // The content is drawn at the cell's final width; lay it out again there.
      if (cell.width != share_widths[placed] && r_.Child(cell.child_index)) {
        CellLayout(cell, cell.width);
      }
      ++placed;
    }
  });
}

}  // namespace

void TMhMiniHtml2::LayoutItems(const LayoutServices& services) {
  // A fresh pass per call; table cells call this on their child renderers, so passes nest.
  LayoutPass(*this, services).Run();
}

}  // namespace notice
