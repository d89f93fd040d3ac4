// A viewer for tests: Vistrel's profile over a settings file in a temporary
// folder, with dialogs that record what was asked and answer as told.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDropEvent>
#include <QMimeData>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "viewer/windows/shell/main_frame.h"
#include "viewer/windows/shell/settings_store.h"
#include "viewer/windows/shell/viewer_app.h"
#include "viewer/windows/shell/viewer_dialogs.h"

namespace viewer::testing {

class FakeDialogs : public ViewerDialogs {
 public:
  std::optional<QString> GetOpenFileName(QWidget*, const OpenFileRequest& request) override {
    openRequests.push_back(request);
    const QString answer = openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    if (answer.isEmpty()) return std::nullopt;
    return answer;
  }
  int RunModal(QDialog& dialog) override {
    modalTitles.push_back(dialog.windowTitle());
    modalDialogs.push_back(&dialog);
    if (onModal) onModal(dialog);
    return QDialog::Rejected;
  }

  // The chosen paths, one per request; an empty one (or none left) cancels.
  QStringList openAnswers;
  std::vector<OpenFileRequest> openRequests;
  std::vector<QString> modalTitles;
  std::vector<QDialog*> modalDialogs;  // valid only inside onModal
  std::function<void(QDialog&)> onModal;
};

// Lets deferred deletes and queued calls run.
inline void ProcessEvents() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

class ViewerTest : public ::testing::Test {
 protected:
  QString SettingsPath() const { return dir_.filePath(QStringLiteral("viewer.ini")); }

  // Starts a viewer (InitInstance) over this test's settings file.
  CViewerApp& Start() {
    auto dialogs = std::make_unique<FakeDialogs>();
    dialogs_ = dialogs.get();
    app_ =
        std::make_unique<CViewerApp>(*profile_, ViewerServices{SettingsPath(), std::move(dialogs)});
    EXPECT_TRUE(app_->InitInstance());
    return *app_;
  }
  // Closes the main frame as the user would and ends the run.
  void CloseAndExit() {
    ASSERT_NE(app_->MainFrame(), nullptr);
    app_->MainFrame()->close();
    ProcessEvents();
    EXPECT_EQ(app_->MainFrame(), nullptr);
    app_->ExitInstance(0);
    app_.reset();
  }
  // The stored settings, read afresh.
  std::unique_ptr<SettingsStore> StoredSettings() const {
    return SettingsStore::AtFile(SettingsPath(), QStringLiteral("Vistrok3"));
  }
  CMainFrame& Frame() { return *app_->MainFrame(); }
  FakeDialogs& Dialogs() { return *dialogs_; }
  // Drops files on the main frame as a file manager does: the frame accepts
  // the drag, then takes the drop.
  void Drop(const QStringList& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    const QPoint at(100, 100);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Frame(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Frame(), &drop);
    ASSERT_TRUE(drop.isAccepted());
  }

  void TearDown() override {
    app_.reset();
    ProcessEvents();
  }

  const ViewerProfile* profile_ = &VistrelProfile();
  QTemporaryDir dir_;
  std::unique_ptr<CViewerApp> app_;
  FakeDialogs* dialogs_ = nullptr;
};

}  // namespace viewer::testing
