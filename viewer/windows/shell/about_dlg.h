// CAboutDlg: the about box of Help > About: the program's icon, its version
// line and the maker's notice, and an OK button. Texts come from the
// program's resources (about.caption, about.version, about.notice).
#pragma once

#include <QDialog>

namespace viewer {

class ResourceSet;

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  CAboutDlg(const ResourceSet& resources, QWidget* parent);
};

}  // namespace viewer
