/*
 * Checks LoadSettings and SaveSettings over an in-memory store and over an ini file. Loading gives
 * the default for every missing or unreadable value. Saving writes every value as text and
 * enciphers the password and card value with selector 1. A save followed by a load returns the
 * same settings. All tests share one cipher built from the default key integers.
 */
#include "downloader/config/pelmora_settings.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>

#include "common/cp932.h"
#include "downloader/config/service_config.h"
#include "tests/downloader/settings_store_fake.h"
#include "tests/support/param_names.h"

namespace {

using pelmora::CredentialCipher;
using pelmora::LoadSettings;
using pelmora::MemorySettingsStore;
using pelmora::PelmoraSettings;
using pelmora::SaveSettings;

// The function-local static builds the cipher on first use, and every test then reuses that one
// instance.
const CredentialCipher& Cipher() {
  static const CredentialCipher cipher(pelmora::ServiceConfig::Defaults().keyIntegers);
  return cipher;
}
// The data folder that missing per-kind folders fall back to, and the date that the results range
// defaults to.
const pelmora::SettingsDefaults kDefaults{"/home/u/Documents/My RuvData/", "2026/12/12"};

TEST(PelmoraSettings, EmptyStoreGivesEveryDefault) {
  const MemorySettingsStore store;
  const PelmoraSettings s = LoadSettings(store, Cipher(), kDefaults);
  EXPECT_FALSE(s.Top.has_value());
  EXPECT_FALSE(s.Left.has_value());
  EXPECT_EQ(s.gJuryo, -1);
  EXPECT_EQ(s.gCourse, -1);
  EXPECT_EQ(s.gUserName, "");
  EXPECT_EQ(s.gPass, "");
  EXPECT_EQ(s.gBitCash, "");
  // Every per-kind folder falls back to the same data folder.
  for (const QString& dir : s.gDir) EXPECT_EQ(dir, kDefaults.dataFolder);
  EXPECT_TRUE(s.gNewData);
  EXPECT_TRUE(s.gOverwrite);
  EXPECT_EQ(s.gDateSeigen, 0);
  EXPECT_TRUE(s.start.radAll);
  EXPECT_FALSE(s.start.radSelect);
  for (bool down : s.start.chk) EXPECT_FALSE(down);
  EXPECT_EQ(s.gSyubetSyu, 0);
  EXPECT_EQ(s.gSyubetSei, 0);
  EXPECT_TRUE(s.gLatestSyu);
  EXPECT_TRUE(s.gLatestSei);
  EXPECT_EQ(s.gRangeSei1, kDefaults.today);
  EXPECT_EQ(s.gRangeSei2, kDefaults.today);
}

// Moves every field away from its default. Top is negative, the password holds a semicolon and
// non-ASCII text, and the card value is only semicolons, so a round trip that splits or transcodes
// wrongly shows up.
PelmoraSettings Changed() {
  PelmoraSettings s;
  s.Top = -40;
  s.Left = 3000;
  s.gJuryo = 0;
  s.gCourse = 2;
  s.gUserName = "abc12345";
  s.gPass = QStringLiteral("パス;word");
  s.gBitCash = ";;;";
  for (int kind = 0; kind < pelmora::kDataKindCount; ++kind) {
    s.gDir[kind] = QStringLiteral("/data/種別%1/").arg(kind);
  }
  s.gNewData = false;
  s.gOverwrite = false;
  s.gDateSeigen = 2;
  s.gSyubetSyu = 2;
  s.gSyubetSei = 1;
  s.gLatestSyu = false;
  s.gLatestSei = false;
  s.gRangeSei1 = "2026/11/01";
  s.gRangeSei2 = "2026/11/30";
  s.start.radAll = false;
  s.start.radSelect = true;
  s.start.chk[pelmora::kFket5] = true;
  s.start.chk[pelmora::kLb] = true;
  return s;
}

// Compares every field a load is expected to restore, position included.
void ExpectSame(const PelmoraSettings& a, const PelmoraSettings& b) {
  EXPECT_EQ(a.Top, b.Top);
  EXPECT_EQ(a.Left, b.Left);
  EXPECT_EQ(a.gJuryo, b.gJuryo);
  EXPECT_EQ(a.gCourse, b.gCourse);
  EXPECT_EQ(a.gUserName, b.gUserName);
  EXPECT_EQ(a.gPass, b.gPass);
  EXPECT_EQ(a.gBitCash, b.gBitCash);
  EXPECT_EQ(a.gDir, b.gDir);
  EXPECT_EQ(a.gNewData, b.gNewData);
  EXPECT_EQ(a.gOverwrite, b.gOverwrite);
  EXPECT_EQ(a.gDateSeigen, b.gDateSeigen);
  EXPECT_EQ(a.gSyubetSyu, b.gSyubetSyu);
  EXPECT_EQ(a.gSyubetSei, b.gSyubetSei);
  EXPECT_EQ(a.gLatestSyu, b.gLatestSyu);
  EXPECT_EQ(a.gLatestSei, b.gLatestSei);
  EXPECT_EQ(a.gRangeSei1, b.gRangeSei1);
  EXPECT_EQ(a.gRangeSei2, b.gRangeSei2);
  EXPECT_EQ(a.start.radAll, b.start.radAll);
  EXPECT_EQ(a.start.radSelect, b.start.radSelect);
  EXPECT_EQ(a.start.chk, b.start.chk);
}

TEST(PelmoraSettings, RoundTripThroughTheStore) {
  MemorySettingsStore store;
  const PelmoraSettings saved = Changed();
  // Top and Left are passed apart from the settings. The height 734 has no settings field, yet the
  // store must hold it as text.
  SaveSettings(store, Cipher(), saved, *saved.Top, *saved.Left, 734);
  ExpectSame(LoadSettings(store, Cipher(), kDefaults), saved);
  EXPECT_EQ(store.Value("frmRuvNavi", "Height"), "734");
  // Booleans are stored as 0 or 1. Note that the start-page section name ends with a dot.
  EXPECT_EQ(store.Value("frmOption", "gNewData"), "0");
  EXPECT_EQ(store.Value("fraStart1.", "chk_fket5"), "1");
  EXPECT_EQ(store.Value("fraStart1.", "chk_hb"), "0");
}

TEST(PelmoraSettings, PasswordAndCardAreStoredEncipheredWithSelectorOne) {
  MemorySettingsStore store;
  SaveSettings(store, Cipher(), Changed(), 0, 0, 0);
  const std::string stored_pass = store.Value("frmOption", "gPass").toStdString();
  // The stored password must not contain the plain text. Deciphering it with selector 1 gives back
  // the CP932 bytes of the original.
  EXPECT_EQ(stored_pass.find("word"), std::string::npos);
  EXPECT_EQ(Cipher().DecryptText(stored_pass, 1), cp932::FromUtf8("パス;word"));
  EXPECT_EQ(Cipher().DecryptText(store.Value("frmOption", "gBitCash").toStdString(), 1), ";;;");
}

TEST(PelmoraSettings, WritesEveryValueSoTheStoreIsCompleteAfterTheFirstRun) {
  MemorySettingsStore store;
  // Saving what an empty store loads writes all 45 keys, so every key exists after the first run.
  // An empty password is stored as empty text, not as enciphered text.
  SaveSettings(store, Cipher(), LoadSettings(store, Cipher(), kDefaults), 10, 20, 30);
  // 3 window values, 8 + 13 + 6 option values, 2 + 13 start-page values.
  EXPECT_EQ(store.values.size(), 3 + 27 + 15);
  EXPECT_EQ(store.Value("frmOption", "gJuryo"), "-1");
  EXPECT_EQ(store.Value("frmOption", "gDir_lb"), kDefaults.dataFolder);
  EXPECT_EQ(store.Value("frmOption", "gPass"), "");
  EXPECT_EQ(store.Value("frmOption", "gRangeSei2"), kDefaults.today);
  EXPECT_EQ(store.Value("fraStart1.", "radAll"), "1");
}

// One stored text and the integer that the loaded field should read as.
struct BadValue {
  const char* section;
  const char* key;
  const char* stored;
  int expected;  // read back as an integer (Booleans as 0/1)
};

void PrintTo(const BadValue& c, std::ostream* out) {
  *out << c.section << "/" << c.key << "=\"" << c.stored << "\"";
}
class BadValues : public testing::TestWithParam<BadValue> {};
// gJuryo rejects letters, empty text and decimals and falls back to -1. gCourse accepts
// surrounding blanks, and hex text is rejected. A Boolean takes any integer, with nonzero meaning
// true. For non-integer text it keeps its default, so "yes" gives true for gNewData and "true"
// gives false for chk_kd.
INSTANTIATE_TEST_SUITE_P(
    ParseRules, BadValues,
    testing::Values(
        BadValue{"frmOption", "gJuryo", "abc", -1}, BadValue{"frmOption", "gJuryo", "", -1},
        BadValue{"frmOption", "gJuryo", "1.0", -1}, BadValue{"frmOption", "gCourse", " 2 ", 2},
        BadValue{"frmOption", "gDateSeigen", "0x1", 0},
        BadValue{"frmOption", "gNewData", "yes", 1},  // default true
        BadValue{"frmOption", "gNewData", "0", 0},
        BadValue{"frmOption", "gOverwrite", "-1", 1},  // any integer but 0
        BadValue{"frmOption", "gOverwrite", "2", 1}, BadValue{"fraStart1.", "radSelect", "7", 1},
        BadValue{"fraStart1.", "chk_kd", "true", 0}),
    [](const auto& info) {
      return std::string(info.param.key) + "_" + test_support::NameForTest(info.param.stored);
    });  // default false

TEST_P(BadValues, FallBackToTheDefaultOrFollowTheIntegerRule) {
  MemorySettingsStore store;
  store.Set(GetParam().section, GetParam().key, GetParam().stored);
  const PelmoraSettings s = LoadSettings(store, Cipher(), kDefaults);
  const QString key = GetParam().key;
  // Picks the loaded field that matches the stored key; any key not named here is read as the kd
  // check box.
  const int read = key == "gJuryo"        ? s.gJuryo
                   : key == "gCourse"     ? s.gCourse
                   : key == "gDateSeigen" ? s.gDateSeigen
                   : key == "gNewData"    ? int(s.gNewData)
                   : key == "gOverwrite"  ? int(s.gOverwrite)
                   : key == "radSelect"   ? int(s.start.radSelect)
                                          : int(s.start.chk[pelmora::kKd]);
  EXPECT_EQ(read, GetParam().expected);
}

TEST(PelmoraSettings, UnreadablePositionAndPasswordGiveDefaults) {
  MemorySettingsStore store;
  // Top with trailing letters is dropped to no value while a negative Left is kept. A password
  // that is not base64 loads as empty instead of failing the load.
  store.Set("frmRuvNavi", "Top", "12a");
  store.Set("frmRuvNavi", "Left", "-5");
  store.Set("frmOption", "gPass", "not base64!");
  const PelmoraSettings s = LoadSettings(store, Cipher(), kDefaults);
  EXPECT_FALSE(s.Top.has_value());
  EXPECT_EQ(s.Left, -5);
  EXPECT_EQ(s.gPass, "");
}

// The inner scope ends the first store, so the reopened one reads the file rather than the first
// store's values. The config folder inside the fresh temporary folder does not exist beforehand.
// The written file must be readable and writable by its owner only.
TEST(QSettingsStore, IniFileRoundTripIsPrivateToItsOwner) {
  QTemporaryDir dir;
  const QString path = dir.filePath("config/Pelmora.ini");
  {
    pelmora::QSettingsStore store(path);
    SaveSettings(store, Cipher(), Changed(), 1, 2, 3);
    ASSERT_TRUE(store.Flush());
  }
  std::error_code error;
  const auto mode = std::filesystem::status(path.toStdString(), error).permissions();
  EXPECT_EQ(mode, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  pelmora::QSettingsStore reopened(path);
  // The position comes from the 1 and 2 passed to SaveSettings, not from the Top and Left inside
  // Changed().
  ExpectSame(LoadSettings(reopened, Cipher(), kDefaults), [] {
    PelmoraSettings s = Changed();
    s.Top = 1;
    s.Left = 2;
    return s;
  }());
  // A key that was never written reads as nullopt, not as empty text.
  EXPECT_EQ(reopened.Read("fraStart1.", "missing"), std::nullopt);
}

}  // namespace
