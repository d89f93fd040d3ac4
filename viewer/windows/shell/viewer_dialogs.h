// The dialogs the viewer shows, behind one interface that tests can answer:
// the open-file dialog and modal boxes (the about box). QtViewerDialogs shows
// the real ones; a test gives a fake that records the request and answers.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
class QWidget;

namespace viewer {

// An open-file request, in the terms of the class library's file dialog.
struct OpenFileRequest {
  QString title;
  QString initialFolder;     // may be empty
  QString defaultExtension;  // without the dot, e.g. "lzh"
  // Display texts and patterns alternating, separated by '|', ended by "||".
  QString filter;
};

// "Text|pattern|..." made into Qt's name filters ("Text (pattern)"); a display
// text that already ends in its pattern in parentheses is kept as it is.
QStringList NameFiltersFromPairs(const QString& filter);

class ViewerDialogs {
 public:
  virtual ~ViewerDialogs() = default;
  // The chosen existing file, or nullopt when the dialog was left otherwise.
  virtual std::optional<QString> GetOpenFileName(QWidget* owner,
                                                 const OpenFileRequest& request) = 0;
  // Shows `dialog` modally; the QDialog result code.
  virtual int RunModal(QDialog& dialog) = 0;
};

class QtViewerDialogs : public ViewerDialogs {
 public:
  std::optional<QString> GetOpenFileName(QWidget* owner, const OpenFileRequest& request) override;
  int RunModal(QDialog& dialog) override;
};

}  // namespace viewer
