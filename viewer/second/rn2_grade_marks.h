// The grade marks of Vistrok's pages: one table only, "ＧⅠ", "ＧⅡ", "ＧⅢ",
// "JG１", "JG２", "JG３" for the grade bytes '0' to '5'. The RN2 race records
// have no byte that chooses a second table.
#pragma once

#include "viewer/engine/pages/shared/race_heading_text.h"

namespace ruv::rn2 {

const GradeMarks& Rn2GradeMarks();

}  // namespace ruv::rn2
