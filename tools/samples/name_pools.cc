// Word pools and the name builders on them; see name_pools.h.
#include "tools/samples/name_pools.h"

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
constexpr const char* kHorseTails[] = {
    "アロー",     "イーグル", "ウイング", "エース",     "オペラ",     "カイザー", "キング",
    "クラウン",   "ケンタ",   "コメット", "ガイア",     "ギフト",     "サンデー", "シャトル",
    "スター",     "セレナ",   "ソード",   "ジェット",   "タキオン",   "ティアラ", "トップ",
    "ダンサー",   "デルタ",   "ナイト",   "ノヴァ",     "ハート",     "ヒーロー", "フラッシュ",
    "ホープ",     "バロン",   "ビート",   "ブレイブ",   "ベル",       "ボルト",   "パール",
    "プラネット", "マジック", "ミスト",   "メロディ",   "モーメント", "ヤング",   "ユニバース",
    "ライト",     "リーフ",   "ルビー",   "レジェンド", "ロマン",     "ワルツ",   "ウェーブ",
    "フォース"};

constexpr const char* kSurnames[] = {
    "田中",   "佐藤", "鈴木", "高橋", "伊藤", "渡辺", "山本", "中村", "小林", "加藤",
    "吉田",   "山田", "松本", "井上", "木村", "清水", "山崎", "池田", "橋本", "石川",
    "前田",   "藤田", "岡田", "村上", "近藤", "坂本", "遠藤", "青木", "西村", "福田",
    "太田",   "三浦", "藤井", "岡本", "松田", "中川", "中野", "原田", "小野", "竹内",
    "長谷川", "北村", "菅原", "武藤", "柴田", "横山", "丸山", "浜中", "荻野", "戸崎"};
constexpr const char* kGivenNames[] = {
    "健太", "翔",   "大輔", "雄一", "拓也", "誠",   "勝己", "裕二", "幸四郎", "秀明",
    "博之", "和生", "友一", "典弘", "将雅", "隼人", "亮",   "一馬", "光",     "浩平",
    "真一", "達也", "祐介", "康誠", "優",   "智",   "圭太", "修",   "淳",     "泰明"};

constexpr const char* kCompanyWords[] = {"ミナト", "アオバ",   "ヒノデ", "ツバサ", "カエデ",
                                         "サクヤ", "ホシゾラ", "アサヒ", "ミドリ", "ハヤテ"};
constexpr const char* kFarmPlaces[] = {"日高", "静内", "浦河", "門別", "新冠", "早来",
                                       "白老", "三石", "様似", "千歳", "鵡川", "平取"};
constexpr const char* kFarmWords[] = {"牧場", "ファーム", "スタッド", "ステーブル"};

constexpr const char* kRaceWords[] = {
    "紅葉",   "神無月", "初霜", "錦秋", "白秋",   "菊花", "霜月", "木枯", "望月", "銀杏",
    "秋風",   "朝日",   "桔梗", "萩",   "鞍馬",   "比叡", "富士", "筑波", "赤城", "信濃川",
    "阿賀野", "弥彦",   "魚沼", "佐渡", "天の川", "北斗", "昴",   "白鷺", "鳳凰", "飛鳥"};
// A race name ending, with the text appended to the full title and the text appended to the short
// one; some endings keep the same text in both.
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

// Counts UTF-8 characters by counting every byte that is not a continuation byte (10xxxxxx); for
// example "アイ" is six bytes with two lead bytes, so the count is 2, and no validation of the UTF-8
// is done.
int CharacterCount(const std::string& utf8) {
  int count = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}

// Draws head and tail pairs until one is at most nine characters; each rejected pair consumes two
// more draws, so the sequence of later draws depends on how many tries were needed.
std::string HorseName(Random& random) {
  for (;;) {
    std::string name = random.Pick(kHorseHeads);
    name += random.Pick(kHorseTails);
    if (CharacterCount(name) <= 9) return name;
  }
}

// The full name joins surname and given name with an ideographic space (U+3000).
PersonName MakePersonName(Random& random) {
  const std::string surname = random.Pick(kSurnames);
  const std::string given = random.Pick(kGivenNames);
  std::string short_form = surname;
  // The short form is the surname and as much of the given name as fits in four.
  for (size_t i = 0; i < given.size() && CharacterCount(short_form) < 4; i += 3) {
    short_form += given.substr(i, 3);
  }
  return {surname + "\u3000" + given, short_form};
}

// Below(3) chooses one of three kinds of owner: 0 and 1 are company names built from the same word
// pool, and any other value falls to a person's name.
PersonName MakeOwnerName(Random& random) {
  switch (random.Below(3)) {
    case 0: {
      const std::string word = random.Pick(kCompanyWords);
      return {"株式会社" + word + "ホースクラブ", word + "ＨＣ"};
    }
    case 1: {
      const std::string word = random.Pick(kCompanyWords);
      return {"（有）" + word + "レーシング", word + "レーシング"};
    }
    default: {
      const PersonName person = MakePersonName(random);
      return {person.full, person.short_form};
    }
  }
}

// The full form is place, an ASCII space, surname and farm word; the short form drops the place
// and the space.
PersonName MakeBreederName(Random& random) {
  const std::string place = random.Pick(kFarmPlaces);
  const std::string surname = random.Pick(kSurnames);
  const std::string farm = random.Pick(kFarmWords);
  return {place + " " + surname + farm, surname + farm};
}

// One word and one ending build both titles, so the full and short forms always share their
// leading word, e.g. 紅葉ステークス and 紅葉Ｓ.
RaceTitle SpecialRace(Random& random) {
  const std::string word = random.Pick(kRaceWords);
  const RaceSuffix& suffix = random.Pick(kRaceSuffixes);
  return {word + suffix.full, word + suffix.short_form};
}

}  // namespace samples
