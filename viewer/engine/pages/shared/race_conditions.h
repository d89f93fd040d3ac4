// The conditions line of the race heading: breed, age and class, designation,
// race symbol and the record's own condition text, e.g.
// "サラ３歳以上500万下 (特指)  ＡＢ". The ages are named by the counting of the
// meeting year (a horse's age was counted one higher until 2000), and the
// class texts come from the heading's own full-width table, which differs
// from the half-width one of RaceClassName.
#pragma once

#include <string>
#include <string_view>

#include "viewer/engine/pages/shared/race_heading_fields.h"

namespace ruv {

// The heading's class text of a class code: 93 "調教試験", 94 "能力試験", above
// 1000 the prize limit "%d万下" of code / 10, 0..44 the class table's row
// ("未受", "新馬", ..., "Ａ１", ..., "(Ｄ５)"); an empty text for any other code
// and for the table's empty rows.
std::string ConditionClassText(int code);

// "%s%s %s %s %s" of the breed prefix, the age-and-class part, the
// designation text, the race symbol text and the trimmed condition text.
// An age row or condition kind outside the tables gives empty parts; the
// separating blanks always stay.
std::string FormatRaceConditions(std::string_view race, const RaceHeadingFields& fields);

}  // namespace ruv
