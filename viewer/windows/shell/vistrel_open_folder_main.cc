// vistrel_open_folder FOLDER: sets the folder that Vistrel's File Open starts
// in, in the same settings store Vistrel reads. The demo runs it before
// starting Vistrel on the sample archives.
#include "viewer/windows/shell/open_folder_preset.h"

int main(int argc, char** argv) {
  return viewer::RunOpenFolderPreset(argc, argv, viewer::VistrelProfile());
}
