// vistrok_open_folder FOLDER: Vistrok's File Open folder, as
// vistrel_open_folder sets Vistrel's.
#include "viewer/second/vistrok_profile.h"
#include "viewer/windows/shell/open_folder_preset.h"

int main(int argc, char** argv) {
  return viewer::RunOpenFolderPreset(argc, argv, viewer::VistrokProfile());
}
