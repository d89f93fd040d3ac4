// The main of the downloader tests: libcurl's set-up, one QApplication on the
// offscreen platform for every test (widgets need it), then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

#include "downloader/net/transport/curl_library.h"

int main(int argc, char** argv) {
  http::CurlLibrary curl;
  // Test discovery runs the program without ctest's environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
