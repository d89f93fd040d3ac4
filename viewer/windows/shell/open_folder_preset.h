// The folder that File Open starts in, written before a program starts: the
// demo points it at the generated sample archives, so the first File Open
// lands among them (the viewers read no command-line arguments). The value
// goes where the program itself keeps it, the "option" section's "lastdir".
#pragma once

#include <QString>

#include "viewer/windows/shell/viewer_profile.h"

namespace viewer {

// Writes `folder` (made absolute) as the profile's program's File Open
// folder, in `settingsFile` or, when that is empty, in the user's native
// store of the profile's key. False when the folder does not exist.
bool PresetOpenFolder(const ViewerProfile& profile, const QString& folder,
                      const QString& settingsFile = QString());

// The whole run of a "<program>_open_folder FOLDER" command: 0 when the
// folder was written, 1 when it does not exist, 2 for a wrong command line.
int RunOpenFolderPreset(int argc, char** argv, const ViewerProfile& profile);

}  // namespace viewer
