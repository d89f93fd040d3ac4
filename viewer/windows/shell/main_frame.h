// CMainFrame: the viewer's main window, an MDI frame (QMainWindow around a
// QMdiArea) with menu 128, the tool bar, the status bar and the data windows.
// Archives enter here: File Open and files dropped on the window are loaded
// and their entries dispatched to the data windows by OnOpenData, with
// m_strArchivePath holding the archive's path for the whole dispatch.
//
// The frame keeps its placement, the bar state, the last folder and whether
// data windows open maximised in the settings (SettingsStore):
//   "option"/"maximized"        int, 0 or 1     read at construction, written on close
//   "option"/"lastdir"          string          File Open
//   "Settings"/"WindowPos"      "%i:...:%i"     read by Create, written on close
//   "ControlBars\State"/...     our own values  the tool and status bars
//
// The shape is Qt's MDI example: createActions / createMenus / createToolBars
// / createStatusBar, readSettings in Create, writeSettings in closeEvent.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "viewer/engine/archive/data_archive.h"
#include "viewer/windows/shell/window_placement.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace viewer {

class CChildFrame;
class CViewerApp;
struct MenuPopup;

// Window styles of the data windows, in Win32's style bits.
inline constexpr uint32_t WS_MAXIMIZE = 0x01000000;
inline constexpr uint32_t kChildStyle = 0x50CF0000;  // WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW

class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  // Reads "option"/"maximized" into m_dwChildStyle. Create() makes the bars.
  explicit CMainFrame(CViewerApp& app);
  ~CMainFrame() override;

  // The window's bars, actions and stored placement and bar state (OnCreate).
  // False when a bar cannot be made.
  bool Create();

  CViewerApp& App() const { return app_; }
  QMdiArea* MdiClient() const { return mdiArea_; }
  // True when the stored placement asks for the window to open maximised.
  bool StartsMaximized() const { return startsMaximized_; }

  // WM_OPENDATA: runs, for each of the `count` entries in order (ascending
  // type) whose type leads a kind of data window, that kind's opener from the
  // profile, with the blocks of its roles (see DispatchBlocks). Each window
  // an opener makes or finds becomes the active child in turn. Blocks no
  // window takes are freed before it returns; the entries are left empty.
  // Returns 0.
  int OnOpenData(int count, ruv::ArchiveEntry* entries);
  // The open data window of `kind`, made the active child; null when none is
  // open (a window being closed no longer counts).
  CChildFrame* FindChildByKind(int kind);
  // WM_SHOWHORSE, sent by a race window: with m_strArchivePath set to
  // `archivePath` for the call, the profile's horse handler gets `horses`
  // (which stays the sender's). Returns the handler's result, 0 without one.
  int ShowHorse(const QString& archivePath, const void* horses);

  // Commands.
  void OnFileOpen();
  void OnDropFiles(const QStringList& paths);
  void OnCloseAll();
  // Window > Arrange Icons: the minimised data windows in rows along the
  // bottom of the client area.
  void OnWindowArrange();
  // Window > Cascade: the windows that are not minimised, restored, get the
  // places of the stagger of new windows, from the back one to the front one,
  // so the active window stays on top and every caption behind it shows.
  void OnWindowCascade();
  // Window > Tile: the windows that are not minimised, restored, tiled in
  // columns from the active window on (see TileRects).
  // Both leave the minimised windows in their rows at the bottom of the
  // client and arrange the others in the area above them.
  void OnWindowTile();

  // The style for a data window about to be made: m_dwChildStyle with
  // WS_MAXIMIZE set when the active child is maximised, cleared when it is
  // not, as stored when no child is open.
  uint32_t GetNewChildStyle() const;
  // Puts `child` into the MDI client, titled m_strWindowTitle, maximised when
  // `style` holds WS_MAXIMIZE; it becomes the active child. Its (normal)
  // place is the next step of the stagger over the client (NewChildPlace).
  void AddChild(CChildFrame* child, uint32_t style);
  // File New's empty window: titled by string 129's second field, maximised.
  CChildFrame* CreateNewChild();
  // The active child: the one the user last activated, also while another
  // program is in front (Qt then reports no active sub-window at all); null
  // when there is none.
  QMdiSubWindow* ActiveSubWindow() const;
  CChildFrame* ActiveChild() const;

  // Where a window made now goes: the stagger's place for the number of
  // child windows open.
  QRect NewChildPlace() const;
  // One step of the stagger: a caption and the window frame, as the MDI
  // area's style draws them.
  int StaggerSpacing() const;

  bool ReadWindowPlacement(WindowPlacement* wp, const QString& valueName) const;
  void WriteWindowPlacement(const WindowPlacement& wp, const QString& valueName);

  // The action of a menu, tool bar or accelerator command; null for none.
  QAction* Action(int command) const { return actions_.value(command); }
  // The main frame's title followed by the active child's, as the caption shows.
  void UpdateFrameTitle();

  // The archive being dispatched; empty when no dispatch runs.
  QString m_strArchivePath;
  // kChildStyle, with WS_MAXIMIZE when data windows open maximised.
  uint32_t m_dwChildStyle = kChildStyle;

 protected:
  void closeEvent(QCloseEvent* event) override;  // OnClose
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void createActions();
  void createMenus(int menuId);
  // A popup holding the window commands gets the list of open windows.
  static bool IsWindowMenu(const MenuPopup& popup);
  void appendWindowList(QMenu* menu);
  void createToolBars();
  void createStatusBar();
  void readSettings();
  void writeSettings();
  void onSubWindowActivated(QMdiSubWindow* window);
  // Adds `child` to the MDI client, still hidden, at NewChildPlace().
  void InsertChild(QMdiSubWindow* child);
  // Restores the windows that are not minimised, lines the minimised ones up
  // along the bottom, and gives the others, in stacking order (the top one
  // first when `topFirst`), the places that `placesFor` makes for their
  // number over the area above the minimised windows' rows.
  void ArrangeOpenWindows(bool topFirst,
                          const std::function<std::vector<QRect>(const QRect&, int)>& placesFor);
  // Loads one archive and, when something was loaded, dispatches it with
  // m_strArchivePath set to `path`. False when nothing was loaded.
  bool LoadAndDispatch(const QString& path);

  CViewerApp& app_;
  QMdiArea* mdiArea_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QLabel* idleMessage_ = nullptr;
  QHash<int, QAction*> actions_;
  // The window list's entries in the Window menu, rebuilt each time it opens.
  // They belong to their menu and go with it when the menus switch.
  std::vector<QPointer<QAction>> windowListActions_;
  int shownMenuId_ = 0;
  bool startsMaximized_ = false;
};

}  // namespace viewer
