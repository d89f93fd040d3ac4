// The user's special folders and the program's own folder. An empty result
// means the platform could not name the folder; callers treat it as an error
// rather than fall back to the filesystem root.
#pragma once

#include <QString>

namespace pelmora {

class Folders {
 public:
  virtual ~Folders() = default;
  virtual QString AppDataFolder() const = 0;    // per-user application data
  virtual QString DocumentsFolder() const = 0;  // the user's documents
  virtual QString ProgramFolder() const = 0;    // the folder of the program file
};

// QStandardPaths: the generic data location (the user's application-data
// folder on Windows, ~/.local/share elsewhere) and the documents location.
class StandardFolders : public Folders {
 public:
  QString AppDataFolder() const override;
  QString DocumentsFolder() const override;
  QString ProgramFolder() const override;
};

// The path itself if it ends in a folder delimiter ("/" or "\"), else the
// path followed by "/"; an empty path gives "/".
QString IncludeTrailingDelimiter(const QString& path);

}  // namespace pelmora
