// The download list from the settings file's sections: which files the plan,
// course, data kinds and filters offer, their kind, storage folder, URL and
// price. Conversion errors of the file's numbers and dates, and a list that
// would grow past kMaxListedFiles, throw SettingsFileError (listing_values.h);
// the entries appended before stay. Each reader takes time in proportion to
// the lines it reads.
//
// A file name becomes an entry only when it is safe to store (a plain name,
// plain_file_name.h, that stays inside its storage folder) and a kind rule
// classifies it (it needs a folder). Other names are left out and logged.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>

#include "downloader/listing/data_kinds.h"
#include "downloader/listing/file_classes.h"
#include "downloader/listing/ini_file.h"
#include "downloader/listing/plain_file_name.h"
#include "downloader/listing/ruv_entry.h"

namespace pelmora {

// What the user chose that steers the list.
struct ListingChoice {
  StorageFolders folders;                    // gDir_hb ... gDir_lb
  std::array<bool, kDataKindCount> kinds{};  // chk_hb ... chk_lb down
  int dateFilter = 0;                        // gDateSeigen: 1 drops last month, 2 this/next
  int syubetSyu = 0;                         // 0 all racecourses, 1 race card only, 2 per course
  int syubetSei = 0;                         // 0 results with horses, 1 results only
  bool latestSyu = true;                     // race-day kinds: the latest file only
  bool latestSei = true;                     // results: by count, not by the date range
  QString rangeFrom;                         // gRangeSei1, short date format
  QString rangeTo;                           // gRangeSei2
  QDateTime now;                             // for the month classes
};

// The most files one listing offers, and the most names a NEW section marks.
// The service's settings file offers a few hundred files, and a grid of ten
// thousand rows still fills in a moment. The settings file's size limit alone
// would let about a million through: a grid that long keeps the window busy
// for many seconds and takes hundreds of megabytes. A longer list is refused
// whole.
inline constexpr qsizetype kMaxListedFiles = 10'000;

// Why a listing over kMaxListedFiles stopped (the SettingsFileError's message).
inline QString TooManyFilesText() {
  return QStringLiteral("ダウンロード可能なファイルが %1 件を超えるため、一覧にできません。")
      .arg(kMaxListedFiles);
}

// The flat rate's data sections by kind, in the order they are read.
inline constexpr std::array<const char*, kDataKindCount> kFlatSections = {"SYUTUBA+KYOUSOUBA",
                                                                          "SYUTUBA+KYOUSOUBA2",
                                                                          "KISYU",
                                                                          "KYUSYA",
                                                                          "KETTOU3D",
                                                                          "KETTOU5D",
                                                                          "SYUBOBA",
                                                                          "TOKUBETU",
                                                                          "YODDS",
                                                                          "COMMENT_SYUTUBA",
                                                                          "SEISEKI+KYOUSOUBA",
                                                                          "KODDS",
                                                                          "COMMENT_SEISEKI"};

// Flat rate: appends the files of `section` when its TYPE holds `courseLetter`
// (compared in lower case), applying the month filter. URL: baseUrl + the
// FILE value's directory part and "/" + name.
void ReadFlatSection(const IniFile& ini, QByteArrayView section, const QString& courseLetter,
                     const QString& baseUrl, const ListingChoice& choice, RuvList& list);

// Pay per use: appends the files of the sixteen sections the choice asks for.
// `itemIndex` picks the guest (0) or member (1) item of PRICE and the path
// key's value. Price and sub path carry over from section to section. A URL
// already in `list` is not appended again.
void ReadPayPerUseSections(const IniFile& ini, const QString& baseUrl, int itemIndex,
                           QByteArrayView pathKey, const ListingChoice& choice, RuvList& list);

// The names of the FILE lines of `section` (after a directory part, if any);
// throws SettingsFileError when there are more than kMaxListedFiles.
QStringList ReadNewList(const IniFile& ini, QByteArrayView section);

}  // namespace pelmora
