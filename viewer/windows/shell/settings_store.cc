// SettingsStore over QSettings: the native format (the registry on Windows),
// an ini file elsewhere.
#include "viewer/windows/shell/settings_store.h"

#include <QSettings>

namespace viewer {
namespace {

std::unique_ptr<QSettings> NativeSettings(const QString& registryKey) {
  // "maker\product" gives HKCU\Software\maker\product, or <config>/maker/product.ini.
  const QString organization = registryKey.section(u'\\', 0, 0);
  // This keeps everything after the first backslash, so "a\b\c" gives "b\c", which becomes "b/c"
  // below. A key with no backslash gives an empty application.
  const QString application = registryKey.section(u'\\', 1);
#ifdef Q_OS_WIN
  const QSettings::Format format = QSettings::NativeFormat;
#else
  const QSettings::Format format = QSettings::IniFormat;
#endif
  return std::make_unique<QSettings>(format, QSettings::UserScope, organization,
                                     QString(application).replace(u'\\', u'/'));
}

}  // namespace

SettingsStore::SettingsStore(const QString& registryKey, const QString& appName)
    : SettingsStore(NativeSettings(registryKey), appName) {}

SettingsStore::SettingsStore(std::unique_ptr<QSettings> settings, const QString& appName)
    : settings_(std::move(settings)), appName_(appName) {}

std::unique_ptr<SettingsStore> SettingsStore::AtFile(const QString& iniPath,
                                                     const QString& appName) {
  // An ini file at iniPath, on every platform, instead of the native store.
  return std::unique_ptr<SettingsStore>(
      new SettingsStore(std::make_unique<QSettings>(iniPath, QSettings::IniFormat), appName));
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::Key(const QString& section, const QString& entry) const {
  // Backslashes in the section become slashes, so section "ControlBars\State" with entry "Bar0"
  // becomes app/ControlBars/State/Bar0, which QSettings nests as groups.
  return appName_ + u'/' + QString(section).replace(u'\\', u'/') + u'/' + entry;
}

int SettingsStore::GetInt(const QString& section, const QString& entry, int defaultValue) const {
  bool ok = false;
  const int value = settings_->value(Key(section, entry)).toInt(&ok);
  // A value that is missing or does not convert to an int gives defaultValue, while a stored "0"
  // gives 0.
  return ok ? value : defaultValue;
}

void SettingsStore::WriteInt(const QString& section, const QString& entry, int value) {
  settings_->setValue(Key(section, entry), value);
  // Each write is synced at once, so the value reaches the store even if nothing else syncs it
  // later.
  settings_->sync();
}

QString SettingsStore::GetString(const QString& section, const QString& entry,
                                 const QString& defaultValue) const {
  return settings_->value(Key(section, entry), defaultValue).toString();
}

void SettingsStore::WriteString(const QString& section, const QString& entry,
                                const QString& value) {
  settings_->setValue(Key(section, entry), value);
  settings_->sync();
}

QByteArray SettingsStore::GetBytes(const QString& section, const QString& entry) const {
  // A missing value gives an empty array.
  return settings_->value(Key(section, entry)).toByteArray();
}

void SettingsStore::WriteBytes(const QString& section, const QString& entry,
                               const QByteArray& value) {
  settings_->setValue(Key(section, entry), value);
  settings_->sync();
}

bool SettingsStore::Contains(const QString& section, const QString& entry) const {
  return settings_->contains(Key(section, entry));
}

// The ini file's path, or the registry path for the native store on Windows.
QString SettingsStore::Location() const { return settings_->fileName(); }

}  // namespace viewer
