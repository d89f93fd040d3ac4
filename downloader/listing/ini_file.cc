// Reading the service's ini files.
#include "downloader/listing/ini_file.h"

#include <QFile>

#include "common/ascii_case.h"
#include "downloader/platform/qt_bytes.h"

namespace pelmora {
namespace {

bool SameName(QByteArrayView a, QByteArrayView b) {
  return ascii::EqualIgnoringCase(View(a), View(b));
}

}  // namespace

IniFile::IniFile(const QByteArray& text) {
  Section* current = nullptr;
  for (qsizetype start = 0; start < text.size();) {
    qsizetype end = text.indexOf('\n', start);
    if (end < 0) end = text.size();
    QByteArrayView line = QByteArrayView(text).sliced(start, end - start);
    start = end + 1;
    if (line.endsWith('\r')) line.chop(1);
    if (line.isEmpty()) continue;
    if (line.startsWith('[') && line.endsWith(']') && line.size() >= 2) {
      const QByteArrayView name = line.sliced(1, line.size() - 2);
      const qsizetype known = IndexOf(name);
      current =
          known >= 0 ? &sections_[known] : &sections_.emplace_back(Section{name.toByteArray(), {}});
      continue;
    }
    if (current) current->lines.append(line.toByteArray());
  }
}

std::optional<IniFile> IniFile::Load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return IniFile(file.readAll());
}

qsizetype IniFile::IndexOf(QByteArrayView name) const {
  for (qsizetype i = 0; i < sections_.size(); ++i) {
    if (SameName(sections_[i].name, name)) return i;
  }
  return -1;
}

const IniFile::Section* IniFile::Find(QByteArrayView name) const {
  const qsizetype index = IndexOf(name);
  return index >= 0 ? &sections_[index] : nullptr;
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
