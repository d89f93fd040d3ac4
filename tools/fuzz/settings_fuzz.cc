// The downloader's settings-file readers under fuzzing (fuzz_qt_targets.h).
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <algorithm>

#include "downloader/listing/download_list.h"
#include "downloader/listing/ini_file.h"
#include "downloader/listing/listing_values.h"
#include "downloader/listing/plain_file_name.h"
#include "tools/fuzz/fuzz_check.h"
#include "tools/fuzz/fuzz_qt_targets.h"

namespace ruv::fuzz {
namespace {

using pelmora::IniFile;
using pelmora::ListingChoice;
using pelmora::RuvList;
using pelmora::SettingsFileError;

// The sections of the new files of each course, and the course letters.
constexpr const char* kNewSections[] = {"NEW_A", "NEW_B", "NEW_C"};
// Chosen by (flags >> 6) % 3, so bit 6 also sets latestSei in ChoiceOf.
constexpr const char* kCourseLetters[] = {"a", "b", "c"};

// Every data kind is turned on with a folder under /ruv_fuzz/, and the clock is fixed, so date
// filtering repeats run to run. For example, flags 0x25 = 37 gives dateFilter 37 % 3 = 1,
// syubetSyu 9 % 3 = 0, syubetSei 0, latestSyu true and latestSei false.
ListingChoice ChoiceOf(uint8_t flags) {
  ListingChoice choice;
  for (int kind = 0; kind < pelmora::kDataKindCount; ++kind) {
    choice.folders[size_t(kind)] =
        QStringLiteral("/ruv_fuzz/") + pelmora::DataKindCode(kind) + QStringLiteral("/data");
    choice.kinds[size_t(kind)] = true;
  }
  choice.dateFilter = flags % 3;
  choice.syubetSyu = (flags >> 2) % 3;
  choice.syubetSei = (flags >> 4) & 1;
  choice.latestSyu = (flags & 0x20) != 0;
  choice.latestSei = (flags & 0x40) != 0;
  choice.rangeFrom = QStringLiteral("2024/01/01");
  choice.rangeTo = QStringLiteral("2024/12/31");
  choice.now = QDateTime(QDate(2024, 10, 20), QTime(12, 0), Qt::UTC);
  return choice;
}

// Runs one reader; a value that does not convert ends it, as it ends a listing.
template <typename Reader>
void Read(Reader reader) {
  // Only SettingsFileError is caught, and it must carry a message. Any other exception escapes and
  // ends the run.
  try {
    reader();
  } catch (const SettingsFileError& error) {
    RUV_FUZZ_CHECK(!error.message().isEmpty());
  }
}

// An entry must name a plain file in one of the chosen folders. After cleaning, its path must lie
// directly in that folder.
void CheckEntries(const RuvList& list, const ListingChoice& choice) {
  RUV_FUZZ_CHECK(list.size() <= pelmora::kMaxListedFiles);
  for (const pelmora::TRuv& entry : list) {
    RUV_FUZZ_CHECK(pelmora::IsPlainFileName(entry.FileName));
    RUV_FUZZ_CHECK(std::find(choice.folders.begin(), choice.folders.end(), entry.Folder) !=
                   choice.folders.end());
    const QString folder = QDir::cleanPath(entry.Folder);
    const QString file = QDir::cleanPath(entry.Folder + QLatin1Char('/') + entry.FileName);
    RUV_FUZZ_CHECK(file.startsWith(folder + QLatin1Char('/')));
    RUV_FUZZ_CHECK(!file.mid(folder.size() + 1).contains(QLatin1Char('/')));
  }
}

}  // namespace

int RunSettingsInput(FuzzInput input) {
  // With no byte there are no flags, so nothing is read.
  if (input.empty()) return 0;
  const uint8_t flags = input[0];
  const IniFile ini(
      QByteArray(reinterpret_cast<const char*>(input.data()) + 1, qsizetype(input.size() - 1)));
  // Checks that the reader agrees with itself; the FILE value is read only to exercise the reader.
  for (const QByteArray& name : ini.SectionNames()) {
    RUV_FUZZ_CHECK(ini.SectionExists(name));
    for (const QByteArray& line : ini.SectionLines(name)) RUV_FUZZ_CHECK(!line.isEmpty());
    (void)ini.ReadString(name, "FILE");
  }

  const ListingChoice choice = ChoiceOf(flags);
  const QString letter = QLatin1String(kCourseLetters[(flags >> 6) % 3]);
  const QString base = QStringLiteral("http://data.invalid/");
  RuvList list;
  for (const char* section : pelmora::kFlatSections)
    Read([&] { pelmora::ReadFlatSection(ini, section, letter, base, choice, list); });
  // Each NEW section is read both as a flat section and as a new-file list.
  for (const char* section : kNewSections) {
    Read([&] { pelmora::ReadFlatSection(ini, section, letter, base, choice, list); });
    Read([&] {
      RUV_FUZZ_CHECK(pelmora::ReadNewList(ini, section).size() <= pelmora::kMaxListedFiles);
    });
  }
  // Items 0 and 1 of the pay-per-use sections, into the same list as the flat readers.
  for (int item = 0; item < 2; ++item)
    Read([&] { pelmora::ReadPayPerUseSections(ini, base, item, "PATHN", choice, list); });
  CheckEntries(list, choice);
  return int(list.size());
}

}  // namespace ruv::fuzz
