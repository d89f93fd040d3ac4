// The fuzz targets that need Qt (see fuzz_targets.h). The notice painter
// needs a QGuiApplication, which the programs and tests make first.
#pragma once

#include "tools/fuzz/fuzz_targets.h"

namespace ruv::fuzz {

// As RunNoticeInput, painting the laid-out notice with the Qt painter: the top
// of the document and the window's worth at its end.
void RunNoticePaintInput(FuzzInput input);

// The downloader's settings-file readers: input byte 0 steers the user's
// choices (date filter, course, kinds of list), the rest is the settings
// file. Every section reader and the listing run over it; a value that does
// not convert may end a reader (as it ends a listing), nothing else may. No
// entry may name a file that is not plain or that leaves its storage folder.
// Returns the number of entries listed.
int RunSettingsInput(FuzzInput input);

}  // namespace ruv::fuzz
