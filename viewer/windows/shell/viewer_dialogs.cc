// The real dialogs: QFileDialog and QDialog::exec.
#include "viewer/windows/shell/viewer_dialogs.h"

#include <QDialog>
#include <QFileDialog>

namespace viewer {

QStringList NameFiltersFromPairs(const QString& filter) {
  // Example: "Archives (*.lzh)|*.lzh|All files|*.*||" splits into six parts. The first text
  // already ends in "(*.lzh)" and is kept, the second becomes "All files (*.*)", and the empty
  // text after "||" stops the loop. A last text without a pattern is dropped by the i + 1 bound.
  const QStringList parts = filter.split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& text = parts[i];
    const QString& pattern = parts[i + 1];
    if (text.isEmpty()) break;  // the "||" that ends the list
    const QString suffix = u'(' + pattern + u')';
    filters << (text.endsWith(suffix) ? text : text + QStringLiteral(" ") + suffix);
  }
  return filters;
}

std::optional<QString> QtViewerDialogs::GetOpenFileName(QWidget* owner,
                                                        const OpenFileRequest& request) {
  QFileDialog dialog(owner, request.title, request.initialFolder);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setDefaultSuffix(request.defaultExtension);
  const QStringList filters = NameFiltersFromPairs(request.filter);
  dialog.setNameFilters(filters);
  // The first filter is selected, so the dialog opens on it.
  if (!filters.isEmpty()) dialog.selectNameFilter(filters.front());
  // nullopt on cancel, or when no file is selected.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

int QtViewerDialogs::RunModal(QDialog& dialog) { return dialog.exec(); }

}  // namespace viewer
