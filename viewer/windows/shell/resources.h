// The resources of one viewer program (strings, menus, accelerators, the tool
// bar, icons and cursors), read from folders of the Qt resource system. The
// folders are searched in order, so a program's own folder (":/vistrel")
// overrides the folder both viewers share (":/viewer"). A resource that no
// folder holds comes back empty, as a missing Windows resource would: callers
// treat that as "this program has none".
//
// File formats (UTF-8 text; '#' starts a comment line):
//   strings.txt     key TAB text, with \n, \t and \\ escaped; every folder's
//                   table is read, earlier folders win per key
//   menuN.txt       POPUP text / ITEM command text / SEPARATOR / END
//   accelN.txt      key sequence TAB command
//   toolbarN.txt    one command per line (or SEPARATOR), one 16 x 15 button of
//                   bitmapN.png each, left to right
//   iconN.png, cursorN.png, cursors.txt (cursor TAB hot-spot x TAB y)
#pragma once

#include <QCursor>
#include <QHash>
#include <QIcon>
#include <QKeySequence>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace viewer {

struct MenuItem {
  int command = 0;  // 0: a separator
  QString text;     // may hold "\t" followed by the shortcut text to show
};

struct MenuPopup {
  QString text;
  std::vector<MenuItem> items;
};

using MenuResource = std::vector<MenuPopup>;

struct Accelerator {
  QKeySequence keys;
  int command = 0;
};

struct ToolBarButton {
  int command = 0;  // 0: a separator
  QPixmap image;    // null for a separator
};

// Parsers of the text formats above, exposed for tests of the files.
QHash<QString, QString> ParseStringTable(const QString& text);
MenuResource ParseMenu(const QString& text);
std::vector<Accelerator> ParseAccelerators(const QString& text);

class ResourceSet {
 public:
  explicit ResourceSet(QStringList folders);

  const QStringList& Folders() const { return folders_; }

  // The string of a numeric id or a named key; empty when none is held.
  QString String(int id) const;
  QString String(const QString& key) const;
  // Field `field` (from 0) of a string's "\n"-separated fields; empty past the last.
  QString StringField(int id, int field) const;
  // Every string held, for checks over the whole table.
  const QHash<QString, QString>& Strings() const { return strings_; }

  std::optional<MenuResource> Menu(int id) const;
  std::optional<std::vector<Accelerator>> Accelerators(int id) const;
  std::optional<std::vector<ToolBarButton>> ToolBar(int id) const;
  QIcon Icon(int id) const;
  // The system arrow when no folder holds the cursor.
  QCursor Cursor(int id) const;

 private:
  // The text of the first folder's `name`; nullopt when no folder holds it.
  std::optional<QString> ReadText(const QString& name) const;
  QString FindFile(const QString& name) const;

  QStringList folders_;
  QHash<QString, QString> strings_;
};

}  // namespace viewer
