// The viewer's profile settings, in the shape of the class library's profile
// functions: values addressed by section and entry below one key. On Windows
// the store is the registry, HKEY_CURRENT_USER\Software\<registry key>\<app
// name>\<section>; elsewhere an ini file under the user's configuration folder
// (<config>/<registry key>.ini, the key's backslashes becoming folders). Tests
// give a file path of their own instead.
//
// Values are written at once (each write syncs), so a crash after a write
// loses nothing. A section may hold a backslash ("ControlBars\State"): it
// names a subkey, as in the registry.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QSettings;

namespace viewer {

class SettingsStore {
 public:
  // The user's store for `registryKey` (e.g. "vantoro\Vistrel") and the
  // application name (e.g. "Vistrok3"), in the platform's native place.
  SettingsStore(const QString& registryKey, const QString& appName);
  // An ini file at `iniPath`, for tests.
  static std::unique_ptr<SettingsStore> AtFile(const QString& iniPath, const QString& appName);
  ~SettingsStore();

  int GetInt(const QString& section, const QString& entry, int defaultValue) const;
  void WriteInt(const QString& section, const QString& entry, int value);
  QString GetString(const QString& section, const QString& entry,
                    const QString& defaultValue = QString()) const;
  void WriteString(const QString& section, const QString& entry, const QString& value);
  QByteArray GetBytes(const QString& section, const QString& entry) const;
  void WriteBytes(const QString& section, const QString& entry, const QByteArray& value);
  bool Contains(const QString& section, const QString& entry) const;

  // Where the values live: the ini file's path, or the registry path.
  QString Location() const;

 private:
  SettingsStore(std::unique_ptr<QSettings> settings, const QString& appName);
  QString Key(const QString& section, const QString& entry) const;

  std::unique_ptr<QSettings> settings_;
  QString appName_;
};

}  // namespace viewer
