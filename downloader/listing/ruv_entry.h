// TRuv, one entry of the download list: a data file the service offers, where
// it is stored and what it costs. The download page keeps them in FList; entry
// i is grid row i + 1.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

namespace pelmora {

struct TRuv {
  QString FileName;     // the archive's name as offered, e.g. "rn3_dkis.lzh"
  QString Kind;         // data-kind text shown in the grid
  QString Folder;       // storage folder of the kind (one of the gDir values)
  QString CourseType;   // flat rate: the section's TYPE in lower case; else empty
  QString Url;          // base URL + sub path + FileName
  bool Ticked = false;  // the row's check box, copied when a download starts
  int32_t Price = 0;    // pay per use, in yen; 0 on the flat rate

  friend bool operator==(const TRuv&, const TRuv&) = default;
};

using RuvList = QList<TRuv>;

}  // namespace pelmora
