// The profile rows at the top of the jockey and trainer sheets (the sire's
// are in stats_page.h): the name and kana, then birth, licence and
// affiliation, each table on a row of its own.
#pragma once

#include <string_view>

#include "viewer/engine/page/page_doc.h"

namespace ruv {

void AddJockeyProfile(PageDoc* doc, std::string_view record);
void AddTrainerProfile(PageDoc* doc, std::string_view record);

}  // namespace ruv
