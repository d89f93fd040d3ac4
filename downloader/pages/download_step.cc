// The per-entry step of a download run.
#include "downloader/pages/download_step.h"

#include <QDir>
#include <QFileInfo>

#include "downloader/platform/folders.h"

namespace pelmora {

// Checks run in this order: the folder, the name, an existing target, and only then the fetch.
// Only kTargetError carries the target path, for the caller's message.
StepOutcome DownloadEntry(const QString& folder, const QString& fileName, const QUrl& url,
                          bool overwrite, const FetchFunction& fetch) {
  if (folder.isEmpty() || !QDir().mkpath(folder)) return {StepResult::kNoFolder, {}};
  if (!IsPlainFileName(fileName)) return {StepResult::kFailed, {}};
  const QString target = IncludeTrailingDelimiter(folder) + fileName;
  if (!overwrite && QFileInfo::exists(target)) return {StepResult::kSkipped, {}};
  // Every FetchResult except kTargetError returns inside the switch; kTargetError leaves it and
  // returns with the target path.
  switch (fetch(url, target)) {
    case FetchResult::kDownloaded:
      return {StepResult::kDownloaded, {}};
    case FetchResult::kBoughtEarlier:
      return {StepResult::kBoughtEarlier, {}};
    case FetchResult::kFailed:
      return {StepResult::kFailed, {}};
    case FetchResult::kTargetError:
      break;
  }
  return {StepResult::kTargetError, target};
}

QString MissingFolderMessage(const QString& kind) {
  return kind + QStringLiteral("データの保存先フォルダがありません。");
}

QString ForeignDataHostMessage(const QUrl& url) {
  // The host and port alone, as the user would know them.
  QString where = url.toString(QUrl::RemoveScheme | QUrl::RemoveUserInfo | QUrl::RemovePath |
                               QUrl::RemoveQuery | QUrl::RemoveFragment);
  if (where.startsWith(QLatin1String("//"))) where = where.mid(2);
  // A URL with no host part is shown whole.
  if (where.isEmpty()) where = url.toString();
  return QStringLiteral(
             "データファイルの取得先 %1 は登録されたデータサーバーではありません。"
             "処理を中止します。")
      .arg(where);
}

void ShowFileProgress(QProgressBar& bar, qint64 received, qint64 total) {
  // An unknown or zero length sets a 0-to-0 range, which Qt draws as a busy bar.
  if (total <= 0) {
    bar.setRange(0, 0);
    return;
  }
  bar.setRange(0, 100);
  // 512 of 2048 bytes shows 25. qMin keeps the value at 100 when more arrives than the stated
  // length.
  bar.setValue(int(qMin<double>(100.0, double(received) / double(total) * 100.0)));
}

void ResetFileProgress(QProgressBar& bar) {
  bar.setRange(0, 100);
  bar.setValue(0);
}

}  // namespace pelmora
