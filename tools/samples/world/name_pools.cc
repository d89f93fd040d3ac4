// Word pools and the name builders on them; see name_pools.h.
#include "tools/samples/world/name_pools.h"

namespace samples {
namespace {

// Horse names are made of a leading and a trailing word, as many real ones
// are; both pools start with kana of every row so the name lists fill every
// kana tab.
constexpr const char* kHorseHeads[] = {
    "アイ",     "アカツキ", "ウインド", "エア",     "オーシャン", "カゼノ",   "キタノ",
    "クイーン", "ケイアイ", "コスモ",   "ガンバ",   "ギャラン",   "グラン",   "ゴールド",
    "サクラ",   "シルバー", "スマイル", "セイウン", "ソレイユ",   "ザ",       "ジュエル",
    "タイキ",   "チェリー", "ツキノ",   "テイエム", "トウカイ",   "ダイヤ",   "ドリーム",
    "ナムラ",   "ニシノ",   "ヌーベル", "ネオ",     "ノーブル",   "ハッピー", "ヒカリ",
    "フジノ",   "ヘイセイ", "ホッコー", "バトル",   "ビッグ",     "ブルー",   "ベスト",
    "ボールド", "パワー",   "ピュア",   "プリンス", "マイネル",   "ミラクル", "ムーン",
    "メイプル", "モズ",     "ヤマノ",   "ユメノ",   "ヨシノ",     "ラッキー", "リアル",
    "ルナ",     "レッド",   "ロード",   "ワンダー", "ヴィーナス", "ヒシ"};
// Combined with a head, any pair over nine characters is rejected by HorseName and drawn again.
constexpr const char* kHorseTails[] = {
    "アロー",     "イーグル", "ウイング", "エース",     "オペラ",     "カイザー", "キング",
    "クラウン",   "ケンタ",   "コメット", "ガイア",     "ギフト",     "サンデー", "シャトル",
    "スター",     "セレナ",   "ソード",   "ジェット",   "タキオン",   "ティアラ", "トップ",
    "ダンサー",   "デルタ",   "ナイト",   "ノヴァ",     "ハート",     "ヒーロー", "フラッシュ",
    "ホープ",     "バロン",   "ビート",   "ブレイブ",   "ベル",       "ボルト",   "パール",
    "プラネット", "マジック", "ミスト",   "メロディ",   "モーメント", "ヤング",   "ユニバース",
    "ライト",     "リーフ",   "ルビー",   "レジェンド", "ロマン",     "ワルツ",   "ウェーブ",
    "フォース"};

// A word and its reading in katakana, which the name lists index by.
struct KanaWord {
  // The kana is the reading MakePersonName joins into the person's kana name.
  const char* text;
  const char* kana;
};

// Shared by person names and breeders' farm names.
constexpr KanaWord kSurnames[] = {
    {"田中", "タナカ"},     {"佐藤", "サトウ"},   {"鈴木", "スズキ"},   {"高橋", "タカハシ"},
    {"伊藤", "イトウ"},     {"渡辺", "ワタナベ"}, {"山本", "ヤマモト"}, {"中村", "ナカムラ"},
    {"小林", "コバヤシ"},   {"加藤", "カトウ"},   {"吉田", "ヨシダ"},   {"山田", "ヤマダ"},
    {"松本", "マツモト"},   {"井上", "イノウエ"}, {"木村", "キムラ"},   {"清水", "シミズ"},
    {"山崎", "ヤマザキ"},   {"池田", "イケダ"},   {"橋本", "ハシモト"}, {"石川", "イシカワ"},
    {"前田", "マエダ"},     {"藤田", "フジタ"},   {"岡田", "オカダ"},   {"村上", "ムラカミ"},
    {"近藤", "コンドウ"},   {"坂本", "サカモト"}, {"遠藤", "エンドウ"}, {"青木", "アオキ"},
    {"西村", "ニシムラ"},   {"福田", "フクダ"},   {"太田", "オオタ"},   {"三浦", "ミウラ"},
    {"藤井", "フジイ"},     {"岡本", "オカモト"}, {"松田", "マツダ"},   {"中川", "ナカガワ"},
    {"中野", "ナカノ"},     {"原田", "ハラダ"},   {"小野", "オノ"},     {"竹内", "タケウチ"},
    {"長谷川", "ハセガワ"}, {"北村", "キタムラ"}, {"菅原", "スガワラ"}, {"武藤", "ムトウ"},
    {"柴田", "シバタ"},     {"横山", "ヨコヤマ"}, {"丸山", "マルヤマ"}, {"浜中", "ハマナカ"},
    {"荻野", "オギノ"},     {"戸崎", "トサキ"}};
constexpr KanaWord kGivenNames[] = {
    {"健太", "ケンタ"},       {"翔", "ショウ"},     {"大輔", "ダイスケ"}, {"雄一", "ユウイチ"},
    {"拓也", "タクヤ"},       {"誠", "マコト"},     {"勝己", "カツミ"},   {"裕二", "ユウジ"},
    {"幸四郎", "コウシロウ"}, {"秀明", "ヒデアキ"}, {"博之", "ヒロユキ"}, {"和生", "カズオ"},
    {"友一", "ユウイチ"},     {"典弘", "ノリヒロ"}, {"将雅", "マサミ"},   {"隼人", "ハヤト"},
    {"亮", "リョウ"},         {"一馬", "カズマ"},   {"光", "ヒカル"},     {"浩平", "コウヘイ"},
    {"真一", "シンイチ"},     {"達也", "タツヤ"},   {"祐介", "ユウスケ"}, {"康誠", "ヤスナリ"},
    {"優", "ユウ"},           {"智", "サトシ"},     {"圭太", "ケイタ"},   {"修", "オサム"},
    {"淳", "ジュン"},         {"泰明", "ヤスアキ"}};

constexpr const char* kCompanyWords[] = {"ミナト", "アオバ",   "ヒノデ", "ツバサ", "カエデ",
                                         "サクヤ", "ホシゾラ", "アサヒ", "ミドリ", "ハヤテ"};
constexpr const char* kFarmPlaces[] = {"日高", "静内", "浦河", "門別", "新冠", "早来",
                                       "白老", "三石", "様似", "千歳", "鵡川", "平取"};
constexpr const char* kFarmWords[] = {"牧場", "ファーム", "スタッド", "ステーブル"};

constexpr const char* kRaceWords[] = {
    "紅葉",   "神無月", "初霜", "錦秋", "白秋",   "菊花", "霜月", "木枯", "望月", "銀杏",
    "秋風",   "朝日",   "桔梗", "萩",   "鞍馬",   "比叡", "富士", "筑波", "赤城", "信濃川",
    "阿賀野", "弥彦",   "魚沼", "佐渡", "天の川", "北斗", "昴",   "白鷺", "鳳凰", "飛鳥"};
struct RaceSuffix {
  const char* full;
  const char* short_form;
};
constexpr RaceSuffix kRaceSuffixes[] = {{"ステークス", "Ｓ"},
                                        {"特別", "特別"},
                                        {"賞", "賞"},
                                        {"カップ", "Ｃ"},
                                        {"ハンデキャップ", "Ｈ"}};

}  // namespace

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "田中", six bytes, counts
// 2.
int CharacterCount(const std::string& utf8) {
  int count = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}

// Redraws both words until the name has at most nine characters: "オーシャン" plus "ユニバース" is ten and
// is dropped. Each retry uses two more draws.
std::string HorseName(Random& random) {
  for (;;) {
    std::string name = random.Pick(kHorseHeads);
    name += random.Pick(kHorseTails);
    if (CharacterCount(name) <= 9) return name;
  }
}

// The short form takes whole given-name characters three bytes at a time, as the pool's kanji are
// three bytes each, until it reaches four characters: "田中" and "健太" give "田中健太", "佐藤" and "幸四郎"
// give "佐藤幸四", "長谷川" and "幸四郎" give "長谷川幸".
PersonName MakePersonName(Random& random) {
  const KanaWord& surname = random.Pick(kSurnames);
  const KanaWord& given = random.Pick(kGivenNames);
  const std::string given_text = given.text;
  std::string short_form = surname.text;
  // The short form is the surname and as much of the given name as fits in four.
  for (size_t i = 0; i < given_text.size() && CharacterCount(short_form) < 4; i += 3) {
    short_form += given_text.substr(i, 3);
  }
  // Full name and kana join their parts with the ideographic space U+3000.
  return {std::string(surname.text) + "\u3000" + given_text, short_form,
          std::string(surname.kana) + "\u3000" + given.kana};
}

// The two company forms leave the kana empty; only the person form fills it.
PersonName MakeOwnerName(Random& random) {
  switch (random.Below(3)) {
    case 0: {
      const std::string word = random.Pick(kCompanyWords);
      return {"株式会社" + word + "ホースクラブ", word + "ＨＣ", ""};
    }
    case 1: {
      const std::string word = random.Pick(kCompanyWords);
      return {"（有）" + word + "レーシング", word + "レーシング", ""};
    }
    default: {
      return MakePersonName(random);
    }
  }
}

PersonName MakeBreederName(Random& random) {
  const std::string place = random.Pick(kFarmPlaces);
  const KanaWord& surname = random.Pick(kSurnames);
  const std::string farm = random.Pick(kFarmWords);
  // An ASCII space separates the place from the farm name in the full form, which the short form
  // drops.
  return {place + " " + surname.text + farm, surname.text + farm, ""};
}

// The longest title is a three-character word and "ハンデキャップ", ten characters, shortened to "…Ｈ".
RaceTitle SpecialRace(Random& random) {
  const std::string word = random.Pick(kRaceWords);
  const RaceSuffix& suffix = random.Pick(kRaceSuffixes);
  return {word + suffix.full, word + suffix.short_form};
}

}  // namespace samples
