// Reading the settings file's sections into the download list.
#include "downloader/listing/download_list.h"

#include <QDir>
#include <QLoggingCategory>
#include <QSet>
#include <algorithm>
#include <limits>

#include "common/ascii_case.h"
#include "downloader/listing/divide.h"
#include "downloader/listing/listing_values.h"
#include "downloader/listing/short_date.h"
#include "downloader/platform/qt_bytes.h"
#include "downloader/platform/qt_cp932.h"

namespace pelmora {
namespace {

Q_LOGGING_CATEGORY(lcListing, "pelmora.listing")

QByteArray AsciiLower(QByteArrayView text) {
  QByteArray lower(text.toByteArray());
  for (char& c : lower) c = ascii::ToLower(c);
  return lower;
}

// "dir/name": the directory with its "/" and the name; a value without "/" is
// all name. Parts after the second are ignored.
struct PathValue {
  QByteArray subPath;
  QByteArray name;
};
PathValue SplitPath(QByteArrayView value) {
  const TDivide parts(View(value), '/');
  // No "/" gives one part, kept whole as the name with an empty sub path; "a/b/c" gives sub path
  // "a/" and name "b".
  if (parts.Count() < 2) return {{}, value.toByteArray()};
  return {QByteArray::fromStdString(parts.Items()[0]) + '/',
          QByteArray::fromStdString(parts.Items()[1])};
}

bool StaysInside(const QString& folder, const QString& name) {
  if (folder.isEmpty()) return true;  // the run reports a missing folder itself
  const QString root = QDir::cleanPath(folder);
  const QString target = QDir::cleanPath(root + QLatin1Char('/') + name);
  // cleanPath resolves "..": folder "C:/d" and name "../e" give "C:/e", which does not start with
  // "C:/d/" and is refused. A root already ending in "/" is compared as it is, so it does not
  // become "//".
  return target.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

// The kind and folder of a safe, classified name; nullopt (logged) otherwise.
std::optional<FileClass> StorableClass(QByteArrayView name, const ListingChoice& choice,
                                       QByteArrayView section) {
  // The decoded text serves the plain-name check and the log; classification works on the raw
  // bytes.
  const QString text = FromCp932(name);
  if (!IsPlainFileName(text)) {
    qCWarning(lcListing) << "left out a file name that is not a plain name:" << text << "in"
                         << section;
    return std::nullopt;
  }
  std::optional<FileClass> found = ClassifyFile(name, choice.folders, choice.now);
  if (!found) {
    qCWarning(lcListing) << "left out a file of no known kind:" << text << "in" << section;
    return std::nullopt;
  }
  // Checked after classifying, because the folder comes from the kind.
  if (!StaysInside(found->folder, text)) {
    qCWarning(lcListing) << "left out a file that would leave its folder:" << text;
    return std::nullopt;
  }
  return found;
}

// Price and CourseType stay at their defaults; the callers set them.
TRuv Entry(QByteArrayView name, const FileClass& found, const QString& url) {
  TRuv entry;
  entry.FileName = FromCp932(name);
  entry.Kind = found.kind;
  entry.Folder = found.folder;
  entry.Url = url;
  return entry;
}

// Appends `entry` unless the list already holds kMaxListedFiles.
void Append(RuvList& list, TRuv entry) {
  // Checked before appending: the 10,000th entry goes in, and the 10,001st throws with the first
  // 10,000 kept.
  if (list.size() >= kMaxListedFiles) throw SettingsFileError(TooManyFilesText());
  list.append(std::move(entry));
}

// Filter 1 drops month class 2 and filter 2 drops class 1. Any other filter value, and every
// class-0 name, keeps the file.
bool KeptByMonthFilter(int dateFilter, int monthClass) {
  if (dateFilter == 1) return monthClass != 2;
  if (dateFilter == 2) return monthClass != 1;
  return true;
}

// --- Pay per use

enum class SectionKind {
  kPlain,
  kLatestOne,      // gLatestSyu: the first file only
  kPerRacecourse,  // "racecourse,name" values; gLatestSyu: one file per racecourse
  kResults,        // "dir/name" values; the date range when gLatestSei is off
};
enum class Detail { kAny, kSyubetSyu, kSyubetSei };

struct PayPerUseSection {
  const char* name;
  DataKindIndex kind;  // read when this kind's button is down
  Detail detail;       // ... and this option
  int detailValue;     // ... has this value
  SectionKind sectionKind;
};

// Reading order: PRICE and the sub path carry over, so a section with no PRICE line takes the
// price of the last section read before it.
constexpr PayPerUseSection kPayPerUseSections[] = {
    {"KISYU", kDkis, Detail::kAny, 0, SectionKind::kPlain},
    {"KYUSYA", kEkyu, Detail::kAny, 0, SectionKind::kPlain},
    {"KETTO", kFket, Detail::kAny, 0, SectionKind::kPlain},
    {"SYUBOBA", kGsyu, Detail::kAny, 0, SectionKind::kPlain},
    {"TOKUBETU", kNd, Detail::kAny, 0, SectionKind::kPlain},
    {"OZZ", kJb, Detail::kAny, 0, SectionKind::kLatestOne},
    {"SYUTSUBA+KYOUSOUBA_TAN", kHb, Detail::kSyubetSyu, 2, SectionKind::kPerRacecourse},
    {"SYUTSUBA+KYOUSOUBA_ALL", kHb, Detail::kSyubetSyu, 0, SectionKind::kLatestOne},
    {"SYUTSUBA", kHb, Detail::kSyubetSyu, 1, SectionKind::kLatestOne},
    {"SUNDBL_SYUTSUBA+KYOUSOUBA", kHz, Detail::kSyubetSyu, 0, SectionKind::kLatestOne},
    {"SUNDBL_SYUTSUBA", kHz, Detail::kSyubetSyu, 1, SectionKind::kLatestOne},
    {"COMMENT_SYUTSUBA", kMb, Detail::kAny, 0, SectionKind::kLatestOne},
    {"SEISEKI+KYOUSOUBA", kIb, Detail::kSyubetSei, 0, SectionKind::kResults},
    {"SEISEKI", kIb, Detail::kSyubetSei, 1, SectionKind::kResults},
    {"KAKUTEI_OZZ", kKd, Detail::kAny, 0, SectionKind::kResults},
    {"COMMENT_SEISEKI", kLb, Detail::kAny, 0, SectionKind::kResults},
};

// Exactly one of the three hb sections is read for a syubetSyu of 0, 1 or 2. For example, _TAN
// needs hb down and syubetSyu 2.
bool IsRead(const PayPerUseSection& section, const ListingChoice& choice) {
  if (!choice.kinds[section.kind]) return false;
  switch (section.detail) {
    case Detail::kSyubetSyu:
      return choice.syubetSyu == section.detailValue;
    case Detail::kSyubetSei:
      return choice.syubetSei == section.detailValue;
    case Detail::kAny:
      break;
  }
  return true;
}

// DAYS times the places, held within int: a huge DAYS limits nothing
// instead of wrapping round.
int SaturatedProduct(int days, int places) {
  // DAYS 1,000,000,000 times 3 places is 3,000,000,000, clamped to 2,147,483,647. A negative DAYS
  // gives a negative limit, and no FILE line is taken.
  const int64_t product = int64_t(days) * places;
  return int(std::clamp<int64_t>(product, std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max()));
}

QDate RangeBound(const QString& text) {
  const QDate date = ParseShortDate(text);
  if (!date.isValid()) {
    throw SettingsFileError(
        QStringLiteral("成績の期間 '%1' は正しい日付ではありません。").arg(text));
  }
  return date;
}

// Reads the sections in order; price and sub path live across them.
class PayPerUseReader {
 public:
  PayPerUseReader(const IniFile& ini, const QString& baseUrl, int itemIndex, QByteArrayView pathKey,
                  const ListingChoice& choice, RuvList& list)
      : ini_(ini),
        baseUrl_(baseUrl),
        itemIndex_(itemIndex),
        pathKey_(pathKey),
        choice_(choice),
        list_(list) {
    // Seeding with the entries already listed drops a URL repeated from an earlier reader, not
    // only one repeated within this call.
    for (const TRuv& entry : list_) urls_.insert(entry.Url);
  }

  void ReadSection(const PayPerUseSection& section) {
    // Without DAYS a section gives one file. places stays 3 unless a per-racecourse DAYS reads
    // PLACE.
    int limit = 1;
    int taken = 0;
    int places = 3;
    std::optional<int> place_count;  // of the section's PLACE value, read once
    bool dir_added = false;
    const QString where = QString::fromLatin1(section.name);
    for (const QByteArray& line : ini_.SectionLines(section.name)) {
      const TDivide parts(View(line), '=');
      // "FILE=a=b" splits into 3 parts and is skipped.
      if (parts.Count() != 2) continue;
      const QByteArray key = QByteArray::fromStdString(parts.Items()[0]);
      const QByteArray value = QByteArray::fromStdString(parts.Items()[1]);
      if (key == "DAYS") {
        limit = ParseDecimal(value, where + QStringLiteral(" の DAYS"));
        if (section.sectionKind == SectionKind::kPerRacecourse) {
          // PLACE is read once per section, even when DAYS appears twice.
          if (!place_count) place_count = CommaCount(ini_.ReadString(section.name, "PLACE"));
          places = *place_count;
          limit = SaturatedProduct(limit, places);
        }
      } else if (key == "PRICE") {
        // itemIndex picks the guest or member item; the price then holds for later sections until
        // a new PRICE line.
        price_ = ParseDecimal(CommaItem(value, itemIndex_), where + QStringLiteral(" の PRICE"));
      } else if (key == pathKey_) {
        subPath_ = CommaItem(value, itemIndex_);
      } else if (key == "FILE" && taken < limit) {
        if (choice_.latestSyu) {
          if (section.sectionKind == SectionKind::kLatestOne) limit = 1;
          if (section.sectionKind == SectionKind::kPerRacecourse) limit = places;
        }
        QByteArray name = value;
        if (section.sectionKind == SectionKind::kResults) {
          const PathValue path = SplitPath(value);
          name = path.name;
          // Only the section's first "dir/" is appended, and it stays in subPath_ for later
          // sections.
          if (!path.subPath.isEmpty() && !dir_added) {
            subPath_ += path.subPath;
            dir_added = true;
          }
          if (!choice_.latestSei) {
            if (!InRange(name)) continue;
            // ++taken brings it back to 0, so in-range files are never cut off by the count.
            taken = -1;  // the date range decides, not the count
          }
        } else if (section.sectionKind == SectionKind::kPerRacecourse) {
          // In "racecourse,name" the second item is the file name.
          name = CommaItem(value, 1);
        }
        // taken grows even when Add leaves the name out, so a duplicate or unclassified name uses
        // up the limit too.
        Add(name, section.name);
        ++taken;
      }
    }
  }

 private:
  bool InRange(QByteArrayView name) {
    // Parsed on the first results file tested, then cached, so a bad range throws only when such a
    // file appears.
    if (!range_) range_ = {RangeBound(choice_.rangeFrom), RangeBound(choice_.rangeTo)};
    return InDateRange(name, range_->first, range_->second);
  }

  void Add(QByteArrayView name, QByteArrayView section) {
    const QString url = baseUrl_ + FromCp932(subPath_) + FromCp932(name);
    // The duplicate check comes before classifying, so a repeated URL is neither logged nor
    // appended.
    if (urls_.contains(url)) return;
    const std::optional<FileClass> found = StorableClass(name, choice_, section);
    if (!found) return;
    TRuv entry = Entry(name, *found, url);
    entry.Price = price_;
    Append(list_, std::move(entry));
    urls_.insert(url);
  }

  const IniFile& ini_;
  const QString baseUrl_;
  const int itemIndex_;
  const QByteArrayView pathKey_;
  const ListingChoice& choice_;
  RuvList& list_;
  QSet<QString> urls_;  // of list_'s entries
  int32_t price_ = 0;
  QByteArray subPath_;
  std::optional<std::pair<QDate, QDate>> range_;
};

}  // namespace

void ReadFlatSection(const IniFile& ini, QByteArrayView section, const QString& courseLetter,
                     const QString& baseUrl, const ListingChoice& choice, RuvList& list) {
  if (!ini.SectionExists(section)) return;
  const QByteArray type = AsciiLower(ini.ReadString(section, "TYPE"));
  // TYPE is lowered but courseLetter is compared as given, as a substring: TYPE "AB" holds "b". An
  // empty letter lists nothing.
  if (courseLetter.isEmpty() || !type.contains(courseLetter.toLatin1())) return;
  for (const QByteArray& line : ini.SectionLines(section)) {
    if (!line.startsWith("FILE=")) continue;
    // The text after "FILE=" is kept whole, "=" included. This reader checks no duplicate URLs.
    const PathValue path = SplitPath(QByteArrayView(line).sliced(5));
    const std::optional<FileClass> found = StorableClass(path.name, choice, section);
    // Only the flat rate applies the month filter.
    if (!found || !KeptByMonthFilter(choice.dateFilter, found->monthClass)) continue;
    TRuv entry = Entry(path.name, *found, baseUrl + FromCp932(path.subPath + path.name));
    entry.CourseType = FromCp932(type);
    Append(list, std::move(entry));
  }
}

void ReadPayPerUseSections(const IniFile& ini, const QString& baseUrl, int itemIndex,
                           QByteArrayView pathKey, const ListingChoice& choice, RuvList& list) {
  PayPerUseReader reader(ini, baseUrl, itemIndex, pathKey, choice, list);
  for (const PayPerUseSection& section : kPayPerUseSections) {
    if (IsRead(section, choice)) reader.ReadSection(section);
  }
}

QStringList ReadNewList(const IniFile& ini, QByteArrayView section) {
  QStringList names;
  for (const QByteArray& line : ini.SectionLines(section)) {
    if (!line.startsWith("FILE=")) continue;
    // Names are counted but not classified or checked; the 10,001st throws.
    if (names.size() >= kMaxListedFiles) throw SettingsFileError(TooManyFilesText());
    names.append(FromCp932(SplitPath(line.mid(5)).name));
  }
  return names;
}

}  // namespace pelmora
