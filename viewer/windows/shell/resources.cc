// Reading the viewer's resource files; see resources.h for the formats.
#include "viewer/windows/shell/resources.h"

#include <QFile>
#include <QImage>

namespace viewer {
namespace {

// Size of one tool bar button image. ToolBar cuts button n at x = n * 16 of the strip, so image 2
// spans x 32 to 47.
constexpr int kButtonWidth = 16;
constexpr int kButtonHeight = 15;

// The meaningful lines of a resource file: trimmed at the end, comments and
// blank lines left out.
QStringList ContentLines(const QString& text) {
  QStringList lines;
  for (const QString& raw : text.split(u'\n')) {
    QString line = raw;
    while (line.endsWith(u'\r') || line.endsWith(u' ')) line.chop(1);
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    lines << line;
  }
  return lines;
}

QString Unescape(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A backslash takes the next character: n and t become newline and tab, and any other
    // character, a second backslash included, stands for itself. A lone backslash at the end is
    // kept.
    if (text[i] == u'\\' && i + 1 < text.size()) {
      const QChar next = text[++i];
      out += next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next;
    } else {
      out += text[i];
    }
  }
  return out;
}

// "KEYWORD rest": the keyword and the text after one blank.
std::pair<QString, QString> SplitKeyword(const QString& line) {
  const QString trimmed = line.trimmed();
  // The split is at the first space of the trimmed line, so "ITEM 57 Open" gives "ITEM" and "57
  // Open". A line with no space gives the whole line and an empty rest.
  const qsizetype blank = trimmed.indexOf(u' ');
  if (blank < 0) return {trimmed, QString()};
  return {trimmed.left(blank), trimmed.mid(blank + 1)};
}

}  // namespace

QHash<QString, QString> ParseStringTable(const QString& text) {
  QHash<QString, QString> table;
  for (const QString& line : ContentLines(text)) {
    const qsizetype tab = line.indexOf(u'\t');
    // A line with no tab, or with a tab at position 0 (an empty key), is skipped. The value is
    // everything after the first tab, and a later line with the same key replaces the earlier one.
    if (tab <= 0) continue;
    table.insert(line.left(tab), Unescape(QStringView(line).mid(tab + 1)));
  }
  return table;
}

MenuResource ParseMenu(const QString& text) {
  MenuResource menu;
  MenuPopup* popup = nullptr;
  for (const QString& line : ContentLines(text)) {
    const auto [keyword, rest] = SplitKeyword(line);
    if (keyword == u"POPUP") {
      menu.push_back({Unescape(rest), {}});
      // `popup` points into `menu` and is taken again from back() after each push_back, since that
      // push_back may reallocate. ITEM and SEPARATOR lines before the first POPUP or after an END
      // are dropped.
      popup = &menu.back();
    } else if (keyword == u"END") {
      popup = nullptr;
    } else if (popup && keyword == u"SEPARATOR") {
      popup->items.push_back({});
    } else if (popup && keyword == u"ITEM") {
      const auto [command, itemText] = SplitKeyword(rest);
      // A command that is not a number gives toInt's 0, so the item is read as a separator.
      popup->items.push_back({command.toInt(), Unescape(itemText)});
    }
  }
  return menu;
}

std::vector<Accelerator> ParseAccelerators(const QString& text) {
  std::vector<Accelerator> table;
  for (const QString& line : ContentLines(text)) {
    // SkipEmptyParts lets several tabs stand between the two fields.
    const QStringList fields = line.split(u'\t', Qt::SkipEmptyParts);
    if (fields.size() != 2) continue;
    table.push_back({QKeySequence(fields[0], QKeySequence::PortableText), fields[1].toInt()});
  }
  return table;
}

ResourceSet::ResourceSet(QStringList folders) : folders_(std::move(folders)) {
  // Later folders first, so that earlier ones overwrite their keys.
  for (auto it = folders_.crbegin(); it != folders_.crend(); ++it) {
    QFile file(*it + QStringLiteral("/strings.txt"));
    if (!file.open(QIODevice::ReadOnly)) continue;
    strings_.insert(ParseStringTable(QString::fromUtf8(file.readAll())));
  }
}

QString ResourceSet::String(int id) const { return String(QString::number(id)); }

QString ResourceSet::String(const QString& key) const { return strings_.value(key); }

QString ResourceSet::StringField(int id, int field) const {
  // For the string "A\nB", field 1 gives "B" and field 2 gives an empty string.
  return String(id).section(u'\n', field, field);
}

QString ResourceSet::FindFile(const QString& name) const {
  for (const QString& folder : folders_) {
    const QString path = folder + u'/' + name;
    if (QFile::exists(path)) return path;
  }
  return QString();
}

std::optional<QString> ResourceSet::ReadText(const QString& name) const {
  QFile file(FindFile(name));
  if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  return QString::fromUtf8(file.readAll());
}

std::optional<MenuResource> ResourceSet::Menu(int id) const {
  const auto text = ReadText(QStringLiteral("menu%1.txt").arg(id));
  if (!text) return std::nullopt;
  return ParseMenu(*text);
}

std::optional<std::vector<Accelerator>> ResourceSet::Accelerators(int id) const {
  const auto text = ReadText(QStringLiteral("accel%1.txt").arg(id));
  if (!text) return std::nullopt;
  return ParseAccelerators(*text);
}

std::optional<std::vector<ToolBarButton>> ResourceSet::ToolBar(int id) const {
  const auto text = ReadText(QStringLiteral("toolbar%1.txt").arg(id));
  if (!text) return std::nullopt;
  const QPixmap strip(FindFile(QStringLiteral("bitmap%1.png").arg(id)));
  std::vector<ToolBarButton> buttons;
  // `image` counts only buttons, so separators take no slot in the strip. A missing bitmap gives a
  // null pixmap, and copies of it are null too.
  int image = 0;
  for (const QString& line : ContentLines(*text)) {
    if (line.trimmed() == u"SEPARATOR") {
      buttons.push_back({});
      continue;
    }
    buttons.push_back({line.trimmed().toInt(),
                       strip.copy(image++ * kButtonWidth, 0, kButtonWidth, kButtonHeight)});
  }
  return buttons;
}

QIcon ResourceSet::Icon(int id) const {
  const QString path = FindFile(QStringLiteral("icon%1.png").arg(id));
  return path.isEmpty() ? QIcon() : QIcon(path);
}

QCursor ResourceSet::Cursor(int id) const {
  const QString path = FindFile(QStringLiteral("cursor%1.png").arg(id));
  if (path.isEmpty()) return QCursor(Qt::ArrowCursor);
  // A hot spot of -1, -1 makes QCursor use the image's centre when cursors.txt lists none for this
  // id. If several lines list the id, the last one wins.
  int hotX = -1;
  int hotY = -1;
  if (const auto spots = ReadText(QStringLiteral("cursors.txt"))) {
    for (const QString& line : ContentLines(*spots)) {
      const QStringList fields = line.split(u'\t');
      if (fields.size() == 3 && fields[0].toInt() == id) {
        hotX = fields[1].toInt();
        hotY = fields[2].toInt();
      }
    }
  }
  return QCursor(QPixmap(path), hotX, hotY);
}

}  // namespace viewer
