// CViewerApp: one viewer program's run, from start-up to exit. It holds the
// program's profile, resources, settings store and dialogs, creates the main
// frame (InitInstance) and releases what start-up made (ExitInstance).
//
// A program's main() is RunViewer(argc, argv, its profile). Tests build a
// CViewerApp themselves over an ini file and dialogs of their own.
#pragma once

#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

#include "viewer/windows/shell/resources.h"
#include "viewer/windows/shell/viewer_profile.h"

namespace viewer {

class CMainFrame;
class SettingsStore;
class ViewerDialogs;

struct ViewerServices {
  // The settings file; empty for the user's native store of the profile's key.
  QString settingsFile;
  // The dialogs; null for the real ones.
  std::unique_ptr<ViewerDialogs> dialogs;
};

// The settings store of a program of `profile`: `settingsFile` when given,
// else the user's native store of the profile's key, below the program's name.
std::unique_ptr<SettingsStore> OpenProgramSettings(const ViewerProfile& profile,
                                                   const ResourceSet& resources,
                                                   const QString& settingsFile);

class CViewerApp {
 public:
  explicit CViewerApp(const ViewerProfile& profile, ViewerServices services = {});
  ~CViewerApp();
  CViewerApp(const CViewerApp&) = delete;
  CViewerApp& operator=(const CViewerApp&) = delete;

  // Start-up: the page fonts, the main frame (its bars and stored placement),
  // the child windows' menus; then shows the frame. False when the frame
  // cannot be made.
  bool InitInstance();
  // Exit, after the event loop: releases what InitInstance loaded; returns
  // `exitCode`.
  int ExitInstance(int exitCode);

  void OnFileNew();
  void OnAppAbout();

  // Null before InitInstance and once the frame has closed.
  CMainFrame* MainFrame() const;
  const ViewerProfile& Profile() const { return profile_; }
  const ResourceSet& Resources() const { return resources_; }
  SettingsStore& Settings() const { return *settings_; }
  ViewerDialogs& Dialogs() const { return *dialogs_; }

  // Menus 129 (File New's window) and 161 (the data windows) and accelerator
  // table 129; empty when the program's resources hold none, and the child
  // windows then show the main frame's menu and use its keys.
  std::optional<MenuResource> m_hNewChildMenu;
  std::optional<MenuResource> m_hDataMenu;
  std::optional<std::vector<Accelerator>> m_hChildAccel;

 private:
  const ViewerProfile& profile_;
  ResourceSet resources_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<ViewerDialogs> dialogs_;
  QPointer<CMainFrame> mainFrame_;
};

// The whole run of a viewer program: a QApplication, the CViewerApp of
// `profile`, the event loop. Returns the exit code.
int RunViewer(int argc, char** argv, const ViewerProfile& profile);

}  // namespace viewer
