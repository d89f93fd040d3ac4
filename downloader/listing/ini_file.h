// The service's ini files (settings file, banner file) as the downloader reads
// them: a line that starts with "[" and ends with "]" opens the section named
// between them; every other non-empty line belongs to the section opened
// last, byte for byte (nothing is trimmed, ";" starts no comment, CP932 text
// stays as it came). Empty lines and lines before the first section are
// dropped. Section and key names match without regard to ASCII case; a section
// named twice continues where it was first opened. A section's lines come back
// in file order, so a key may repeat. Finding a section takes the same time
// however many sections the file has.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace pelmora {

class IniFile {
 public:
  // Splits `text` at LF; a CR before the LF belongs to the line end.
  explicit IniFile(const QByteArray& text);
  // The file at `path`; nullopt when it cannot be read or is longer than
  // `maxBytes`, which is then all that is read of it.
  static std::optional<IniFile> Load(const QString& path, qint64 maxBytes);

  bool SectionExists(QByteArrayView section) const;
  // The section's lines in file order; empty when it does not exist.
  QList<QByteArray> SectionLines(QByteArrayView section) const;
  // The text after "<key>=" on the section's first line whose key (the text
  // before its first "=") matches; empty when there is none.
  QByteArray ReadString(QByteArrayView section, QByteArrayView key) const;
  // As ReadString, but nullopt when the key is missing (an empty value is
  // still a value).
  std::optional<QByteArray> Value(QByteArrayView section, QByteArrayView key) const;
  // Section names in the order they were first opened.
  QList<QByteArray> SectionNames() const;

 private:
  struct Section {
    QByteArray name;
    QList<QByteArray> lines;
  };
  const Section* Find(QByteArrayView name) const;

  QList<Section> sections_;
  // Index into sections_ by the name in ASCII lower case.
  QHash<QByteArray, qsizetype> byName_;
};

}  // namespace pelmora
