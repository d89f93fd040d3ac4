// Vistrel's name-index windows.
#include "viewer/windows/name_windows/name_window_table.h"

#include "viewer/engine/pages/comment/comment_page.h"
#include "viewer/engine/pages/horse/horse_page.h"
#include "viewer/engine/pages/pedigree/pedigree_page.h"
#include "viewer/engine/pages/statistics/stats_page.h"
#include "viewer/engine/records/current_year.h"
#include "viewer/engine/records/record_field.h"

namespace viewer {
namespace {

// Each key is method, offset, length. The horse and ped keys read the same 30 bytes from offset 7,
// the sire key 34 and the ped5 key 37. The person key compares kana over the same field as
// CompareKanaNames' defaults (45, 48).
constexpr NameSortKey kHorseSort{NameSortKey::kBytes, 7, 30};
constexpr NameSortKey kSireSort{NameSortKey::kBytes, 7, 34};
constexpr NameSortKey kPersonSort{NameSortKey::kKana, 45, 48};
constexpr NameSortKey kCommentSort{NameSortKey::kBytes, 27, 18};
constexpr NameSortKey kPedSort{NameSortKey::kBytes, 7, 30};
constexpr NameSortKey kPed5Sort{NameSortKey::kBytes, 7, 37};

// Binding the key as a template argument turns each key into a plain function of the type the
// traits' sort pointer takes. The jockey and stable lists share one instantiation, so their
// pointers are the same function.
template <const NameSortKey& key>
bool SortByKey(ruv::MutableRecordSpan records, ruv::BlockAllocator allocate) {
  return SortRecordsByName(records, key, allocate);
}
constexpr auto SortHorseRecords = SortByKey<kHorseSort>;
constexpr auto SortSireRecords = SortByKey<kSireSort>;
constexpr auto SortJockeyRecords = SortByKey<kPersonSort>;
constexpr auto SortStableRecords = SortByKey<kPersonSort>;
constexpr auto SortCommentRecords = SortByKey<kCommentSort>;
constexpr auto SortPedRecords = SortByKey<kPedSort>;
constexpr auto SortPed5Records = SortByKey<kPed5Sort>;

constexpr ListColumn kHorseName{"馬名", 120, Qt::AlignLeft};
constexpr ListColumn kPersonName{"名前", 100, Qt::AlignLeft};
// A null heading is what the traits read as "no second column"; the rows that use it also leave
// secondText null.
constexpr ListColumn kNone{nullptr, 0, Qt::AlignLeft};

// Wraps the engine's comment builder so the table holds a function of exactly the one-argument
// buildPage type.
ruv::PageDocPtr BuildRn3CommentPage(std::string_view record) {
  return ruv::BuildCommentPage(record);
}

// Rows follow NameWindowTraits' field order: kind, dialog, recordSize, comboAt, listAt, sort,
// kanaOffset, nameColumn, nameOffset, nameLength, secondColumn, secondText, buildPage.
// templateSize, listSize and listMargin keep their defaults. In the horse row, records are 5166
// bytes and are sorted by bytes 7 to 36. The kana row is chosen from byte 7, and the list shows
// those same 30 bytes. The person rows instead take the kana from 45, the sort field, but show 32
// bytes from 5.
const NameWindowTraits kWindows[] = {
    {FRAME_KIND_HORSE,
     163,
     5166,
     {0, 0},
     {0, 23},
     SortHorseRecords,
     7,
     kHorseName,
     7,
     30,
     {"性齢", 0, Qt::AlignLeft},
     HorseSexAgeText,
     ruv::BuildHorsePage},
    {FRAME_KIND_SIRE,
     168,
     2010,
     {1, 0},
     {1, 15},
     SortSireRecords,
     7,
     kHorseName,
     7,
     34,
     {"年齢", 0, Qt::AlignRight},
     SireAgeText,
     ruv::BuildSirePage},
    {FRAME_KIND_JOCKEY,
     166,
     1729,
     {1, 0},
     {0, 24},
     SortJockeyRecords,
     45,
     kPersonName,
     5,
     32,
     {"東西", 0, Qt::AlignHCenter},
     JockeyRegionText,
     ruv::BuildJockeyPage},
    {FRAME_KIND_STABLE,
     167,
     1248,
     {0, 0},
     {0, 14},
     SortStableRecords,
     45,
     kPersonName,
     5,
     32,
     {"所属", 0, Qt::AlignHCenter},
     StableCentreText,
     ruv::BuildTrainerPage},
    {FRAME_KIND_COMMENT,
     171,
     3010,
     {0, 0},
     {0, 23},
     SortCommentRecords,
     27,
     kHorseName,
     27,
     18,
     kNone,
     nullptr,
     BuildRn3CommentPage},
    {FRAME_KIND_PED,
     169,
     839,
     {0, 0},
     {0, 15},
     SortPedRecords,
     7,
     kHorseName,
     7,
     30,
     kNone,
     nullptr,
     ruv::BuildPedPage},
    // The list shows the head of the name that the sort reads whole.
    {FRAME_KIND_PED5,
     169,
     4002,
     {0, 0},
     {0, 15},
     SortPed5Records,
     7,
     kHorseName,
     7,
     30,
     kNone,
     nullptr,
     ruv::BuildPed5Page},
};

}  // namespace

// Linear search in table order, so the first row of a kind wins. The ped and ped5 kinds are
// separate rows that share one template.
const NameWindowTraits* VistrelNameWindow(int kind) {
  for (const NameWindowTraits& row : kWindows) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

// Byte 94 is the sex code, and an unknown code adds no sex text. Bytes 95–96 are the age, padded
// to width 2 by arg: code '1' and age 3 give "牝 3歳".
QString HorseSexAgeText(std::string_view horse) {
  const char* sex = "";
  switch (ruv::FieldByte(horse, 94)) {
    case '0':
      sex = "牡";
      break;
    case '1':
      sex = "牝";
      break;
    case '2':
      sex = "ｾﾝ";
      break;
    default:
      break;
  }
  const int age = ruv::FieldToInt(horse, 95, 2);
  return QString::fromUtf8(sex) + QStringLiteral("%1歳").arg(age, 2);
}

// The age is the current year minus the four-digit year at bytes 41–44. A year 12 below the
// current one gives "12歳", with no padding.
QString SireAgeText(std::string_view sire) {
  const int age = ruv::GetCurrentYear() - ruv::FieldToInt(sire, 41, 4);
  return QStringLiteral("%1歳").arg(age);
}

// Only '1' and '2' at byte 105 name a region; every other byte shows 招.
QString JockeyRegionText(std::string_view jockey) {
  switch (ruv::FieldByte(jockey, 105)) {
    case '1':
      return QStringLiteral("西");
    case '2':
      return QStringLiteral("東");
    default:
      return QStringLiteral("招");
  }
}

// Byte 105 is the same region byte the jockey list reads. Only a record with region 1 or 2 has its
// centre code at 108 consulted; any other region shows 招待.
QString StableCentreText(std::string_view stable) {
  const char region = ruv::FieldByte(stable, 105);
  if (region != '1' && region != '2') return QStringLiteral("招待");
  switch (ruv::FieldByte(stable, 108)) {
    case '1':
      return QStringLiteral("栗東");
    case '2':
      return QStringLiteral("美南");
    case '3':
      return QStringLiteral("美北");
    // A centre code the list does not know shows nothing.
    default:
      return QString();
  }
}

}  // namespace viewer
