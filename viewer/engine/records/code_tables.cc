// The code tables, written as the pages show them. Rows are numbered by
// position; a row written "" has no text.
#include "viewer/engine/records/code_tables.h"

#include "viewer/engine/records/record_field.h"

namespace ruv {
namespace {

// Every table, converted to CP932 together on first use.
// clang-format off
struct Tables {
  // Read by RaceSymbolName through the code's low byte; rows 0 to 40, each starting with a space.
  const TextTable race_symbols{
      /*   0 */ " 勝入", " 九州産馬", " 内国", " 牝", " (混)", " (父)", " (抽)", " (市)(抽)",
      /*   8 */ " (混)勝入", " [抽]", " (混)牝", " (市)", " (招)", " (混)(指)", " (抽)勝入",
      /*  15 */ " (抽)関西配布馬", " (抽)関東配布馬", " [抽]関西配布馬", " [抽]関東配布馬",
      /*  19 */ " (市)(抽)関西配布馬", " (市)(抽)関東配布馬", " (指)", " 芦毛", " 栗毛", " 牡",
      /*  25 */ " 交流", " 千葉産", " (混)牡ｾﾝ馬", " 牡ｾﾝ馬", " 国際", " (指定)", " (特指)",
      /*  32 */ " [指定]", " 牡・牝", " JRA認定", " 牝馬(国際)", " 芦・白", " 黒鹿毛",
      /*  38 */ " (混)牡・牝", " ＪＲＡ指定", " (国際)牡・牝",
  };

  // The rows at 28 and 29 are stored with the codes 40 and 41 in the data
  // service's own table; like every other row they are looked up by position.
  const TextTable horse_marks{
      /*   0 */ "", "(抽)", "[抽]", "(父)", "(市)", "(地)", "(外)", "(父)(抽)", "(父)(市)",
      /*   9 */ "(父)(地)", "(市)(地)", "(外)(地)", "(父)(市)(地)", "", "", "(招)", "(招)(外)",
      /*  17 */ "(招)(父)", "(招)(市)", "(招)(父)(市)", "(父)(外)", "[地]", "(外)[地]", "(父)[地]",
      /*  24 */ "(市)[地]", "(父)(市)[地]", "[外]", "(父)[外]", "(父)(外)(地)", "(父)(外)[地]",
  };

  // Read by BirthplaceName with the whole code, 0 to 123; codes 124 to 199 fall past this table
  // and before the foreign one.
  const TextTable domestic_birthplaces{
      /*   0 */ "北檜山", "えりも", "様似", "浦河", "三石", "静内", "新冠", "門別", "平取", "鵡川",
      /*  10 */ "早来", "白老", "室蘭", "伊達", "虻田", "幕別", "厚真", "網走", "池田", "有珠",
      /*  20 */ "浦幌", "恵庭", "江別", "追分", "長万部", "音更", "音別", "帯広", "河西", "釧路",
      /*  30 */ "栗山", "小清水", "札幌", "鹿追", "清水", "標茶", "白糖", "新得", "大樹", "鷹栖",
      /*  40 */ "千歳", "忠類", "士幌", "弟子屈", "苫小牧", "豊浦", "豊頃", "根室", "登別", "函館",
      /*  50 */ "浜中", "広尾", "深川", "穂別", "本別", "森", "八雲", "青森", "岩手", "宮城",
      /*  60 */ "山形", "福島", "栃木", "群馬", "埼玉", "茨城", "千葉", "長野", "京都", "高知",
      /*  70 */ "宮崎", "鹿児島", "熊本", "米国", "英国", "愛国", "仏国", "伊国", "独国", "カナダ",
      /*  80 */ "新国", "豪州", "洞爺", "七飯", "上ノ国", "亜国", "白国", "瑞国", "壮瞥", "砂原",
      /*  90 */ "足寄", "別海", "東京", "神奈川", "兵庫", "佐賀", "日高", "南郷", "更別", "チリ",
      /* 100 */ "遠別", "芽室", "中標津", "山梨", "伯国", "今金", "厚岸", "東久留", "標津", "大分",
      /* 110 */ "静岡", "由仁", "木古内", "幌泉", "比国", "星国", "ＵＡＥ", "広島", "南ア国",
      /* 119 */ "むかわ", "安平", "新ひだか", "洞爺湖", "露国",
  };

  // Countries, from code 200.
  const TextTable foreign_birthplaces{
      /* 200 */ "アルジ", "墺国", "バルバ", "ブルガ", "コロン", "キュー", "キプロ", "チェコ",
      /* 208 */ "丁国", "東独国", "エクア", "埃国", "希国", "蘭国", "香港", "洪国", "印度",
      /* 217 */ "インド", "イラン", "イスラ", "ジャマ", "日本", "ケニア", "レバノ", "リビア",
      /* 225 */ "ルクセ", "マレー", "マルタ", "", "モーリ", "メキシ", "モロコ", "ノルウ", "パキス",
      /* 234 */ "パナマ", "秘国", "比国", "波国", "葡国", "プエル", "羅国", "シンガ", "南阿国",
      /* 243 */ "ソ連", "西国", "スリラ", "スーダ", "スイス", "トリニ", "チュニ", "土国", "ウルグ",
      /* 252 */ "ベネズ", "ユーゴ", "ジンバ", "ロシア", "シリア", "沙国", "韓国", "中国",
  };

