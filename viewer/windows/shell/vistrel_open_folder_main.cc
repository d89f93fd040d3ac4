// vistrel_open_folder FOLDER: sets the folder that Vistrel's File Open starts
// in, in the same settings store Vistrel reads. The demo runs it before
// starting Vistrel on the sample archives.
#include <QCoreApplication>
#include <cstdio>

#include "viewer/windows/shell/open_folder_preset.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: vistrel_open_folder FOLDER\n");
    return 2;
  }
  if (!viewer::PresetOpenFolder(viewer::VistrelProfile(), QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "vistrel_open_folder: no folder \"%s\"\n", argv[1]);
    return 1;
  }
  return 0;
}
