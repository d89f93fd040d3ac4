#include "downloader/app/single_instance.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include "tests/downloader/dialogs_fake.h"
#include "tests/downloader/signal_wait.h"

namespace {

// The second process: this test program run again with only the disabled test
// below, told the key and lock folder through the environment. Its exit code
// says what it found: 0 it became the first instance, 3 another instance runs
// and was asked to come forward, 4 another runs and the child said it could
// not be reached.
constexpr char kKeyVariable[] = "PELMORA_TEST_INSTANCE_KEY";
constexpr char kFolderVariable[] = "PELMORA_TEST_INSTANCE_FOLDER";

int RunSecondProcess(const QString& key, const QString& folder) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(kKeyVariable, key);
  env.insert(kFolderVariable, folder);
  child.setProcessEnvironment(env);
  child.start(
      QCoreApplication::applicationFilePath(),
      {"--gtest_also_run_disabled_tests", "--gtest_filter=SingleInstanceChild.DISABLED_Start"});
  // The event loop keeps serving the first instance's socket while the child runs.
  if (!pelmora_test::WaitForSignal(&child, &QProcess::finished)) {
    child.kill();
    child.waitForFinished();
    return -1;
  }
  return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

TEST(SingleInstanceChild, DISABLED_Start) {
  const QString key = qEnvironmentVariable(kKeyVariable);
  ASSERT_FALSE(key.isEmpty());
  pelmora::SingleInstance instance(key, qEnvironmentVariable(kFolderVariable));
  if (instance.TryAcquire()) std::exit(0);
  pelmora::FakeDialogs dialogs;
  pelmora::HandOverToRunning(instance, dialogs);
  std::exit(dialogs.asked.empty() ? 3 : 4);
}

QString UniqueKey() {
  return QStringLiteral("PelmoraTest-%1").arg(QCoreApplication::applicationPid());
}

TEST(SingleInstance, SecondProcessAsksTheFirstToComeForwardAndEnds) {
  QTemporaryDir folder;
  pelmora::SingleInstance first(UniqueKey(), folder.path());
  ASSERT_TRUE(first.TryAcquire());
  int asked = 0;
  QObject::connect(&first, &pelmora::SingleInstance::activationRequested, [&asked] { ++asked; });

  EXPECT_EQ(RunSecondProcess(UniqueKey(), folder.path()), 3);
  EXPECT_TRUE(pelmora_test::WaitUntil([&asked] { return asked > 0; }));
  EXPECT_EQ(asked, 1);
}

TEST(SingleInstance, StartsAfterTheFirstInstanceHasEnded) {
  QTemporaryDir folder;
  {
    pelmora::SingleInstance first(UniqueKey(), folder.path());
    ASSERT_TRUE(first.TryAcquire());
  }
  EXPECT_EQ(RunSecondProcess(UniqueKey(), folder.path()), 0);
}

TEST(SingleInstance, OtherKeysDoNotMeet) {
  QTemporaryDir folder;
  pelmora::SingleInstance first(UniqueKey(), folder.path());
  ASSERT_TRUE(first.TryAcquire());
  pelmora::SingleInstance other(UniqueKey() + "-other", folder.path());
  EXPECT_TRUE(other.TryAcquire());
  pelmora::SingleInstance same(UniqueKey(), folder.path());
  EXPECT_FALSE(same.TryAcquire());
}

TEST(SingleInstance, TheLockAndSocketLiveInAFolderOnlyTheUserMayWrite) {
  const pelmora::SingleInstance instance(UniqueKey());
  const QFileInfo folder(QFileInfo(instance.LockPath()).absolutePath());
  EXPECT_EQ(QFileInfo(instance.ServerName()).absolutePath(), folder.absoluteFilePath());
  ASSERT_TRUE(folder.isDir()) << folder.filePath().toStdString();
  EXPECT_EQ(folder.ownerId(), QFileInfo(QDir::homePath()).ownerId());
  EXPECT_FALSE(folder.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther))
      << folder.filePath().toStdString();
}

TEST(SingleInstance, TheSocketIsAPathBesideTheLock) {
  QTemporaryDir folder;
  pelmora::SingleInstance instance(UniqueKey(), folder.path());
  const QFileInfo socket(instance.ServerName());
  EXPECT_TRUE(socket.isAbsolute()) << socket.filePath().toStdString();
  EXPECT_EQ(socket.absolutePath(), QFileInfo(instance.LockPath()).absolutePath());
  ASSERT_TRUE(instance.TryAcquire());
  EXPECT_TRUE(instance.Reachable()) << instance.ListenError().toStdString();
#ifndef Q_OS_WIN
  EXPECT_TRUE(socket.exists());  // a named pipe on Windows, a socket file elsewhere
#endif
}

TEST(SingleInstance, ASocketThatCannotListenLeavesTheFirstOutOfReachAndASecondStartSaysSo) {
  QTemporaryDir folder;
  pelmora::SingleInstance first(UniqueKey(), folder.path());
  // Something that is no socket, and that the left-over socket's removal
  // does not take away, stands where the socket goes.
  ASSERT_TRUE(QDir().mkpath(first.ServerName()));
  EXPECT_TRUE(first.TryAcquire());
  EXPECT_FALSE(first.Reachable());
  EXPECT_FALSE(first.ListenError().isEmpty());

  pelmora::SingleInstance later(UniqueKey(), folder.path());
  EXPECT_FALSE(later.TryAcquire());
  EXPECT_FALSE(later.ActivateRunning());
  pelmora::FakeDialogs dialogs;
  pelmora::HandOverToRunning(later, dialogs);
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].kind, pelmora::MessageKind::kError);
  EXPECT_EQ(dialogs.asked[0].buttons, pelmora::MessageButtons::kOk);
  EXPECT_EQ(dialogs.asked[0].text,
            QStringLiteral("RUVデータ受取BOX はすでに起動していますが、応答がありません。\r\n"
                           "起動中のウィンドウをご確認ください。"));
}

TEST(SingleInstance, BringToFrontRestoresAMinimisedWindow) {
  QWidget window;
  window.show();
  window.setWindowState(Qt::WindowMinimized);
  ASSERT_TRUE(window.isMinimized());
  pelmora::BringToFront(&window);
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
