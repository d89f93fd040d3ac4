// The horse page (競走馬) of one horse record (ruv_uma): its name, a profile
// line with aptitude marks, connections, pedigree names and prize money,
// notes, eight tables of placing counters and the table of its last races.
// Building is quick and shows no cursor: the window puts up the wait cursor
// around the call.
#pragma once

#include <string_view>

#include "viewer/engine/page/page_doc.h"

namespace ruv {

// A new page owned by the caller; nullptr for an empty record. Fields past
// the end of a short record read blank.
PageDocPtr BuildHorsePage(std::string_view horse);

}  // namespace ruv
