/*
 * Tests the layout pass of TMhMiniHtml2. Laid wires a fixed-width measurer and a fake picture
 * source into LayoutServices, parses a source with ParseHtml and places it with LayoutItems. The
 * cases then compare a geometry dump (kind, text, position, size, line) or single fields against
 * hand-computed numbers. Covered are line wrapping and alignment, indentation, rules and form
 * elements, document size, list numbering, table column widths and hostile table shapes,
 * nested-table depth, picture sizing, scrolling to a selection and host-sized user items.
 */
#include "downloader/notice/core/layout.h"

#include <gtest/gtest.h>

#include <map>

#include "downloader/notice/core/item_dump.h"
#include "downloader/notice/core/mini_html.h"

namespace notice {
namespace {

// Pictures by path, as a loader would find them.
class FakePictures : public PictureSource {
 public:
  // Known picture sizes, keyed by resolved path.
  std::map<Text, PictureSize> sizes;
  // Every request in order, so a test can see which paths layout asked for.
  std::vector<PicturePath> asked;
  // An unknown path yields nullopt. Layout then gives the picture kEmptyPictureSide on both sides
  // and clears found (see SizeFromPictureOrAttributes).
  std::optional<PictureSize> Size(const PicturePath& picture) override {
    asked.push_back(picture);
    auto it = sizes.find(picture.path);
    if (it == sizes.end()) return std::nullopt;
    return it->second;
  }
};

// services holds pointers to measurer and pictures, so a Laid must stay where it was built. Tests
// keep it as a local and never copy it.
struct Laid {
  FixedWidthMeasurer measurer;
  FakePictures pictures;
  TMhMiniHtml2 renderer;
  LayoutServices services;

