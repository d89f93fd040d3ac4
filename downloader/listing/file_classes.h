// What a data file's name says: its kind text, the storage folder of that
// kind, and for dated files whether it belongs to this, next or last month.
// Names of the new format start with "rn3_"; names of the old format carry the
// kind code at the very start. All comparisons are exact (case-sensitive).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

#include "downloader/listing/data_kinds.h"

namespace pelmora {

struct FileClass {
  QString kind;    // the grid's data-kind text
  QString folder;  // the kind's storage folder
  int monthClass;  // see MonthClassOfName; 0 for undated kinds
};

using StorageFolders = std::array<QString, kDataKindCount>;

// The first of the kind rules that matches `name`; nullopt for a name no rule
// knows (it has no storage folder).
std::optional<FileClass> ClassifyFile(QByteArrayView name, const StorageFolders& folders,
                                      const QDateTime& now);

// 1 when the yymm before the name's yymmdd. is this month or next month of
// `now`, 2 when it is last month, else 0 (also for a name whose first "."
// comes before its sixth character).
int MonthClassOfName(QByteArrayView name, const QDateTime& now);

// True when the date of characters 3-8 of the name (yymmdd, year 20yy) lies
// in [from, to]. Throws SettingsFileError when they do not form a date.
bool InDateRange(QByteArrayView name, const QDate& from, const QDate& to);

}  // namespace pelmora
