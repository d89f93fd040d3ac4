// The download run on the download page (download_run_slots.cc): the ticked
// rows are fetched in list order (flat rate: a GET with the data account; pay
// per use: the purchase) into the storage folders of their kinds, each row
// getting a result icon; and what the grid needs for it: ticked rows in the
// selection colour, check boxes that stay put during a run, centred icons.
#pragma once

#include <QString>
#include <QTableWidget>

namespace pelmora {

class TfraDownload;

// The result icon index (0 to 3) of a row's result cell.
inline constexpr int kResultIconRole = Qt::UserRole + 2;

// Binds the run's pieces to `page`: the file progress bar to the page's HTTP
// client, the grid's check-box gate and icon painting, the notice wheel.
void InstallDownloadRun(TfraDownload& page);

// True when any row's check box is ticked (AnyChecked).
bool AnyChecked(const QTableWidget& grid);

// The row's result icon index, -1 when it has none.
int RowResultIcon(const QTableWidget& grid, int row);

// The pay-per-use question before a run: "購入合計金額は【" + total +
// "円(+消費税)】です。" CR LF "ダウンロードを開始してもよろしいですか？"
QString TotalPriceQuestion(qint64 total);

}  // namespace pelmora
