// Plausible Japanese names for the sample archives: horses in katakana, people
// in kanji with the four-character short forms the race cards print, owners,
// breeders and special races. All invented from small word pools; every name
// fits the field it is written to.
#pragma once

#include <string>

#include "tools/samples/world/random.h"

namespace samples {

struct PersonName {
  std::string full;        // "田中 健太"
  std::string short_form;  // "田中健", at most four characters
  std::string kana;        // "タナカ　ケンタ"; empty for companies and farms
};

struct RaceTitle {
  std::string full;        // "紅葉ステークス", at most 15 characters
  std::string short_form;  // "紅葉Ｓ", at most 7 characters
};

// A katakana horse name of 2 to 9 characters.
std::string HorseName(Random& random);
PersonName MakePersonName(Random& random);
// An owner ("株式会社…", "（有）…" or a person) and its short form of at most
// ten characters.
PersonName MakeOwnerName(Random& random);
// A breeder (a farm) and its short form.
PersonName MakeBreederName(Random& random);
RaceTitle SpecialRace(Random& random);

// Characters of a UTF-8 text.
int CharacterCount(const std::string& utf8);

}  // namespace samples
