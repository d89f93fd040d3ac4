// One entry of a download run: folders, the overwrite rule, names from the
// settings file, the mapping of fetch results; and the file progress bar.
#include "downloader/pages/download_step.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using pelmora::FetchResult;
using pelmora::StepResult;

// Each call of Step runs DownloadEntry with a fetch callback that only records the target path it
// was handed and returns the chosen FetchResult. An empty fetched_ therefore proves that no
// request was made.
class DownloadEntryTest : public ::testing::Test {
 protected:
  // If the temporary directory could not be made, every path built from it would be meaningless,
  // so the test stops here.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  pelmora::StepOutcome Step(const QString& folder, const QString& name, bool overwrite,
                            FetchResult answer = FetchResult::kDownloaded) {
    return pelmora::DownloadEntry(folder, name, QUrl("https://example.invalid/x.lzh"), overwrite,
                                  [&](const QUrl&, const QString& path) {
                                    // Paths are appended in call order, so fetched_ lists each
                                    // request DownloadEntry made across all the Step calls of one
                                    // test.
                                    fetched_.append(path);
                                    return answer;
                                  });
  }
  QString Folder(const QString& relative) const { return dir_.filePath(relative); }
  // Opening for writing creates an empty file at path, which is enough to count as an existing
  // target or to block a folder name. The file closes when it leaves scope.
  void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  QTemporaryDir dir_;
  QStringList fetched_;
};

TEST_F(DownloadEntryTest, MakesTheMissingFoldersAndFetchesIntoThem) {
  const QString folder = Folder("My RuvData/hb");
  EXPECT_EQ(Step(folder, "hb261212.lzh", true).result, StepResult::kDownloaded);
  // The target path is the folder and the name joined by one slash, and the folder, which did not
  // exist before, now does.
  EXPECT_EQ(fetched_, QStringList{folder + "/hb261212.lzh"});
  EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(DownloadEntryTest, AFolderThatCannotBeMadeOrIsUnknownFetchesNothing) {
  // A plain file named "file" makes the folder "file/below" impossible to create. The empty folder
  // string covers the unknown-folder case.
  Touch(Folder("file"));
  EXPECT_EQ(Step(Folder("file/below"), "a.lzh", true).result, StepResult::kNoFolder);
  EXPECT_EQ(Step(QString(), "a.lzh", true).result, StepResult::kNoFolder);
  EXPECT_TRUE(fetched_.isEmpty());
}

TEST_F(DownloadEntryTest, AnExistingTargetIsSkippedOnlyWithOverwritingOff) {
  Touch(Folder("a.lzh"));
  // With overwriting off, an existing target is skipped before any fetch. Overwriting on, or a
  // name not yet on disk, fetches, so two requests are made in all.
  EXPECT_EQ(Step(dir_.path(), "a.lzh", false).result, StepResult::kSkipped);
  EXPECT_TRUE(fetched_.isEmpty());
  EXPECT_EQ(Step(dir_.path(), "a.lzh", true).result, StepResult::kDownloaded);
  EXPECT_EQ(Step(dir_.path(), "b.lzh", false).result, StepResult::kDownloaded);
  EXPECT_EQ(fetched_.size(), 2);
}

TEST_F(DownloadEntryTest, NamesThatLeaveTheFolderFailWithoutARequest) {
  // Each name climbs out of the folder, goes into a subfolder, names the folder itself, is empty,
  // or carries a drive prefix; each must fail before the callback runs.
  for (const QString name : {"../a.lzh", "..\\a.lzh", "sub/a.lzh", "..", ".", "", "C:a.lzh"}) {
    EXPECT_EQ(Step(Folder("hb"), name, true).result, StepResult::kFailed) << name.toStdString();
  }
  EXPECT_TRUE(fetched_.isEmpty());
}

TEST_F(DownloadEntryTest, FetchResultsGiveTheRowsResult) {
  const struct {
    FetchResult fetched;
    StepResult expected;
    int icon;
  } cases[] = {
      {FetchResult::kDownloaded, StepResult::kDownloaded, 0},
      {FetchResult::kFailed, StepResult::kFailed, 1},
      {FetchResult::kBoughtEarlier, StepResult::kBoughtEarlier, 3},
  };
  for (const auto& c : cases) {
    const StepResult result = Step(dir_.path(), "a.lzh", true, c.fetched).result;
    EXPECT_EQ(result, c.expected);
    EXPECT_TRUE(pelmora::HasResultIcon(result));
    // The icon is read from the numeric value of StepResult itself: kDownloaded is 0, kFailed is 1
    // and kBoughtEarlier is 3.
    EXPECT_EQ(int(result), c.icon);
  }
  const pelmora::StepOutcome failed = Step(dir_.path(), "a.lzh", true, FetchResult::kTargetError);
  EXPECT_EQ(failed.result, StepResult::kTargetError);
  EXPECT_FALSE(pelmora::HasResultIcon(failed.result));
  // A target error has no icon; instead it carries the full target path in error.
  EXPECT_EQ(failed.error, dir_.path() + "/a.lzh");
}

TEST(FileProgressTest, PercentOfTheLengthOrBusyWithoutOne) {
  QProgressBar bar;
  const struct {
    qint64 received, total;
    int maximum, value;
  } steps[] = {
      {50, 200, 100, 25}, {1, 3, 100, 33}, {0, 0, 0, -1}, {4096, 0, 0, -1}, {300, 300, 100, 100},
  };
  // A known total gives a 0 to 100 bar: 50 of 200 shows 25, 1 of 3 shows 33. A zero total sets
  // maximum 0, the busy form, whose value is not checked (marked -1 here).
  for (const auto& step : steps) {
    pelmora::ShowFileProgress(bar, step.received, step.total);
    EXPECT_EQ(bar.maximum(), step.maximum) << step.received << "/" << step.total;
    if (step.value >= 0) {
      EXPECT_EQ(bar.value(), step.value);
    }
  }
  // The bar is put in the busy form first, so the reset is seen to bring back a 0 to 100 range at
  // 0.
  pelmora::ShowFileProgress(bar, 0, 0);
  pelmora::ResetFileProgress(bar);
  EXPECT_EQ(bar.maximum(), 100);
  EXPECT_EQ(bar.value(), 0);
}

}  // namespace
