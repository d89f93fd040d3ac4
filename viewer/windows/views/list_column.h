// ListColumn: one column of a select view's list (list 1015) as a window kind
// gives it. Its width is the one its template gives for the Windows 9-point
// UI font; the view scales it to the list's own font and widens it to the
// texts it holds (CSelectView::SetColumns, FitColumnsToTexts).
#pragma once

#include <Qt>

namespace viewer {

struct ListColumn {
  const char* heading;  // UTF-8
  // Pixels for the Windows UI font; 0 keeps the column closed until the user
  // drags it open.
  int width;
  Qt::Alignment alignment;
};

}  // namespace viewer
