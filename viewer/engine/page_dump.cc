/*
 * Writes a page document as indented text: a line for the document, each row, each item and its
 * table or pedigree cells, each grid row and cell, and each link, two spaces deeper per level.
 * Grid cells that hold a document are dumped in full inside the grid, three levels deeper. Colours
 * print as hex, rectangles as (left,top)-(right,bottom), and texts are converted from CP932 to
 * UTF-8 and quoted. Links print by their position in the links of the document being dumped, which
 * Dumper keeps in doc_.
 */
#include "viewer/engine/page_dump.h"

#include <cstdio>
#include <string_view>
#include <variant>

#include "common/cp932.h"

namespace ruv {
namespace {

// At least six uppercase hex digits: 0xFF prints as "0000FF"; larger values print more digits, as
// the width is a minimum.
std::string Hex(ColourRef c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06X", unsigned(c));
  return buf;
}

std::string Rect(const PageRect& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// Quote and backslash get a backslash, LF and CR print as \n and \r, other control bytes and DEL
// as \xHH; bytes from 0x80 up pass through, so converted multibyte characters stay readable.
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
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", u);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string List(const std::vector<int32_t>& values) {
  std::string out = "[";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ",";
    out += std::to_string(values[i]);
  }
  return out + "]";
}

// Values other than 0, 1 and 2 print as "left*": they are drawn as left, but the star shows the
// stored value was not 0.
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
  explicit Dumper(std::string& out) : out_(out) {}

  // doc_ must be set before any item line is written, since LinkRef looks up links in doc_.
  void Doc(const PageDoc& doc, int depth) {
    doc_ = &doc;
    Line(depth, "doc " + std::to_string(doc.width) + "x" + std::to_string(doc.height) + " margin " +
                    std::to_string(doc.margin) + " background " + Hex(doc.background) + " light " +
                    Hex(doc.light) + " dark " + Hex(doc.dark));
    for (size_t r = 0; r < doc.rows.size(); ++r) {
      const PageRow& row = doc.rows[r];
      Line(depth, "row " + std::to_string(r) + " top " + std::to_string(row.top) + " x " +
                      std::to_string(row.x) + " height " + std::to_string(row.height));
      for (const auto& item : row.items) {
        // The generic lambda picks the Item overload for the variant's current alternative; an
        // alternative with no overload does not compile.
        std::visit([&](const auto& it) { Item(it, depth + 1); }, *item);
        // A grid item calls Doc for each cell document, which leaves doc_ pointing at the last of
        // them; without this reset, later link references in this document would be looked up in
        // the wrong list.
        doc_ = &doc;  // a grid item dumped nested documents
      }
    }
    for (size_t i = 0; i < doc.links.size(); ++i) {
      const PageLink& l = doc.links[i];
      Line(depth, "link " + std::to_string(i) + " kind " + std::to_string(l.kind) + " " +
                      Rect(l.rect) + " key1 " + Quoted(l.key1) + " key2 " + Quoted(l.key2) + " " +
                      Quoted(l.text));
    }
  }

 private:
  void Line(int depth, const std::string& text) {
    out_.append(size_t(depth) * 2, ' ');
    out_ += text;
    out_ += '\n';
  }

  // Matches by address, not by contents, so a link from another document's list prints " link ?";
  // a null link prints nothing.
  std::string LinkRef(const PageLink* link) const {
    if (link == nullptr) return "";
    for (size_t i = 0; i < doc_->links.size(); ++i) {
      if (&doc_->links[i] == link) return " link " + std::to_string(i);
    }
    return " link ?";
  }

  void Item(const PageText& t, int depth) {
    Line(depth, "text " + Rect(t.rect) + " " + DescribePageFont(t.font) + " " + Hex(t.colour) +
                    " " + Quoted(t.text) + LinkRef(t.link));
  }

  void Item(const PageRule& r, int depth) { Line(depth, "rule y " + std::to_string(r.y)); }

  void Item(const PageTable& t, int depth) {
    Line(depth, "table " + Rect(t.rect) + " " + DescribePageFont(t.font) + " rows " +
                    std::to_string(t.rows) + " chars " + List(t.col_chars));
    for (int32_t r = 0; r < t.rows; ++r) {
      for (int32_t c = 0; c < t.cols; ++c) {
        const PageTableCell& cell = t.Cell(r, c);
        if (!cell.used) continue;
        int32_t last = c;
        while (last + 1 < t.cols && t.Cell(r, last + 1).rect.left < cell.rect.right) ++last;
        std::string where = "[" + std::to_string(r) + "," + std::to_string(c);
        if (last > c) where += "-" + std::to_string(last);
        std::string font;
        // The font is printed only when it differs from the table's own.
        if (cell.font != t.font) font = " " + DescribePageFont(cell.font);
        Line(depth + 1, where + "] " + AlignName(cell.align) + " border " +
                            std::to_string(cell.border) + " " + Hex(cell.text_colour) + " on " +
                            Hex(cell.background) + font + " " + Quoted(cell.text) +
                            LinkRef(cell.link));
      }
    }
  }

  void Item(const PageBitmap& b, int depth) {
    Line(depth, "bitmap " + Rect(b.rect) + " " + Quoted(b.image) + LinkRef(b.link));
  }

  void Pedigree(const char* name, const PedigreeBlock& p, int depth) {
    Line(depth, std::string(name) + " " + Rect(p.rect) + " " + DescribePageFont(p.font));
    for (size_t i = 0; i < p.cells.size(); ++i) {
      const PedigreeCell& c = p.cells[i];
      std::string line = "[" + std::to_string(i) + "] " + Rect(c.rect);
      // Cells with no text and no font print only their index and rectangle.
      if (!c.text.empty() || c.font != nullptr) {
        line += " " + DescribePageFont(c.font) + " " + Hex(c.text_colour) + " on " +
                Hex(c.background) + " " + Quoted(c.text) + LinkRef(c.link);
      }
      Line(depth + 1, line);
    }
  }
  void Item(const PedigreeBlock3& p, int depth) { Pedigree("pedigree3", p, depth); }
  void Item(const PedigreeBlock5& p, int depth) { Pedigree("pedigree5", p, depth); }

  void Item(const PageGrid& g, int depth) {
    Line(depth, "grid " + Rect(g.rect) + " cols " + std::to_string(g.cols) + " rows " +
                    std::to_string(g.row_count) + " widths " + List(g.col_widths));
    for (int32_t j = 0; j < g.row_count; ++j) {
      const PageGridRow& row = g.rows[size_t(j)];
      Line(depth + 1, "row " + std::to_string(j) + " height " + std::to_string(row.height) +
                          " cells " + std::to_string(row.cell_count));
      for (size_t i = 0; i < row.cells.size(); ++i) {
        const PageGridCell& cell = row.cells[i];
        // Cells past cell_count or without a document are listed but marked, and never dumped.
        const bool counted = int32_t(i) < row.cell_count && cell.doc != nullptr;
        Line(depth + 2,
             "cell " + std::to_string(i) + " " + Rect(cell.rect) + (counted ? "" : " no document"));
        if (counted) Doc(*cell.doc, depth + 3);
      }
    }
  }

  std::string& out_;
  const PageDoc* doc_ = nullptr;
};

}  // namespace

std::string DumpPageDoc(const PageDoc* doc) {
  // A null document gives one line rather than an empty string.
  if (doc == nullptr) return "no document\n";
  std::string out;
  Dumper(out).Doc(*doc, 0);
  return out;
}

}  // namespace ruv