  // Empty rows are codes with no breed; the last row repeats the name of row 4, so two codes show
  // the same text.
  const TextTable breeds{
      /*   0 */ "", "サラ", "アラ", "アア", "サラ系", "アラ系", "", "軽半", "中半", "", "重半",
      /*  11 */ "アノ", "アノ系", "クリ", "クリ系", "トロ", "トロ系", "ノニ", "ノニ系", "ハク",
      /*  20 */ "ハク系", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
      /*  39 */ "", "", "", "", "", "", "", "", "", "", "", "サラ系",
  };

  // From row 20 the names repeat earlier rows, e.g. 黒鹿 at 4 and at 20, so a name does not identify
  // a single code.
  const TextTable coat_colours{
      /*   0 */ "", "栗", "栃栗", "鹿", "黒鹿", "青鹿", "青", "芦", "栗粕", "鹿粕", "青粕", "白",
      /*  12 */ "芦鹿", "粕", "", "", "", "", "", "", "黒鹿", "芦", "芦", "鹿", "黒鹿", "芦", "芦",
      /*  27 */ "芦", "鹿", "芦", "鹿", "黒鹿", "黒鹿", "黒鹿", "黒鹿", "黒鹿",
  };

  // Racecourses 0..9, other courses 10..47, training centres 50..59, countries
  // from 60. The rows from 81 are stored with codes two lower in the data
  // service's own table ("兵庫" 90, "栃木" 91, "北海" 99); lookups use the position.
  const TextTable places{
      /*   0 */ "京都", "阪神", "中京", "小倉", "東京", "中山", "福島", "新潟", "札幌", "函館",
      /*  10 */ "大井", "川崎", "船橋", "浦和", "岩見", "旭川", "帯広", "野田", "北見", "笠松",
      /*  20 */ "金沢", "荒尾", "宇都", "佐賀", "中津", "高崎", "高知", "足利", "上山", "水沢",
      /*  30 */ "三条", "紀井", "益田", "盛岡", "名古", "札幌", "函館", "園田", "福山", "姫路",
      /*  40 */ "中京", "新潟", "門別", "弥富", "小林", "西脇", "境町", "小向", "", "", "栗東",
      /*  51 */ "美南", "美北", "白井", "道営", "岩手", "小向", "旭川", "帯広", "北見", "香港",
      /*  61 */ "米国", "英国", "仏国", "愛国", "ＵAE", "加国", "伊国", "独国", "豪州", "西独",
      /*  71 */ "新国", "チリ", "亜国", "伯国", "新嘉", "瑞典", "西班", "瑞西", "白耳", "マｶｵ", "",
      /*  82 */ "", "", "", "", "", "", "", "", "", "", "兵庫", "栃木", "", "", "", "", "", "", "",
      /* 101 */ "北海",
  };

  // Three rows, so only low bytes 0, 1 and 2 have a row.
  const TextTable sexes{"牡", "牝", "ｾﾝ"};

  // Read by RaceClassName for codes 0 to 100; the rows stop at 44.
  const TextTable central_classes{
      /*   0 */ "未受", "新馬", "未出走", "未勝利", "ｵｰﾌﾟﾝ", "ｵｰﾌﾟﾝ,牝", "指定馬", "勝入ｵｰﾌﾟﾝ",
      /*   8 */ "牝馬", "ｵｰﾌﾟﾝ,牝馬,ｱﾗﾌﾞ混合", "", "A1", "A2", "A3", "(A5)", "", "", "", "", "", "",
      /*  21 */ "B1", "B2", "B3", "(B4)", "", "", "", "", "", "", "C1", "C2", "C3", "(C4)", "", "",
      /*  37 */ "", "", "", "", "(D1)", "(D2)", "(D3)", "(D4)",
  };

  // Local classes by -code; row 0 is never used.
  const TextTable local_classes{
      /*   0 */ "", "A1", "A2", "A3", "A4", "B1", "B2", "C1", "C2", "D1", "D2", "D3", "", "未出",
      /*  14 */ "未勝", "新馬", "ｵｰﾌﾟﾝ", "", "", "A", "B", "C", "D", "AB", "BC", "CD", "A2下",
      /*  27 */ "A3下", "A4下", "B2下", "C2下", "D2下", "B12", "C12", "D12", "D23", "B下", "C下",
      /*  38 */ "D下", "A4B", "B2C", "C2D", "３歳", "４歳", "能検", "C3", "C4", "B3", "B4", "D4",
      /*  50 */ "未受", "ＧI", "ＧII", "ＧIII", "ＧIV", "ＧV", "５歳", "C5", "C6", "", "",
  };

  const TextTable grades{"G1", "G2", "G3", "J1", "J2", "J3"};

