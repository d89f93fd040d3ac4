// The texts that the pages show for the small codes of the data records:
// race symbols, horse marks, birthplaces, breeds, coat colours, places, sexes,
// race classes, grades, going, and the kind and evaluation of a workout.
// Every text is CP932 and lives as long as the program. A code that a table
// does not cover gives an empty text, which is what every page shows for it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "viewer/engine/records/text_table.h"

namespace ruv {

// Lookups by the code's low 8 bits: race symbols 0..40 (every text begins with
// an ASCII blank), horse marks 0..29, breeds 0..50, coat colours 0..35, places
// 0..101, sexes 0..2.
std::string_view RaceSymbolName(int code);
std::string_view HorseMarkName(int code);
std::string_view BreedName(int code);
std::string_view CoatColourName(int code);
std::string_view PlaceName(int code);
std::string_view SexName(int code);

// Birthplaces by the whole code: districts and prefectures 0..123, countries
// 200..259.
std::string_view BirthplaceName(int code);

// The class text of a class code (read it with FieldToSignedInt): 93 and 94 the
// trial races; above 1000 a prize limit "%d万下" of code / 10; 101..1000
// "%.1f万下" of code / 10.0; -1..-60 the local classes; 0..44 the central
// classes; every other code an empty text.
std::string RaceClassName(int code);

// '0'..'5' "G1", "G2", "G3", "J1", "J2", "J3"; ' ' empty; any other byte "??".
std::string_view GradeName(char grade);

// '0'..'3' "良", "稍重", "重", "不良"; any other byte empty.
std::string_view GoingName(char going);

// A workout's kind: '0' "前回", '1' "追切"; any other byte empty.
std::string_view WorkoutKindName(char kind);

// A workout's evaluation mark: '0' two blanks, '1'..'5' "↑", "→", "↓", "良",
// "降"; any other byte empty.
std::string_view WorkoutMarkName(char mark);

// Every table behind the lookups above, named, so that checks can run over all
// of their texts.
struct NamedTextTable {
  std::string_view name;
  const TextTable& table;
};
std::span<const NamedTextTable> AllCodeTables();

}  // namespace ruv
