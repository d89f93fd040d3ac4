// Reading the service's ini files.
#include "downloader/listing/ini_file.h"

#include <QFile>

#include "common/ascii_case.h"
#include "downloader/platform/qt_bytes.h"

namespace pelmora {
namespace {

// Key names inside a section are matched with the same ASCII case rule as section names.
bool SameName(QByteArrayView a, QByteArrayView b) {
  return ascii::EqualIgnoringCase(View(a), View(b));
}

// What section names are looked up by: equal for names SameName holds for.
QByteArray Folded(QByteArrayView name) {
  // Lowers each byte in a copy of the same length, so "[Data]" and "[DATA]" share one hash key.
  QByteArray folded(name.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < name.size(); ++i) folded[i] = ascii::ToLower(name[i]);
  return folded;
}

}  // namespace

IniFile::IniFile(const QByteArray& text) {
  Section* current = nullptr;
  for (qsizetype start = 0; start < text.size();) {
    // A last line with no LF ends at the text's end; start then passes text.size() and the loop
    // stops.
    qsizetype end = text.indexOf('\n', start);
    if (end < 0) end = text.size();
    QByteArrayView line = QByteArrayView(text).sliced(start, end - start);
    start = end + 1;
    if (line.endsWith('\r')) line.chop(1);
    if (line.isEmpty()) continue;
    if (line.startsWith('[') && line.endsWith(']') && line.size() >= 2) {
      const QByteArrayView name = line.sliced(1, line.size() - 2);
      const QByteArray key = Folded(name);
      // A section opened again resumes the earlier entry, so its lines keep piling onto it and the
      // first spelling stays its name.
      auto known = byName_.constFind(key);
      if (known == byName_.constEnd()) {
        known = byName_.insert(key, sections_.size());
        sections_.append(Section{name.toByteArray(), {}});
      }
      // The pointer is taken after the append, because appending to sections_ may move the
      // sections it points into.
      current = &sections_[*known];
      continue;
    }
    // With no section opened yet, current is null and the line is dropped.
    if (current) current->lines.append(line.toByteArray());
  }
}

std::optional<IniFile> IniFile::Load(const QString& path, qint64 maxBytes) {
  QFile file(path);
  // A file already over the limit by its reported size is refused without reading any of it.
  if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes) return std::nullopt;
  // One byte past the limit tells a file that grew since its size was read.
  const QByteArray text = file.read(maxBytes + 1);
  if (text.size() > maxBytes) return std::nullopt;
  return IniFile(text);
}

const IniFile::Section* IniFile::Find(QByteArrayView name) const {
  const auto found = byName_.constFind(Folded(name));
  return found != byName_.constEnd() ? &sections_[*found] : nullptr;
}

bool IniFile::SectionExists(QByteArrayView section) const { return Find(section) != nullptr; }

QList<QByteArray> IniFile::SectionLines(QByteArrayView section) const {
  const Section* found = Find(section);
  return found ? found->lines : QList<QByteArray>();
}

QByteArray IniFile::ReadString(QByteArrayView section, QByteArrayView key) const {
  return Value(section, key).value_or(QByteArray());
}

std::optional<QByteArray> IniFile::Value(QByteArrayView section, QByteArrayView key) const {
  const Section* found = Find(section);
  if (!found) return std::nullopt;
  for (const QByteArray& line : found->lines) {
    const qsizetype equals = line.indexOf('=');
    // The key is only the text before the line's first "=", so "url=a=b" gives "a=b"; the first
    // matching line wins over later repeats.
    if (equals >= 0 && SameName(QByteArrayView(line).first(equals), key)) {
      return line.mid(equals + 1);
    }
  }
  return std::nullopt;
}

QList<QByteArray> IniFile::SectionNames() const {
  QList<QByteArray> names;
  for (const Section& section : sections_) names.append(section.name);
  return names;
}

}  // namespace pelmora
