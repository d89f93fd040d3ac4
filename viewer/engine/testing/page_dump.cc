/*
 * Turns a laid-out page document into indented text, for comparing pages in tests. DumpPageDoc
 * makes a Dumper, whose Doc writes the document line, then walks each row and hands every item
 * through std::visit to the Item overload for its type, then lists the document's links. Grid
 * cells call Doc again three levels deeper for their nested documents. The Dumper writes
 * everything into one stream and keeps a pointer to the document being dumped, which Doc swaps in
 * and restores so that link numbers always refer to the innermost document.
 */
#include "viewer/engine/testing/page_dump.h"

#include <cstdio>
#include <sstream>
#include <string_view>
#include <variant>

#include "common/cp932.h"

namespace ruv {
namespace {

// The text is converted to UTF-8 before escaping, so every multibyte character passes through
// unchanged (its bytes are all 0x80 or above), and only ASCII quote, backslash and control bytes
// are escaped; a tab, for example, becomes \x09.
std::string Quoted(std::string_view cp932_text) {
  std::string out = "\"";
  for (char c : cp932::ToUtf8(cp932_text)) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (u < 0x20 || u == 0x7F) {
      // "\x", two hex digits and the terminator need 5 of the 8 bytes.
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", u);
      out += buf;
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

// Comma-separated with no spaces: {4,6} gives "[4,6]" and an empty vector gives "[]".
std::string List(const std::vector<int32_t>& values) {
  std::ostringstream out;
  out << '[';
  for (size_t i = 0; i < values.size(); ++i) out << (i > 0 ? "," : "") << values[i];
  out << ']';
  return out.str();
}

// Values other than 0, 1 and 2 print as "left*", so a stray value stays distinguishable from a
// real 0.
const char* AlignName(int32_t align) {
  switch (align) {
    case 1:
      return "centre";
    case 2:
      return "right";
    case 0:
      return "left";
    default:
      return "left*";  // any other value draws as left
  }
}

class Dumper {
 public:
  // The outer pointer is restored at the end because a grid cell's nested Doc call replaces doc_;
  // without the restore, the outer document's later items would look up their links in the inner
  // document's list.
  void Doc(const PageDoc& doc, int depth) {
    const PageDoc* outer = doc_;
    doc_ = &doc;
    Line(depth) << "doc " << doc.width << "x" << doc.height << " margin " << doc.margin
                << " background " << FormatColour(doc.background) << " light "
                << FormatColour(doc.light) << " dark " << FormatColour(doc.dark) << '\n';
    for (size_t r = 0; r < doc.rows.size(); ++r) {
      const PageRow& row = doc.rows[r];
      Line(depth) << "row " << r << " top " << row.top << " x " << row.x << " height " << row.height
                  << '\n';
      for (const auto& item : row.items) {
        // The variant is held by pointer, hence the dereference; every alternative needs an Item
        // overload or this does not compile.
        std::visit([&](const auto& it) { Item(it, depth + 1); }, *item);
      }
    }
    for (size_t i = 0; i < doc.links.size(); ++i) {
      const PageLink& l = doc.links[i];
      Line(depth) << "link " << i << " kind " << l.kind << " " << FormatRect(l.rect) << " key1 "
                  << Quoted(l.key1) << " key2 " << Quoted(l.key2) << " " << Quoted(l.text) << '\n';
    }
    doc_ = outer;
  }

  std::string Text() const { return out_.str(); }

 private:
  // Two spaces per depth level; callers append the rest of the line, including its '\n'.
  std::ostringstream& Line(int depth) {
    out_ << std::string(size_t(depth) * 2, ' ');
    return out_;
  }

  // " link n" for an item's link, by its place in the document's links.
  std::string LinkRef(const PageLink* link) const {
    // Links are matched by address within doc_'s vector, so a pointer into any other list prints "
    // link ?".
    if (link == nullptr) return "";
    for (size_t i = 0; i < doc_->links.size(); ++i) {
      if (&doc_->links[i] == link) return " link " + std::to_string(i);
    }
    return " link ?";
  }

  void Item(const PageText& t, int depth) {
    Line(depth) << "text " << FormatRect(t.rect) << " " << DescribePageFont(t.font) << " "
                << FormatColour(t.colour) << " " << Quoted(t.text) << LinkRef(t.link) << '\n';
  }

  void Item(const PageRule& r, int depth) { Line(depth) << "rule y " << r.y << '\n'; }

  void Item(const PageTable& t, int depth) {
    Line(depth) << "table " << FormatRect(t.rect) << " " << DescribePageFont(t.font) << " rows "
                << t.rows << " chars " << List(t.col_chars) << '\n';
    // For each used cell, last moves right over the columns whose left edge lies before this
    // cell's right edge, so a cell spanning columns 2 to 4 prints as [r,2-4]; the covered cells
    // are still visited and print a line of their own if they are marked used.
    for (int32_t r = 0; r < t.rows; ++r) {
      for (int32_t c = 0; c < t.cols; ++c) {
        const PageTableCell& cell = t.Cell(r, c);
        if (!cell.used) continue;
        int32_t last = c;
        while (last + 1 < t.cols && t.Cell(r, last + 1).rect.left < cell.rect.right) ++last;
        std::ostringstream& line = Line(depth + 1);
        line << '[' << r << ',' << c;
        if (last > c) line << '-' << last;
        line << "] " << AlignName(cell.align) << " border " << cell.border << " "
             << FormatColour(cell.text_colour) << " on " << FormatColour(cell.background);
        // The font is printed only when it differs from the table's, which keeps ordinary cell
        // lines short.
        if (cell.font != t.font) line << " " << DescribePageFont(cell.font);
        line << " " << Quoted(cell.text) << LinkRef(cell.link) << '\n';
      }
    }
  }

  void Item(const PageBitmap& b, int depth) {
    Line(depth) << "bitmap " << FormatRect(b.rect) << " " << Quoted(b.image) << LinkRef(b.link)
                << '\n';
  }

  void Pedigree(const char* name, const PedigreeBlock& p, int depth) {
    Line(depth) << name << " " << FormatRect(p.rect) << " " << DescribePageFont(p.font) << '\n';
    for (size_t i = 0; i < p.cells.size(); ++i) {
      const PedigreeCell& c = p.cells[i];
      std::ostringstream& line = Line(depth + 1);
      line << '[' << i << "] " << FormatRect(c.rect);
      // A cell with no text and no font prints only its index and rectangle.
      if (!c.text.empty() || c.font != nullptr) {
        line << " " << DescribePageFont(c.font) << " " << FormatColour(c.text_colour) << " on "
             << FormatColour(c.background) << " " << Quoted(c.text) << LinkRef(c.link);
      }
      line << '\n';
    }
  }
  void Item(const PedigreeBlock3& p, int depth) { Pedigree("pedigree3", p, depth); }
  void Item(const PedigreeBlock5& p, int depth) { Pedigree("pedigree5", p, depth); }

  void Item(const PageGrid& g, int depth) {
    Line(depth) << "grid " << FormatRect(g.rect) << " cols " << g.cols << " rows " << g.row_count
                << " widths " << List(g.col_widths) << '\n';
    for (int32_t j = 0; j < g.row_count; ++j) {
      const PageGridRow& row = g.rows[size_t(j)];
      Line(depth + 1) << "row " << j << " height " << row.height << " cells " << row.cell_count
                      << '\n';
      for (size_t i = 0; i < row.cells.size(); ++i) {
        const PageGridCell& cell = row.cells[i];
        // A cell past cell_count, or one without a document, prints " no document" and is not
        // entered; nested documents print at depth+3, below the grid, its row and its cell.
        const bool counted = int32_t(i) < row.cell_count && cell.doc != nullptr;
        Line(depth + 2) << "cell " << i << " " << FormatRect(cell.rect)
                        << (counted ? "" : " no document") << '\n';
        if (counted) Doc(*cell.doc, depth + 3);
      }
    }
  }

  std::ostringstream out_;
  // Null until the first Doc call.
  const PageDoc* doc_ = nullptr;
};

}  // namespace

std::string DumpPageDoc(const PageDoc* doc) {
  if (doc == nullptr) return "no document\n";
  Dumper dumper;
  dumper.Doc(*doc, 0);
  return dumper.Text();
}

}  // namespace ruv
