// Reading and writing the downloader's settings, section by section.
#include "downloader/config/pelmora_settings.h"

#include "downloader/platform/qt_cp932.h"

namespace pelmora {
namespace {

// These names are the stored section keys; renaming one orphans every value already written under
// it.
const QString kWindowSection = QStringLiteral("frmRuvNavi");
const QString kOptionSection = QStringLiteral("frmOption");
const QString kStartSection = QStringLiteral("fraStart1.");

std::optional<int> ParseInt(const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  bool ok = false;
  // Surrounding blanks are trimmed, so " 12 " reads as 12, while "1.5" or a blank text fails and
  // the caller's fallback applies.
  const int value = text->trimmed().toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return value;
}

QString BoolText(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

// Enciphered values: a text that is not valid Base64 reads as empty.
QString ReadEnciphered(const SettingsStore& store, const CredentialCipher& cipher,
                       const QString& key) {
  // A missing value reads as empty, like one that is not valid Base64.
  const std::optional<QString> stored = store.Read(kOptionSection, key);
  if (!stored) return {};
  const std::optional<std::string> plain =
      cipher.DecryptText(stored->toStdString(), kSubscriberValues);
  if (!plain) return {};
  // The deciphered bytes are CP932 text; with no integrity check, other key integers yield garbled
  // text rather than an empty value.
  return FromCp932(*plain);
}

QString Enciphered(const CredentialCipher& cipher, const QString& plain) {
  // The text is encoded as CP932 before enciphering, the reverse of ReadEnciphered.
  return QString::fromStdString(cipher.EncryptText(View(ToCp932(plain)), kSubscriberValues));
}

QString DirKey(int kind) { return QStringLiteral("gDir_") + DataKindCode(kind); }
QString ChkKey(int kind) { return QStringLiteral("chk_") + DataKindCode(kind); }

}  // namespace

int ReadInt(const SettingsStore& store, const QString& section, const QString& key, int fallback) {
  return ParseInt(store.Read(section, key)).value_or(fallback);
}

bool ReadBool(const SettingsStore& store, const QString& section, const QString& key,
              bool fallback) {
  const std::optional<int> value = ParseInt(store.Read(section, key));
  // "2" and "-1" read as true, while "yes" does not parse and gives the fallback, not false.
  return value ? *value != 0 : fallback;
}

QString ReadString(const SettingsStore& store, const QString& section, const QString& key,
                   const QString& fallback) {
  // No parsing is applied; only a value that Read reports missing takes the fallback.
  return store.Read(section, key).value_or(fallback);
}

PelmoraSettings LoadSettings(const SettingsStore& store, const CredentialCipher& cipher,
                             const SettingsDefaults& defaults) {
  PelmoraSettings s;
  // There is no fallback here: a missing or unparsable position stays nullopt, which centres the
  // window.
  s.Top = ParseInt(store.Read(kWindowSection, QStringLiteral("Top")));
  s.Left = ParseInt(store.Read(kWindowSection, QStringLiteral("Left")));

  // The lambdas capture the store by reference; the keys are ASCII, so QLatin1String is enough.
  const auto option_int = [&](const char* key, int fallback) {
    return ReadInt(store, kOptionSection, QLatin1String(key), fallback);
  };
  const auto option_bool = [&](const char* key, bool fallback) {
    return ReadBool(store, kOptionSection, QLatin1String(key), fallback);
  };
  // -1 marks that no plan or course was chosen; SelectProfile then reads the first course column.
  s.gJuryo = option_int("gJuryo", kNoPlan);
  s.gCourse = option_int("gCourse", kNoCourse);
  s.gUserName = ReadString(store, kOptionSection, QStringLiteral("gUserName"));
  s.gPass = ReadEnciphered(store, cipher, QStringLiteral("gPass"));
  s.gBitCash = ReadEnciphered(store, cipher, QStringLiteral("gBitCash"));
  for (int kind = 0; kind < kDataKindCount; ++kind) {
    // Every data kind's folder defaults to the same data folder.
    s.gDir[kind] = ReadString(store, kOptionSection, DirKey(kind), defaults.dataFolder);
  }
  s.gNewData = option_bool("gNewData", true);
  s.gOverwrite = option_bool("gOverwrite", true);
  s.gDateSeigen = option_int("gDateSeigen", 0);

  // radAll and radSelect are read separately, so a hand-edited file can make both true or both
  // false.
  s.start.radAll = ReadBool(store, kStartSection, QStringLiteral("radAll"), true);
  s.start.radSelect = ReadBool(store, kStartSection, QStringLiteral("radSelect"), false);
  for (int kind = 0; kind < kDataKindCount; ++kind) {
    s.start.chk[kind] = ReadBool(store, kStartSection, ChkKey(kind), false);
  }

  s.gSyubetSyu = option_int("gSyubetSyu", 0);
  s.gSyubetSei = option_int("gSyubetSei", 0);
  s.gLatestSyu = option_bool("gLatestSyu", true);
  s.gLatestSei = option_bool("gLatestSei", true);
  // Both ends of the range default to today's date in short form.
  s.gRangeSei1 = ReadString(store, kOptionSection, QStringLiteral("gRangeSei1"), defaults.today);
  s.gRangeSei2 = ReadString(store, kOptionSection, QStringLiteral("gRangeSei2"), defaults.today);
  return s;
}

void SaveSettings(SettingsStore& store, const CredentialCipher& cipher, const PelmoraSettings& s,
                  int top, int left, int height) {
  // Height is saved here but LoadSettings never reads it back.
  store.Write(kWindowSection, QStringLiteral("Top"), QString::number(top));
  store.Write(kWindowSection, QStringLiteral("Left"), QString::number(left));
  store.Write(kWindowSection, QStringLiteral("Height"), QString::number(height));

  const auto option = [&](const char* key, const QString& value) {
    store.Write(kOptionSection, QLatin1String(key), value);
  };
  option("gJuryo", QString::number(s.gJuryo));
  option("gCourse", QString::number(s.gCourse));
  option("gUserName", s.gUserName);
  // The password and the prepaid-card value are enciphered anew on each save; with a fixed IV the
  // same text always gives the same stored value.
  option("gPass", Enciphered(cipher, s.gPass));
  option("gBitCash", Enciphered(cipher, s.gBitCash));
  // Every kind is written, so each folder key exists after the first save.
  for (int kind = 0; kind < kDataKindCount; ++kind) {
    store.Write(kOptionSection, DirKey(kind), s.gDir[kind]);
  }
  option("gNewData", BoolText(s.gNewData));
  option("gOverwrite", BoolText(s.gOverwrite));
  option("gDateSeigen", QString::number(s.gDateSeigen));

  store.Write(kStartSection, QStringLiteral("radAll"), BoolText(s.start.radAll));
  store.Write(kStartSection, QStringLiteral("radSelect"), BoolText(s.start.radSelect));
  for (int kind = 0; kind < kDataKindCount; ++kind) {
    store.Write(kStartSection, ChkKey(kind), BoolText(s.start.chk[kind]));
  }

  option("gSyubetSyu", QString::number(s.gSyubetSyu));
  option("gSyubetSei", QString::number(s.gSyubetSei));
  option("gLatestSyu", BoolText(s.gLatestSyu));
  option("gLatestSei", BoolText(s.gLatestSei));
  option("gRangeSei1", s.gRangeSei1);
  option("gRangeSei2", s.gRangeSei2);
}

}  // namespace pelmora
