// Vistrok: the viewer of RN2 data archives.
#include "viewer/second/vistrok_profile.h"
#include "viewer/windows/shell/viewer_app.h"

int main(int argc, char** argv) { return viewer::RunViewer(argc, argv, viewer::VistrokProfile()); }