  const TextTable goings{"良", "稍重", "重", "不良"};

  const TextTable workout_kinds{"前回", "追切"};

  // Row 0 is two spaces, not empty, so that mark gives a two-character text.
  const TextTable workout_marks{"  ", "↑", "→", "↓", "良", "降"};

  // Rows are indexed by ClassRuleText below; the two lists must stay in the same order.
  const TextTable class_rule_texts{"万下", "調教試験", "能力試験"};
};
// clang-format on

const Tables& Get() {
  // Every public lookup goes through here, so whichever lookup is called first builds all the
  // tables.
  static const Tables tables;
  return tables;
}

// Positions 0, 1 and 2 in class_rule_texts.
enum ClassRuleText { kPrizeLimit, kTrainingTrial, kAbilityTrial };

// Only the low eight bits choose the row: 261 (0x105) reads row 5, and -1 reads row 255.
std::string_view ByLowByte(const TextTable& table, int code) { return table.At(code & 0xFF); }

// "<number>万下". The number is formatted by hand, not with printf's "%.1f",
// so that no locale can turn its decimal point into a comma.
std::string PrizeLimitText(std::string number) {
  // The suffix is the prize-limit row, appended to whatever number text the caller built.
  return number + std::string(Get().class_rule_texts.At(kPrizeLimit));
}

}  // namespace

// These six mask the code to its low byte; BirthplaceName and RaceClassName use the whole code.
std::string_view RaceSymbolName(int code) { return ByLowByte(Get().race_symbols, code); }
std::string_view HorseMarkName(int code) { return ByLowByte(Get().horse_marks, code); }
std::string_view BreedName(int code) { return ByLowByte(Get().breeds, code); }
std::string_view CoatColourName(int code) { return ByLowByte(Get().coat_colours, code); }
std::string_view PlaceName(int code) { return ByLowByte(Get().places, code); }
std::string_view SexName(int code) { return ByLowByte(Get().sexes, code); }

// Negative codes give an empty view; below 200 the code is the domestic row, and from 200 the
// foreign row is code − 200, so 214 reads row 14.
std::string_view BirthplaceName(int code) {
  constexpr int kFirstCountry = 200;
  if (code < 0) return {};
  if (code < kFirstCountry) return Get().domestic_birthplaces.At(static_cast<size_t>(code));
  return Get().foreign_birthplaces.At(static_cast<size_t>(code - kFirstCountry));
}

// The cases are tried in order. 93 and 94 are the two trial texts. Above 1000 the code is divided
// by ten into whole units, so 1500 gives "150" before the prize-limit suffix. 101 to 1000 are
// formatted by FormatTenths. 0 to 100 and the negatives fall to the tables. A negative code reads
// the local row of its magnitude, -5 giving row 5. The magnitude is taken as 0u minus the unsigned
// code, so even INT_MIN yields 2147483648 without signed overflow.
std::string RaceClassName(int code) {
  if (code == 93) return std::string(Get().class_rule_texts.At(kTrainingTrial));
  if (code == 94) return std::string(Get().class_rule_texts.At(kAbilityTrial));
  if (code > 1000) return PrizeLimitText(std::to_string(code / 10));
  if (code > 100) return PrizeLimitText(FormatTenths(code));
  // Codes past the ends of the two tables (45..92, 95..100, below -60) have no text.
  const std::string_view text = code < 0 ? Get().local_classes.At(0u - static_cast<unsigned>(code))
                                         : Get().central_classes.At(static_cast<size_t>(code));
  return std::string(text);
}

std::string_view GradeName(char grade) {
  if (grade == ' ') return {};
  const std::string_view name = Get().grades.AtDigit(grade);
  return name.empty() ? "??" : name;
}

// Each of these three reads one digit character through AtDigit.
std::string_view GoingName(char going) { return Get().goings.AtDigit(going); }
std::string_view WorkoutKindName(char kind) { return Get().workout_kinds.AtDigit(kind); }
std::string_view WorkoutMarkName(char mark) { return Get().workout_marks.AtDigit(mark); }

// Names every table of Tables once, 15 in all; the entries refer to the tables inside Get()'s
// static, which lives until program exit.
std::span<const NamedTextTable> AllCodeTables() {
  static const NamedTextTable tables[] = {
      {"race symbols", Get().race_symbols},
      {"horse marks", Get().horse_marks},
      {"domestic birthplaces", Get().domestic_birthplaces},
      {"foreign birthplaces", Get().foreign_birthplaces},
      {"breeds", Get().breeds},
      {"coat colours", Get().coat_colours},
      {"places", Get().places},
      {"sexes", Get().sexes},
      {"central classes", Get().central_classes},
      {"local classes", Get().local_classes},
      {"grades", Get().grades},
      {"goings", Get().goings},
      {"workout kinds", Get().workout_kinds},
      {"workout marks", Get().workout_marks},
      {"class rule texts", Get().class_rule_texts},
  };
  // The array becomes a span of all 15 entries; it is built on the first call only.
  return tables;
}

}  // namespace ruv
