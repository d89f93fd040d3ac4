// The kind rules of data file names.
#include "downloader/listing/file_classes.h"

#include "downloader/listing/listing_values.h"
#include "downloader/platform/qt_cp932.h"

namespace pelmora {
namespace {

enum class MonthRule { kByName, kNone };

// One rule: a new-format prefix (after "rn3_") and an old-format prefix, or a
// plain prefix that matches any name.
struct KindRule {
  const char* newPrefix;  // matched after "rn3_"; nullptr: no new-format form
  const char* oldPrefix;  // matched at the start of a name not starting "rn3"
  const char16_t* kind;   // nullptr: the racecourse rule
  DataKindIndex folder;
  MonthRule month;
  bool plainPrefix;  // oldPrefix matches every name, "rn3" or not
};

constexpr KindRule kRules[] = {
    {"nd", "nd", u"特別登録出走予定馬", kNd, MonthRule::kByName, false},
    {"mb", "mb", u"出馬コメント", kMb, MonthRule::kByName, false},
    {"lb", "lb", u"成績コメント", kLb, MonthRule::kByName, false},
    {"kd", "kd", u"確定オッズ", kKd, MonthRule::kByName, false},
    {"jb", "j", u"予想オッズ", kJb, MonthRule::kByName, false},
    {"ib", "ib", u"成績+競走馬", kIb, MonthRule::kByName, false},
    {nullptr, "ab", u"成績", kIb, MonthRule::kByName, true},
    {"hz", "hz", u"出馬表+競走馬(重賞付)", kHz, MonthRule::kByName, false},
    {nullptr, "bz", u"出馬表(重賞付)", kHz, MonthRule::kByName, true},
    {"hb", "hb", u"出馬表+競走馬(全場)", kHb, MonthRule::kByName, false},
    {nullptr, "bb", u"出馬表", kHb, MonthRule::kByName, true},
    {nullptr, "ha", nullptr, kHb, MonthRule::kNone, true},
    {"gsyu", "gsyu", u"種牡馬", kGsyu, MonthRule::kNone, false},
    {"fket5", "fket5", u"5代血統図", kFket5, MonthRule::kNone, false},
    {"fket.", "fket.", u"3代血統図", kFket, MonthRule::kNone, false},
    {"ekyu", "ekyu", u"厩舎", kEkyu, MonthRule::kNone, false},
    {"dkis", "dkis", u"騎手", kDkis, MonthRule::kNone, false},
};

// Characters 4 and 5 of a racecourse file name ("ha_to...") and its kind text.
struct Racecourse {
  const char* code;
  const char16_t* kind;
};
constexpr Racecourse kRacecourses[] = {
    {"sa", u"出馬表+競走馬(札幌)"}, {"hd", u"出馬表+競走馬(函館)"}, {"na", u"出馬表+競走馬(中山)"},
    {"to", u"出馬表+競走馬(東京)"}, {"ha", u"出馬表+競走馬(阪神)"}, {"ky", u"出馬表+競走馬(京都)"},
    {"ch", u"出馬表+競走馬(中京)"}, {"ni", u"出馬表+競走馬(新潟)"}, {"fu", u"出馬表+競走馬(福島)"},
};
constexpr char16_t kOtherRacecourse[] = u"出馬表+競走馬(場別)";

bool Matches(const KindRule& rule, QByteArrayView name) {
  if (rule.plainPrefix) return name.startsWith(QByteArrayView(rule.oldPrefix));
  if (name.startsWith("rn3_")) return name.sliced(4).startsWith(QByteArrayView(rule.newPrefix));
  return !name.startsWith("rn3") && name.startsWith(QByteArrayView(rule.oldPrefix));
}

QString RacecourseKind(QByteArrayView name) {
  const QByteArrayView code = name.size() >= 5 ? name.sliced(3, 2) : QByteArrayView();
  for (const Racecourse& course : kRacecourses) {
    if (code == QByteArrayView(course.code)) return QString::fromUtf16(course.kind);
  }
  return QString::fromUtf16(kOtherRacecourse);
}

// Two characters of the name from `from` (0-based) after `prefix`, as a number.
int DatePart(QByteArrayView name, qsizetype from, const QString& what, QByteArray prefix = {}) {
  if (name.size() >= from + 2) prefix += name.sliced(from, 2);
  return ParseDecimal(prefix, what);
}

}  // namespace

std::optional<FileClass> ClassifyFile(QByteArrayView name, const StorageFolders& folders,
                                      const QDateTime& now) {
  for (const KindRule& rule : kRules) {
    if (!Matches(rule, name)) continue;
    return FileClass{rule.kind ? QString::fromUtf16(rule.kind) : RacecourseKind(name),
                     folders[rule.folder],
                     rule.month == MonthRule::kByName ? MonthClassOfName(name, now) : 0};
  }
  return std::nullopt;
}

int MonthClassOfName(QByteArrayView name, const QDateTime& now) {
  const qsizetype dot = name.indexOf('.') + 1;  // 1-based; 0 when there is none
  if (dot < 6) return 0;
  const QByteArrayView yymm = name.sliced(std::max<qsizetype>(0, dot - 7)).first(4);
  const auto month_text = [&now](int months) {
    return now.addMonths(months).toString(QStringLiteral("yyMM")).toLatin1();
  };
  if (yymm == month_text(0) || yymm == month_text(1)) return 1;
  if (yymm == month_text(-1)) return 2;
  return 0;
}

bool InDateRange(QByteArrayView name, const QDate& from, const QDate& to) {
  const QString what = QStringLiteral("ファイル名 %1 の日付").arg(FromCp932(name));
  const QDate date(DatePart(name, 2, what, "20"), DatePart(name, 4, what), DatePart(name, 6, what));
  if (!date.isValid()) {
    throw SettingsFileError(QStringLiteral("%1 は正しい日付ではありません。").arg(what));
  }
  return from <= date && date <= to;
}

}  // namespace pelmora
