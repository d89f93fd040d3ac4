// The 13 data kinds of the service, always in this order: hb, hz, dkis, ekyu,
// fket, fket5, gsyu, nd, jb, mb, ib, kd, lb. Settings (gDir_*, chk_*), the
// start page's toggles and the options dialog's folder rows follow it.
#pragma once

#include <QString>
#include <array>

namespace pelmora {

enum DataKindIndex { kHb, kHz, kDkis, kEkyu, kFket, kFket5, kGsyu, kNd, kJb, kMb, kIb, kKd, kLb };
constexpr int kDataKindCount = 13;

struct DataKind {
  const char* code;             // "hb": gDir_hb, chk_hb, dir_hb
  const char16_t* caption;      // the start page's toggle
  const char16_t* folderLabel;  // the options dialog's storage-folder row
};

inline constexpr std::array<DataKind, kDataKindCount> kDataKinds = {{
    {"hb", u"出馬表+競走馬", u"出馬表+競走馬(出馬表)："},
    {"hz", u"出馬表+競走馬(日曜重賞付)", u"出馬表+競走馬(日曜重賞付)："},
    {"dkis", u"騎手", u"騎手："},
    {"ekyu", u"厩舎(調教師)", u"厩舎(調教師)："},
    {"fket", u"3代血統図", u"3代血統図："},
    {"fket5", u"5代血統図", u"5代血統図："},
    {"gsyu", u"種牡馬", u"種牡馬："},
    {"nd", u"特別登録出走予定馬", u"特別登録出走予定馬："},
    {"jb", u"予想オッズ", u"予想オッズ："},
    {"mb", u"出馬コメント", u"出馬コメント："},
    {"ib", u"成績+競走馬", u"成績+競走馬(成績)："},
    {"kd", u"確定オッズ", u"確定オッズ："},
    {"lb", u"成績コメント", u"成績コメント："},
}};

inline QString DataKindCode(int kind) { return QString::fromLatin1(kDataKinds[kind].code); }

}  // namespace pelmora
