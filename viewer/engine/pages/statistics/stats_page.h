// The statistics sheets of a jockey (騎手), a trainer (調教師) and a sire
// (種牡馬, the results of its offspring): a short profile, the career
// counters, and for this year and last year tables of placings by course,
// distance, going and racecourse.
//
// Each builder takes one record of its member (ruv_kis, ruv_kyu, ruv_syu);
// a record shorter than its size reads as blank past its end. Building shows
// no cursor: a window that wants the wait cursor puts it up around the call.
#pragma once

#include <string>
#include <string_view>

#include "viewer/engine/page/page_doc.h"

namespace ruv {

// New pages owned by the caller; nullptr for an empty record.
PageDocPtr BuildJockeyPage(std::string_view record);
PageDocPtr BuildTrainerPage(std::string_view record);
PageDocPtr BuildSirePage(std::string_view record);

// The jockey's affiliation: "西", "東" or "招"; then, when the jockey has a
// stable, " フリー" for a free-lance, else the training centre in brackets
// (or the stable's racecourse), the stable's name and "厩舎".
std::string JockeyAffiliationText(std::string_view record);

// The trainer's affiliation: "西", "東" or "招", then the training centre or
// the racecourse after a blank.
std::string TrainerAffiliationText(std::string_view record);

// The three tables at the top of the sire sheet, each on the current row:
// the name, coat colour, birth and death; the parents and birthplace; the
// aptitudes for distance, dirt and heavy going.
void AddSireHeader(PageDoc* doc, std::string_view record);
void AddSireParents(PageDoc* doc, std::string_view record);
void AddSireAptitude(PageDoc* doc, std::string_view record);

}  // namespace ruv
