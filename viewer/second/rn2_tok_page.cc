/*
 * Builds the RN2 special-registration page through the shared builder, with the RN2 heading fields
 * and grade marks.
 */
#include "viewer/second/rn2_tok_page.h"

#include "viewer/engine/pages/registration/tok_page.h"
#include "viewer/second/rn2_grade_marks.h"

namespace ruv::rn2 {

PageDocPtr BuildTokPage(std::string_view race, const RecordSpan& horses) {
  return BuildTokPageOf(race, horses, kTokRaceHeading, Rn2GradeMarks());
}

}  // namespace ruv::rn2