  // The width is the renderer's layout_width. Right alignment, rules and wrapping all measure
  // against it.
  explicit Laid(int32_t width) {
    renderer.layout_width = width;
    services.measurer = &measurer;
    services.pictures = &pictures;
    // A src beginning %app% or %APP% is resolved against this folder: %app%pic.bmp is looked up as
    // the folder followed by pic.bmp.
    services.program_folder = u"/opt/pelmora/";
  }
  // Parses without the closing line break that Render adds, for round numbers.
  const ItemList& Lay(std::u16string_view source) {
    // The parse must come first, because LayoutItems places whatever items the last parse
    // produced. The returned reference is replaced by the next Lay.
    renderer.ParseHtml(source);
    renderer.LayoutItems(services);
    return renderer.items();
  }
  template <class T>
  const T& At(size_t index) const {
    // The cast is unchecked, so the caller must know the kind of item at that index.
    return static_cast<const T&>(*renderer.items().at(index));
  }
};

// Only kind, text, position, size and line number are printed, so the cases compare placement
// alone.
std::string Geometry(const ItemList& items) { return DumpItems(items, DumpDetail::kGeometry); }

struct LayoutCase {
  const char* name;
  int32_t width;
  std::u16string_view source;
  const char* dump;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class LayoutDumpTest : public testing::TestWithParam<LayoutCase> {};

// Worked numbers for the line cases: a word starts at 5,5 and "ab" is 2 × 9 = 18 wide, so the
// space sits at 23 and "cd" at 32. At width 45, "cd" would end at 50, so it wraps to 5,22, and
// lines are 12 + 5 = 17 apart. Right alignment puts "ab" at 100 − 5 − 18 = 77. "centre" puts it at
// 5 + (90 − 18) / 2 = 41. "center" is not recognised and leaves it at 5.
TEST_P(LayoutDumpTest, Places) {
  Laid laid(GetParam().width);
  EXPECT_EQ(Geometry(laid.Lay(GetParam().source)), GetParam().dump);
}

// The fixed-width measurer: a 9-point character is 9 wide, its line 12 high.
INSTANTIATE_TEST_SUITE_P(
    Lines, LayoutDumpTest,
    testing::Values(
        LayoutCase{"first_word_at_five_five", 100, u"ab cd",
                   "aText \"ab\" @5,5 18x12 line 0\n"
                   "aSpace \" \" @23,5 9x12 line 0\n"
                   "aText \"cd\" @32,5 18x12 line 0\n"},
        LayoutCase{"word_past_width_wraps_to_five", 45, u"ab cd",
                   "aText \"ab\" @5,5 18x12 line 0\n"
                   "aSpace \" \" @23,5 9x12 line 0\n"
                   "aText \"cd\" @5,22 18x12 line 1\n"},
        LayoutCase{"long_word_at_line_start_stays", 30, u"abcdef",
                   "aText \"abcdef\" @5,5 54x12 line 0\n"},
        LayoutCase{"line_aligned_at_bottom_of_tallest", 200, u"a<font size=16>b</font><br>c",
                   "aText \"a\" @5,12 9x12 line 0\n"
                   "aFontSTag \"<font>\" @14,24 0x0 line 0\n"
                   "aText \"b\" @14,5 16x19 line 0\n"
                   "aFontETag \"</font>\" @30,5 0x0 line 0\n"
                   "aBRTag \"<br>\" @30,5 0x0 line 0\n"
                   "aText \"c\" @5,29 9x12 line 1\n"},
        LayoutCase{"align_right_ends_five_before_width", 100, u"<p align=right>ab</p>",
                   "aPSTag \"<p>\" @5,17 0x0 line 0\n"
                   "aText \"ab\" @77,5 18x12 line 0\n"
                   "aPETag \"</p>\" @23,5 0x0 line 0\n"},
        LayoutCase{"align_centre_centres", 100, u"<p align=centre>ab</p>",
                   "aPSTag \"<p>\" @5,17 0x0 line 0\n"
                   "aText \"ab\" @41,5 18x12 line 0\n"
                   "aPETag \"</p>\" @23,5 0x0 line 0\n"},
        LayoutCase{"align_center_does_nothing", 100, u"<p align=center>ab</p>",
                   "aPSTag \"<p>\" @5,17 0x0 line 0\n"
                   "aText \"ab\" @5,5 18x12 line 0\n"
                   "aPETag \"</p>\" @23,5 0x0 line 0\n"},
        LayoutCase{"nested_blockquote_indents", 100,
                   u"<blockquote>a<blockquote>bb cc</blockquote></blockquote>d",
                   "aBlockquoteSTag \"<blockquote>\" @55,17 0x0 line 0\n"
                   "aText \"a\" @55,5 9x12 line 0\n"
                   "aBlockquoteSTag \"<blockquote>\" @55,34 0x0 line 1\n"
                   "aText \"bb\" @55,22 18x12 line 1\n"
                   "aSpace \" \" @73,22 9x12 line 1\n"
                   "aText \"cc\" @105,39 18x12 line 2\n"
                   "aBlockquoteETag \"</blockquote>\" @55,39 0x0 line 3\n"
                   "aBlockquoteETag \"</blockquote>\" @55,61 0x0 line 4\n"
                   "aText \"d\" @5,66 9x12 line 5\n"},
        LayoutCase{"rule_is_layout_wide_and_breaks", 200, u"a<hr>b",
                   "aText \"a\" @5,5 9x12 line 0\n"
                   "aHorizontalRule \"<hr>\" @5,22 200x24 line 1\n"
                   "aText \"b\" @5,51 9x12 line 2\n"},
        LayoutCase{"buttons_and_checkboxes", 200,
                   u"<input type=submit value=go><input type=checkbox><input type=text>",
                   "aFormElement \"<input>\" @5,5 36x14 line 0\n"
                   "aFormElement \"<input>\" @41,7 16x12 line 0\n"
                   "aFormElement \"<input>\" @57,5 0x0 line 0\n"}),
    [](const auto& info) { return info.param.name; });

// The second line sits at y 22 and is 12 high, so bottom is 34. The buffer height adds a 5 margin
// to give 39. The buffer width is the layout width. content_width is 5 + 18, the right edge of the
// widest word.
TEST(Layout, DocumentSizeFollowsTheLowestItem) {
  Laid laid(120);
  laid.Lay(u"ab<br>cd");
  EXPECT_EQ(laid.renderer.bottom, 34);
  EXPECT_EQ(laid.renderer.buffer_width, 120);
  EXPECT_EQ(laid.renderer.buffer_height, 39);
  EXPECT_EQ(laid.renderer.content_width, 23);
}

// An empty parse places nothing, so the height stays at one line's 5 + 12 + 5 = 22 from the
// earlier "ab".
TEST(Layout, EmptyNoticeKeepsThePreviousSize) {
  Laid laid(120);
  laid.Lay(u"ab");
  laid.Lay(u"");
  EXPECT_EQ(laid.renderer.buffer_height, 22);
}

// The nested ol counts 1, 2 on its own, and the outer list resumes at 2 and then 3. The item
// inside the ul gets 0.
TEST(Lists, NestedOrderedListNumbersItsOwnItems) {
  Laid laid(300);
  const ItemList& items = laid.Lay(
      u"<ol><li>a</li><ol><li>x</li><li>y</li></ol><li>b</li><ul><li>u</li></ul><li>c</ol>");
  std::vector<int32_t> numbers;
  for (const auto& item : items) {
    if (item->kind() == ItemKind::kLIStart) numbers.push_back(static_cast<aLISTag&>(*item).number);
  }
  EXPECT_EQ(numbers, (std::vector<int32_t>{1, 1, 2, 2, 0, 3}));
}

// Item order is ul 0, li 1, "ab" 2, space 3, "cd" 4, li end 5, ul end 6, "x" 7. The bullet box is
// 50 wide at x 5, so the item text starts at 55.
TEST(Lists, ItemIsABulletBoxAndIndentsWhatFollows) {
  Laid laid(300);
  laid.Lay(u"<ul type=square><li>ab cd</li></ul>x");
  const auto& li = laid.At<aLISTag>(1);
  EXPECT_EQ(li.x, 5);
  EXPECT_EQ(li.width, 50);
  EXPECT_EQ(li.height, 12);
  EXPECT_EQ(li.list_type, u"square");
  EXPECT_EQ(laid.At<aText>(2).x, 55);
  // The list item's end breaks the line and closes the indent.
  EXPECT_EQ(laid.At<aText>(7).x, 5);
}

// Item 1 is the ol's li and item 6 is the ul's li. An ol gives "number" regardless of any earlier
// type.
TEST(Lists, EachItemKeepsItsOwnListType) {
  Laid laid(300);
  laid.Lay(u"<ol><li>a</li></ol><ul type=circle><li>b</li></ul>");
  EXPECT_EQ(laid.At<aLISTag>(1).list_type, u"number");
  EXPECT_EQ(laid.At<aLISTag>(6).list_type, u"circle");
}

// Column 1's widest word "abc" is 27, +10 = 37. Column 2's "abcd" is 36, +10 = 46, so its cells
// start at 5 + 37 = 42. Each row is 22 high, so the second row is at 27 and the table start is 2 ×
// 22 high.
TEST(Tables, ColumnsAreAsWideAsTheirWidestWordPlusTen) {
  Laid laid(400);
  const ItemList& items =
      laid.Lay(u"<table><tr><td>ab</td><td>abcd</td></tr><tr><td>abc</td><td>a</td></tr></table>");
  std::vector<std::string> cells;
  for (const auto& item : items) {
    if (item->kind() == ItemKind::kTDStart) {
      cells.push_back(std::to_string(item->x) + "," + std::to_string(item->y) + " " +
                      std::to_string(item->width) + "x" + std::to_string(item->height));
    }
  }
  EXPECT_EQ(cells,
            (std::vector<std::string>{"5,5 37x22", "42,5 46x22", "5,27 37x22", "42,27 46x22"}));
  EXPECT_EQ(items[0]->height, 44);  // the table start holds the table's height
}

// Items are "x" 0, table 1, tr 2, td 3. The cell starts at y 22, the next line's top.
TEST(Tables, TableStartsOnItsOwnLine) {
  Laid laid(400);
  laid.Lay(u"x<table><tr><td>ab</td></tr></table>");
  EXPECT_EQ(laid.At<aTDSTag>(3).y, 22);  // below the line of "x", which ends at 17
}

// A cell's captured HTML is laid out by a child renderer reached through Child(child_index), which
// may return null. The child's last word carries the line break its source was given, and the cell
// keeps the child's width.
TEST(Tables, CellContentIsLaidOutOnceAndKept) {
  Laid laid(400);
  laid.Lay(u"<table><tr><td><b>in</b> cell</td></tr></table>");
  const auto& cell = laid.At<aTDSTag>(2);
  const TMhMiniHtml2* child = laid.renderer.Child(cell.child_index);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(DumpItems(child->items(), DumpDetail::kGeometry),
            "aBSTag \"<b>\" @5,17 0x0 line 0\n"
            "aText \"in\" @5,5 18x12 line 0\n"
            "aBETag \"</b>\" @23,5 0x0 line 0\n"
            "aSpace \" \" @23,5 9x12 line 0\n"
            "aText \"cell\\r\\n\" @32,5 36x12 line 0\n");
  EXPECT_EQ(cell.width, 73);  // 5 + 18 + 9 + 36 content, + 5
}

// source is an owned Text, not a view, because ManyCells and ManyRows build temporary strings that
// a view would outlive.
struct HostileTableCase {
  const char* name;
  Text source;
  int placed_cells;
};
void PrintTo(const HostileTableCase& c, std::ostream* os) { *os << c.name; }

class HostileTableTest : public testing::TestWithParam<HostileTableCase> {};

// A cell counts as placed only when layout gave its start a positive width, so cells that are
// dropped or out of bounds count as zero.
TEST_P(HostileTableTest, LaysOutWithoutFaults) {
  Laid laid(4000);
  const ItemList& items = laid.Lay(GetParam().source);
  int placed = 0;
  for (const auto& item : items) {
    if (item->kind() == ItemKind::kTDStart && item->width > 0) ++placed;
  }
  EXPECT_EQ(placed, GetParam().placed_cells);
}

Text ManyCells(int count) {
  Text source = u"<table><tr>";
  for (int i = 0; i < count; ++i) source += u"<td>a</td>";
  return source + u"</tr></table>";
}

Text ManyRows(int count) {
  Text source = u"<table>";
  for (int i = 0; i < count; ++i) source += u"<tr><td>a</td></tr>";
  return source + u"</table>";
}

// Cells outside a row or without a table get no width. Past 99 columns or 99 rows, further cells
// are left unplaced. A short row keeps its single cell.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileTableTest,
    testing::Values(
        HostileTableCase{"cell_before_any_row", u"<table><td>a</td><tr><td>b</td></tr></table>", 1},
        HostileTableCase{"cell_after_row_end", u"<table><tr></tr><td>a</td></table>", 0},
        HostileTableCase{"row_without_cells", u"<table><tr></tr><tr><td>a</td></tr></table>", 1},
        HostileTableCase{
            "rows_of_different_widths",
            u"<table><tr><td>a</td><td>b</td><td>c</td></tr><tr><td>d</td></tr></table>", 4},
        HostileTableCase{"more_than_99_columns", ManyCells(150), 99},
        HostileTableCase{"more_than_99_rows", ManyRows(150), 99},
        HostileTableCase{"cells_without_table", u"<tr><td>a</td></tr>", 0}),
    [](const auto& info) { return info.param.name; });

// Column widths follow the widest word per column over all rows: the first row's cells are 36 + 10
// and 27 + 10. The second row's single short cell does not narrow them.
TEST(Tables, WiderLaterRowKeepsItsColumns) {
  Laid laid(400);
  laid.Lay(u"<table><tr><td>abcd</td><td>abc</td></tr><tr><td>a</td></tr></table>");
  EXPECT_EQ(laid.At<aTDSTag>(2).width, 46);
  EXPECT_EQ(laid.At<aTDSTag>(4).width, 37);
}

// The loop follows the last cell's child at each level until there is none, counting levels. Forty
// nested tables stop at kMaxTableDepth.
TEST(Tables, DeepNestingIsBounded) {
  Text source;
  for (int i = 0; i < 40; ++i) source += u"<table><tr><td>";
  source += u"deep";
  for (int i = 0; i < 40; ++i) source += u"</td></tr></table>";
  Laid laid(4000);
  laid.Lay(source);
  int depth = 0;
  for (const TMhMiniHtml2* r = &laid.renderer; r;) {
    const TMhMiniHtml2* next = nullptr;
    for (const auto& item : r->items()) {
      if (item->kind() == ItemKind::kTDStart)
        next = r->Child(static_cast<aTDSTag&>(*item).child_index);
    }
    r = next;
    if (r) ++depth;
  }
  EXPECT_EQ(depth, kMaxTableDepth);
}

// Six pictures. The first uses the found size. In the second, a numeric width replaces one side
// only. In the third, a non-numeric height falls back to the picture's own. In the fourth, a
// missing file gets kEmptyPictureSide and found false. In the fifth, an http source records its
// scheme and gets the empty size. In the sixth, a huge width is clamped to kMaxPictureSide.
TEST(Pictures, SizeFromPictureOrAttributes) {
  Laid laid(1000);
  laid.pictures.sizes[u"/opt/pelmora/pic.bmp"] = {30, 20};
  laid.Lay(
      u"<img src=\"%app%pic.bmp\"><img src=%APP%pic.bmp width=50><img src=%app%pic.bmp "
      u"height=x><img src=missing.png><img src=\"http://example.com/a.png\"><img width=99999 "
      u"src=%app%pic.bmp>");
  EXPECT_EQ(laid.At<aPicture>(0).width, 30);
  EXPECT_EQ(laid.At<aPicture>(0).height, 20);
  EXPECT_EQ(laid.At<aPicture>(1).width, 50);
  EXPECT_EQ(laid.At<aPicture>(1).height, 20);
  EXPECT_EQ(laid.At<aPicture>(2).height, 20);  // not a number: the picture's own
  EXPECT_EQ(laid.At<aPicture>(3).width, kEmptyPictureSide);
  EXPECT_EQ(laid.At<aPicture>(3).height, kEmptyPictureSide);
  EXPECT_FALSE(laid.At<aPicture>(3).found);
  EXPECT_EQ(laid.At<aPicture>(4).scheme, u"http");
  EXPECT_EQ(laid.At<aPicture>(4).width, kEmptyPictureSide);
  EXPECT_EQ(laid.At<aPicture>(5).width, kMaxPictureSide);
}

// Forty lines of 17 put the selection at y 5 + 680, which is the scroll offset. In the second
// source the last line is at 685, so the document height is 685 + 12 + 5 = 702. The offset is then
// held at 702 minus the 100-high view.
TEST(Selection, ScrollsTheViewToTheSelectionStart) {
  Laid laid(100);
  Text source;
  for (int i = 0; i < 40; ++i) source += u"a<br>";
  source += u"<hi>here</hi>";
  for (int i = 0; i < 40; ++i) source += u"a<br>";
  laid.renderer.view_height = 100;
  laid.Lay(source);  // the first layout knows no document height yet
  EXPECT_EQ(laid.renderer.scroll_offset, 40 * 17 + 5);
  laid.Lay(source);
  EXPECT_EQ(laid.renderer.scroll_offset, 40 * 17 + 5);
  // Near the end of the text, the end lands at the bottom of the view.
  Text near_end;
  for (int i = 0; i < 40; ++i) near_end += u"a<br>";
  near_end += u"<hi>x</hi>a";
  laid.Lay(near_end);
  laid.Lay(near_end);
  EXPECT_EQ(laid.renderer.buffer_height, 702);
  EXPECT_EQ(laid.renderer.scroll_offset, 702 - 100);
}

// A five-letter document is shorter than the 50-high view, so the old offset of 300 is brought
// back to 0.
TEST(Render, ShorterDocumentScrollsBackToTheTop) {
  Laid laid(100);
  laid.renderer.view_height = 50;
  laid.renderer.scroll_offset = 300;
  laid.renderer.Render(u"short", laid.services);
  EXPECT_EQ(laid.renderer.scroll_offset, 0);
}

// During layout the renderer calls OnUserDefinedUpdate for each user item. What the handler writes
// to size and variables is kept on the item.
TEST(UserItems, HostSizesThem) {
  Laid laid(300);
  laid.renderer.OnUserDefinedUpdate = [](aUserDefined& item) {
    item.width = 40;
    item.height = 30;
    item.variable1 = u"changed";
  };
  laid.Lay(u"<user id=clock var1=x>");
  EXPECT_EQ(laid.At<aUserDefined>(0).width, 40);
  EXPECT_EQ(laid.At<aUserDefined>(0).variable1, u"changed");
}

}  // namespace
}  // namespace notice
