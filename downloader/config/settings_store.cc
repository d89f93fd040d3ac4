// QSettings behind the settings store. The ini file holds an enciphered
// password, so it is created readable and writable by its owner only before
// QSettings first saves it (QSettings' atomic save keeps the permissions of
// the file it replaces).
#include "downloader/config/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace pelmora {
namespace {

QString Key(const QString& section, const QString& key) { return section + '/' + key; }

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

}  // namespace

QSettingsStore::QSettingsStore() {
#ifdef Q_OS_WIN
  settings_ = std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\Pelmora"),
                                          QSettings::NativeFormat);
#else
  iniPath_ = DefaultIniPath();
  settings_ = std::make_unique<QSettings>(iniPath_, QSettings::IniFormat);
#endif
}

QSettingsStore::QSettingsStore(const QString& iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)), iniPath_(iniPath) {}

QString QSettingsStore::DefaultIniPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Pelmora/Pelmora.ini");
}

std::optional<QString> QSettingsStore::Read(const QString& section, const QString& key) const {
  const QVariant value = settings_->value(Key(section, key));
  if (!value.isValid()) return std::nullopt;
  return value.toString();
}

void QSettingsStore::Write(const QString& section, const QString& key, const QString& value) {
  settings_->setValue(Key(section, key), value);
}

void QSettingsStore::RestrictToOwner() {
  if (iniPath_.isEmpty()) return;
  QDir().mkpath(QFileInfo(iniPath_).absolutePath());
  QFile file(iniPath_);
  if (!file.exists() && file.open(QIODevice::WriteOnly)) file.close();
  file.setPermissions(kOwnerOnly);
}

bool QSettingsStore::Flush() {
  RestrictToOwner();
  settings_->sync();
  RestrictToOwner();
  return settings_->status() == QSettings::NoError;
}

}  // namespace pelmora
