// Reading pictures under the notice's rules.
#include "downloader/notice/picture_loader.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

#include "downloader/notice/jpeg_decoder.h"

namespace notice {
namespace {

const QStringList kReadableExtensions = {"bmp", "ico", "gif", "png", "jpg", "jpeg"};

QString Key(const PicturePath& picture) {
  return QString::fromStdU16String(picture.scheme) + QChar(u'\n') +
         QString::fromStdU16String(picture.path);
}

QImage ReadWithQt(const QString& path, const QByteArray& format, qint64 max_pixels) {
  QImageReader reader(path, format);
  reader.setDecideFormatFromContent(false);
  const QSize size = reader.size();
  if (!size.isValid() || qint64(size.width()) * size.height() > max_pixels) return {};
  return reader.read();
}

// "..", or any other name made only of dots and blanks but ".": Windows drops
// the trailing dots and blanks of a name, so "..." or ".. " climbs as ".."
// does, and " " names no folder at all.
bool IsDotsAndBlanks(const QString& segment) {
  if (segment.isEmpty() || segment == QLatin1String(".")) return false;
  return std::all_of(segment.begin(), segment.end(),
                     [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char(' '); });
}

}  // namespace

PictureSettings PictureSettings::ForApplication() {
  PictureSettings settings;
  const QString folder = QCoreApplication::applicationDirPath();
  settings.roots = {folder};
  settings.program_folder = folder + QLatin1Char('/');
  return settings;
}

std::optional<PictureSize> PictureLoader::Size(const PicturePath& picture) {
  const QImage& image = Image(picture);
  if (image.isNull()) return std::nullopt;
  return PictureSize{image.width(), image.height()};
}

const QImage& PictureLoader::Image(const PicturePath& picture) {
  const QString key = Key(picture);
  auto it = cache_.find(key);
  if (it == cache_.end()) it = cache_.insert(key, Load(picture));
  return *it;
}

QImage PictureLoader::Load(const PicturePath& picture) const {
  const QString path = QString::fromStdU16String(picture.path);
  if (picture.scheme == u"res") return LoadResource(path.toUpper());
  // Any other scheme but a file one is a web address or the like: no file.
  if (!picture.scheme.empty() && picture.scheme != u"file" && picture.scheme.size() > 1) return {};
  return LoadFile(path);
}

QImage PictureLoader::LoadResource(const QString& name) const {
  static const QRegularExpression kName(QStringLiteral("^[A-Z0-9_-]{1,64}$"));
  if (!kName.match(name).hasMatch()) return {};
  return ReadWithQt(settings_.resource_folder + QLatin1Char('/') + name + QStringLiteral(".bmp"),
                    "bmp", settings_.max_pixels);
}

bool PictureLoader::IsWrittenBelowRoot(const QString& path) const {
  // Drive letters are case-blind, and so is every Windows path.
#ifdef Q_OS_WIN
  constexpr Qt::CaseSensitivity kCase = Qt::CaseInsensitive;
#else
  constexpr Qt::CaseSensitivity kCase = Qt::CaseSensitive;
#endif
  const QString cleaned = QDir::cleanPath(path);
  for (const QString& root : settings_.roots) {
    QString prefix = QDir::cleanPath(QDir::fromNativeSeparators(root));
    if (prefix.isEmpty()) continue;
    if (!prefix.endsWith(QLatin1Char('/'))) prefix += QLatin1Char('/');
    if (cleaned.startsWith(prefix, kCase)) return true;
  }
  return false;
}

bool PictureLoader::IsBelowRoot(const QString& canonical_path) const {
  for (const QString& root : settings_.roots) {
    const QString canonical_root = QFileInfo(root).canonicalFilePath();
    if (canonical_root.isEmpty()) continue;
    const QString prefix = canonical_root.endsWith(QLatin1Char('/'))
                               ? canonical_root
                               : canonical_root + QLatin1Char('/');
    if (canonical_path.startsWith(prefix)) return true;
  }
  return false;
}

QImage PictureLoader::LoadFile(const QString& written_path) const {
  // Notices name Windows paths; a backslash is never part of a name here.
  QString path = written_path;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (path.isEmpty()) return {};
  // The text may have come over plain http, and merely resolving some paths
  // reaches out: \\host\share opens a network share on Windows. So a
  // share, a climb with ".." (or a name Windows reads as ".."), or a drive
  // or absolute path that is not written below an allowed folder is refused
  // before the file system is asked anything.
  if (path.startsWith(QLatin1String("//"))) return {};
  const QStringList segments = path.split(QLatin1Char('/'));
  if (std::any_of(segments.begin(), segments.end(), IsDotsAndBlanks)) return {};
  const bool drive = path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter() &&
                     path[0].unicode() < 0x80;
  const QString joined = drive ? path : QDir(settings_.program_folder).filePath(path);
  if (!IsWrittenBelowRoot(joined)) return {};
  QFileInfo info(joined);
  const QString canonical = info.canonicalFilePath();
  if (canonical.isEmpty() || !IsBelowRoot(canonical)) return {};
  info = QFileInfo(canonical);
  const QString extension = info.suffix().toLower();
  if (!info.isFile() || info.size() > settings_.max_file_bytes ||
      !kReadableExtensions.contains(extension)) {
    return {};
  }
  if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg")) {
    QFile file(canonical);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return DecodeJpeg(file.read(settings_.max_file_bytes), settings_.max_pixels);
  }
  return ReadWithQt(canonical, extension.toLatin1(), settings_.max_pixels);
}

}  // namespace notice
