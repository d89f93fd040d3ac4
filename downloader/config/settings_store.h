// The settings store: named string values in sections, as the program keeps
// its settings ("Software\Pelmora" with one group per section). On Windows it
// is the registry under HKEY_CURRENT_USER; elsewhere an ini file readable by
// the user alone, in the user's configuration folder unless a path is given.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>
#include <optional>

namespace pelmora {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The value, or nullopt when the section or the value is missing.
  virtual std::optional<QString> Read(const QString& section, const QString& key) const = 0;
  virtual void Write(const QString& section, const QString& key, const QString& value) = 0;
  // Makes the writes durable; false when the store could not be written.
  virtual bool Flush() = 0;
};

class QSettingsStore : public SettingsStore {
 public:
  // The user's store: the registry key on Windows, the default ini file elsewhere.
  QSettingsStore();
  // An ini file at `iniPath` (tests, or a store of one's own).
  explicit QSettingsStore(const QString& iniPath);

  std::optional<QString> Read(const QString& section, const QString& key) const override;
  void Write(const QString& section, const QString& key, const QString& value) override;
  bool Flush() override;

  // The ini file used off Windows: <configuration folder>/Pelmora/Pelmora.ini.
  static QString DefaultIniPath();

 private:
  void RestrictToOwner();

  std::unique_ptr<QSettings> settings_;
  QString iniPath_;  // empty for the registry
};

}  // namespace pelmora
