// An in-memory settings store for tests: what was written can be read back
// and inspected, and a flush can be made to fail.
#pragma once

#include <QMap>
#include <QPair>

#include "downloader/config/settings_store.h"

namespace pelmora {

class MemorySettingsStore : public SettingsStore {
 public:
  std::optional<QString> Read(const QString& section, const QString& key) const override {
    const auto it = values.find({section, key});
    if (it == values.end()) return std::nullopt;
    return *it;
  }
  void Write(const QString& section, const QString& key, const QString& value) override {
    values[{section, key}] = value;
    ++writes;
  }
  bool Flush() override {
    ++flushes;
    return !failFlush;
  }

  // Test shorthands (braces would confuse the assertion macros).
  QString Value(const QString& section, const QString& key) const {
    return values.value({section, key});
  }
  bool Has(const QString& section, const QString& key) const {
    return values.contains({section, key});
  }
  void Set(const QString& section, const QString& key, const QString& value) {
    values[{section, key}] = value;
  }

  QMap<QPair<QString, QString>, QString> values;
  int writes = 0;
  int flushes = 0;
  bool failFlush = false;
};

}  // namespace pelmora
