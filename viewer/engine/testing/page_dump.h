// A readable text form of a laid-out page document, for tests and for people
// checking a page against what it should show. One line per row, item, table
// cell, pedigree cell, grid row and grid cell; nested grid documents are
// indented under their cell; the document's links follow its rows. Texts are
// shown as UTF-8 in double quotes (backslash, quote and control bytes
// escaped), colours as six-digit COLORREF hex, rectangles as
// (left,top)-(right,bottom), fonts as DescribePageFont names. Only used table
// cells are listed; a span shows as [row,first-last].
//
// Example:
//   doc 22x16 margin 8 background F6F6F6 light C0C0C0 dark F6F6F6
//   row 0 top 2 x 22 height 12
//     text (8,2)-(22,14) fixed Gothic 9pt 2A2A2A "ab"
//   row 1 top 16 x 8 height 0
#pragma once

#include <string>

#include "viewer/engine/page/page_doc.h"

namespace ruv {

// The dump of `doc`; "no document\n" for nullptr.
std::string DumpPageDoc(const PageDoc* doc);

}  // namespace ruv
