// QMessageBox in the task-dialog arrangement.
#include "downloader/platform/dialogs.h"

#include <QMessageBox>
#include <QPushButton>

#include "downloader/platform/app_info.h"

namespace pelmora {

// Builds the box with the kind's caption as window title, AppTitle() as the main text and the
// message as informative text. Any exec() result other than the OK button, キャンセル included, gives
// kCancel.
MessageResult QtDialogs::ShowMessage(MessageKind kind, const QString& text,
                                     MessageButtons buttons) {
  const bool error = kind == MessageKind::kError;
  QMessageBox box(error ? QMessageBox::Critical : QMessageBox::Information,
                  error ? QStringLiteral("エラー") : QStringLiteral("情報"), AppTitle(),
                  QMessageBox::Ok, parent_);
  QString shown = text;
  // A copy is needed because replace() changes its string in place; each CRLF pair becomes one LF.
  box.setInformativeText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  if (buttons == MessageButtons::kOkCancel) {
    box.addButton(QMessageBox::Cancel)->setText(QStringLiteral("キャンセル"));
  }
  return box.exec() == QMessageBox::Ok ? MessageResult::kOk : MessageResult::kCancel;
}

}  // namespace pelmora
