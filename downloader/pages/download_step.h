// One ticked file of a download run: its storage folder, the overwrite rule
// and the fetch, with the result the row shows; and the file progress bar.
#pragma once

#include <QProgressBar>
#include <QString>
#include <QUrl>
#include <functional>

#include "downloader/listing/plain_file_name.h"
#include "downloader/net/purchase.h"

namespace pelmora {

// How one entry ended. The first four are also the indexes of the grid's
// result icons (imgResult).
enum class StepResult {
  kDownloaded = 0,
  kFailed = 1,
  kSkipped = 2,        // the target exists and overwriting is off
  kBoughtEarlier = 3,  // the "済" icon: bought before, not charged this time
  kNoFolder,           // the storage folder neither exists nor can be made: no icon
  kTargetError,        // the target file cannot be created: the run stops
};

inline bool HasResultIcon(StepResult result) {
  return int(result) <= int(StepResult::kBoughtEarlier);
}

// Fetches `url` into the file at `path`: a flat-rate GET or a purchase.
using FetchFunction = std::function<FetchResult(const QUrl& url, const QString& path)>;

struct StepOutcome {
  StepResult result;
  QString error;  // for kTargetError: what could not be created
};

// The folder is made with all its missing parents; an empty folder (an entry
// of no known kind) counts as missing. A name that is not a plain file name
// fails without a request.
StepOutcome DownloadEntry(const QString& folder, const QString& fileName, const QUrl& url,
                          bool overwrite, const FetchFunction& fetch);

// kind + "データの保存先フォルダがありません。"
QString MissingFolderMessage(const QString& kind);
// A flat-rate file on a host that is not a data host: it is not fetched.
QString ForeignDataHostMessage(const QUrl& url);

// The progress of the file being fetched, in percent of its length; a
// response without a length shows the bar's busy state instead.
void ShowFileProgress(QProgressBar& bar, qint64 received, qint64 total);
// Back to an empty bar of 0 to 100.
void ResetFileProgress(QProgressBar& bar);

}  // namespace pelmora
