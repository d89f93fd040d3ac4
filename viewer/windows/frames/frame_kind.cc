// The window-kind table.
#include "viewer/windows/frames/frame_kind.h"

#include <array>

namespace viewer {
namespace {

// Looked up by a linear scan, so row order does not matter; several kinds share one icon: both
// odds kinds 158, both pedigrees 159, TOK and DCI 157.
constexpr std::array<FrameKindInfo, 14> kFrameKinds{{
    {FRAME_KIND_NONE, "", 0},
    {FRAME_KIND_HORSE, "競走馬 : ", 150},
    {FRAME_KIND_SIRE, "種牡馬 : ", 151},
    {FRAME_KIND_JOCKEY, "騎手 : ", 152},
    {FRAME_KIND_STABLE, "厩舎 : ", 153},
    {FRAME_KIND_DENMA, "出馬表 : ", 154},
    {FRAME_KIND_RACE, "成績 : ", 155},
    {FRAME_KIND_COMMENT, "コメント : ", 156},
    {FRAME_KIND_TOK, "特別登録馬 : ", 157},
    {FRAME_KIND_ODDS_FORECAST, "予想オッズ : ", 158},
    {FRAME_KIND_ODDS_FINAL, "確定オッズ : ", 158},
    {FRAME_KIND_PED, "血統図 : ", 159},
    {FRAME_KIND_PED5, "５代血統図 : ", 159},
    {FRAME_KIND_DCI, "直結指数 : ", 157},
}};

}  // namespace

const FrameKindInfo& FrameKindInfoOf(int kind) {
  for (const FrameKindInfo& info : kFrameKinds) {
    if (info.kind == kind) return info;
  }
  // A number no row holds, such as 99, gets the NONE row, so FrameTitle(99, path) is just the path
  // and the icon is 0.
  return kFrameKinds.front();
}

QString FrameTitle(int kind, const QString& archivePath) {
  return QString::fromUtf8(FrameKindInfoOf(kind).titlePrefix) + archivePath;
}

}  // namespace viewer
