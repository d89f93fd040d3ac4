// Vistrel: the viewer of RN3 data archives.
#include "viewer/windows/shell/viewer_app.h"

int main(int argc, char** argv) { return viewer::RunViewer(argc, argv, viewer::VistrelProfile()); }
