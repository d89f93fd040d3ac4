// The about box, laid out in the 243 x 55 dialog units of its template.
#include "viewer/windows/shell/about_dlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "viewer/windows/shell/command_ids.h"
#include "viewer/windows/shell/dialog_units.h"
#include "viewer/windows/shell/resources.h"

namespace viewer {

CAboutDlg::CAboutDlg(const ResourceSet& resources, QWidget* parent) : QDialog(parent) {
  // The font is set first because the minimum size at the end is converted with font().
  setFont(DialogFont());
  setWindowTitle(resources.String(QStringLiteral("about.caption")));

  auto* icon = new QLabel(this);
  icon->setPixmap(resources.Icon(IDR_MAINFRAME).pixmap(32, 32));
  auto* version = new QLabel(resources.String(QStringLiteral("about.version")), this);
  version->setObjectName(QStringLiteral("version"));
  auto* notice = new QLabel(resources.String(QStringLiteral("about.notice")), this);
  notice->setObjectName(QStringLiteral("notice"));
  // A vertical button box keeps OK in its own column to the right of the texts.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Vertical, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QGridLayout(this);
  // The icon spans both rows in column 0, the version and the notice sit in column 1, and the
  // button spans column 2.
  layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
  layout->addWidget(version, 0, 1);
  layout->addWidget(notice, 1, 1);
  layout->addWidget(buttons, 0, 2, 2, 1, Qt::AlignTop);
  // Only the text column stretches, so any extra width goes to the version and notice lines.
  layout->setColumnStretch(1, 1);
  // The template's 243 x 55 dialog units in pixels: for example, with a base width of 6 and a font
  // height of 12, 243 * 6 / 4 gives 364 and 55 * 12 / 8 gives 82.
  setMinimumSize(DialogUnitsToPixels(QSize(243, 55), font()));
}

}  // namespace viewer
