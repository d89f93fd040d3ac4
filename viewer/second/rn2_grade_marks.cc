#include "viewer/second/rn2_grade_marks.h"

namespace ruv::rn2 {

const GradeMarks& Rn2GradeMarks() {
  // Both tables alike: with no selector byte the second is never asked for.
  static const GradeMarks marks({"ＧⅠ", "ＧⅡ", "ＧⅢ", "JG１", "JG２", "JG３"},
                                {"ＧⅠ", "ＧⅡ", "ＧⅢ", "JG１", "JG２", "JG３"});
  return marks;
}

}  // namespace ruv::rn2
