// The kinds of data window: one number per frame class (and per mode of the
// odds window), the title prefix each puts before its archive path, and the
// icon resource it shows. FindChildByKind finds an open window by its number,
// so no two classes share one.
#pragma once

#include <QString>

namespace viewer {

enum FrameKind : int {
  FRAME_KIND_NONE = 0,  // the empty window of File New
  FRAME_KIND_HORSE = 1,
  FRAME_KIND_SIRE = 2,
  FRAME_KIND_JOCKEY = 3,
  FRAME_KIND_STABLE = 4,
  FRAME_KIND_DENMA = 5,
  FRAME_KIND_RACE = 6,
  FRAME_KIND_COMMENT = 7,
  FRAME_KIND_TOK = 8,
  FRAME_KIND_ODDS_FORECAST = 9,
  FRAME_KIND_ODDS_FINAL = 10,
  FRAME_KIND_PED = 11,
  FRAME_KIND_PED5 = 12,
  FRAME_KIND_DCI = 13,
};

struct FrameKindInfo {
  FrameKind kind;
  const char* titlePrefix;  // UTF-8, ends in " : "; empty for FRAME_KIND_NONE
  int icon;                 // icon resource; 0 for none
};

// The row of `kind`; the FRAME_KIND_NONE row for a number no kind uses.
const FrameKindInfo& FrameKindInfoOf(int kind);

// A data window's title: the kind's prefix followed by the archive path.
QString FrameTitle(int kind, const QString& archivePath);

}  // namespace viewer
