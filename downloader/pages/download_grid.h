// grid1, the download list's table: one fixed header row and five columns
// (check box, file name with the NEW3 mark, data kind, storage folder, result
// icon). The header is the table's own, so table row i shows entry i of the
// page's list; the URL and price stay in the list, never in cells.
#pragma once

#include <QColor>
#include <QStringList>
#include <QTableWidget>

#include "downloader/listing/ruv_entry.h"

namespace pelmora {

enum GridColumn {
  kCheckColumn = 0,
  kFileNameColumn = 1,
  kKindColumn = 2,
  kFolderColumn = 3,
  kResultColumn = 4,
  kGridColumnCount = 5,
};

// Ticked rows are painted in this colour (RGB 252, 235, 169).
inline const QColor kTickedRowColour{252, 235, 169};

// Set on a file-name cell that carries the NEW3 mark.
inline constexpr int kNewMarkRole = Qt::UserRole + 1;

// An empty list with its header, column widths, row height and the NEW3 mark
// painter.
QTableWidget* MakeDownloadGrid(QWidget* parent);

// Rows of `list` below the header, check boxes unticked and result cells
// empty. Pay per use shows the price beside the kind; on the flat rate a file
// named in `newNames` (exact match) gets the NEW3 mark. Fills with updates and
// signals held back, so no check-box handler runs.
void FillDownloadGrid(QTableWidget& grid, const RuvList& list, bool payPerUse,
                      const QStringList& newNames);

// Every row below the header gone.
void ClearDownloadGrid(QTableWidget& grid);

// The kind column's text: the kind, and for pay per use "/<price>円".
QString KindCellText(const TRuv& entry, bool payPerUse);

// The check box and NEW3 mark of table row `row` (entry `row`).
bool IsRowTicked(const QTableWidget& grid, int row);
void SetRowTicked(QTableWidget& grid, int row, bool ticked);
bool HasNewMark(const QTableWidget& grid, int row);

// The NEW3 picture shown after a new file's name.
const QPixmap& NewMarkPicture();

}  // namespace pelmora
