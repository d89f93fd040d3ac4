// Pictures of the notice. The notice comes from the network, so a picture is
// read only when its path is written below one of the allowed folders (no
// network share, no ".." nor any other name made only of dots and blanks
// but ".", no drive or absolute path elsewhere: refused before
// the file system is asked), is a regular file below one of them (the
// program's folder unless set otherwise), has the extension of a format we
// read (bmp, ico, gif, png, jpg, jpeg), is no bigger than the file cap and
// decodes to no more pixels than the pixel cap. "res" pictures are bitmaps
// of the program, found by upper-case name in the resource folder. Anything
// else gives no picture: the layout keeps its empty box and goes on.
// Windows metafiles are not read (see the project notes).
#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include "downloader/notice/core/layout.h"

namespace notice {

struct PictureSettings {
  QStringList roots;       // folders pictures may come from (with their subfolders)
  QString program_folder;  // what "%app%" stands for, ending in "/"
  QString resource_folder = QStringLiteral(":/notice");  // "res:name" is <folder>/NAME.bmp
  qint64 max_file_bytes = 8 * 1024 * 1024;
  qint64 max_pixels = 4096 * 4096;

  // The program's folder as root, "%app%" and resource folder.
  static PictureSettings ForApplication();
};

class PictureLoader : public PictureSource {
 public:
  explicit PictureLoader(PictureSettings settings) : settings_(std::move(settings)) {}

  std::optional<PictureSize> Size(const PicturePath& picture) override;
  // The picture, read once and kept until Clear; a null image when none.
  const QImage& Image(const PicturePath& picture);
  // Forgets every picture read, so that the next render reads files afresh.
  void Clear() { cache_.clear(); }

  const PictureSettings& settings() const { return settings_; }

 private:
  QImage Load(const PicturePath& picture) const;
  QImage LoadFile(const QString& path) const;
  QImage LoadResource(const QString& name) const;
  bool IsBelowRoot(const QString& canonical_path) const;
  // By the text alone, without asking the file system.
  bool IsWrittenBelowRoot(const QString& path) const;

  PictureSettings settings_;
  QHash<QString, QImage> cache_;
};

}  // namespace notice
