// The one QApplication of the downloader tests, made before the first test
// runs (widgets need it; the platform is offscreen).
#include <QApplication>

#include <gtest/gtest.h>

namespace {

class QtApplicationEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    if (QCoreApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "downloader_tests";
      static char* argv[] = {name, nullptr};
      app_ = new QApplication(argc, argv);
    }
  }

 private:
  QApplication* app_ = nullptr;
};

[[maybe_unused]] testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
