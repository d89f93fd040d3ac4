// CMainFrame: bars, commands, settings, File Open, drops and the caption.
#include "viewer/windows/shell/main_frame.h"

#include <algorithm>
#include <array>
#include <span>

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QWindow>

#include "viewer/windows/frames/child_frame.h"
#include "viewer/windows/frames/dispatch_blocks.h"
#include "viewer/windows/shell/child_window_layout.h"
#include "viewer/windows/shell/command_ids.h"
#include "viewer/windows/shell/option_keys.h"
#include "viewer/windows/shell/resources.h"
#include "viewer/windows/shell/settings_store.h"
#include "viewer/windows/shell/viewer_app.h"
#include "viewer/windows/shell/viewer_dialogs.h"
#include "viewer/windows/shell/wait_cursor.h"

namespace viewer {
namespace {

const QString kWindowPos = QStringLiteral("WindowPos");
const QString kBarState = QStringLiteral("ControlBars\\State");

// The status bar's indicator panes after the message pane: kana, caps, num
// and scroll lock. The lock states cannot be read portably, so the panes keep
// their room and stay blank, as a pane does while its lock is off.
constexpr int kIndicators[] = {59142, 59137, 59138, 59139};

// The folder part of a chosen file: cut at the last platform separator, with
// no separator left at the end; a path without one stays whole.
QString FolderOfPath(const QString& path) {
  const QString native = QDir::toNativeSeparators(path);
  const qsizetype cut = native.lastIndexOf(QDir::separator());
  return cut < 0 ? native : native.left(cut);
}

QList<QRect> AvailableScreens() {
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens << screen->availableGeometry();
  return screens;
}

}  // namespace

CMainFrame::CMainFrame(CViewerApp& app) : app_(app) {
  setAttribute(Qt::WA_DeleteOnClose);
  if (app_.Settings().GetInt(kOptionSection, kMaximizedEntry, 0) != 0)
    m_dwChildStyle |= WS_MAXIMIZE;
}

CMainFrame::~CMainFrame() {
  // The data windows close as the base class goes; their activations must not
  // reach this half-destroyed frame (it would switch menus on a dead bar).
  if (mdiArea_) disconnect(mdiArea_, nullptr, this, nullptr);
}

bool CMainFrame::Create() {
  const ResourceSet& res = app_.Resources();
  setWindowIcon(res.Icon(IDR_MAINFRAME));
  setAcceptDrops(true);

  mdiArea_ = new QMdiArea(this);
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdiArea_);
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, &CMainFrame::onSubWindowActivated);

  createActions();
  createMenus(IDR_MAINFRAME);
  createToolBars();
  if (!toolBar_) return false;
  createStatusBar();
  readSettings();
  UpdateFrameTitle();
  return true;
}

void CMainFrame::createActions() {
  const ResourceSet& res = app_.Resources();
  const auto add = [&](int command, auto handler) {
    auto* action = new QAction(this);
    // A command's string: the fly-by status text, "\n", the tool tip.
    action->setStatusTip(res.StringField(command, 0));
    action->setToolTip(res.StringField(command, 1));
    connect(action, &QAction::triggered, this, handler);
    actions_.insert(command, action);
    return action;
  };
  add(ID_FILE_NEW, [this] { app_.OnFileNew(); });
  add(ID_FILE_OPEN, [this] { OnFileOpen(); });
  add(ID_APP_ABOUT, [this] { app_.OnAppAbout(); });
  add(ID_APP_EXIT, [this] { close(); });
  add(ID_WINDOW_CLOSEALL, [this] { OnCloseAll(); });
  add(ID_WINDOW_CASCADE, [this] { OnWindowCascade(); });
  add(ID_WINDOW_TILE_HORZ, [this] { OnWindowTile(); });
  add(ID_WINDOW_ARRANGE, [this] { OnWindowArrange(); });
  add(ID_NEXT_PANE, [this] {
    if (CChildFrame* child = ActiveChild()) child->OnNextPane(false);
  });
  add(ID_PREV_PANE, [this] {
    if (CChildFrame* child = ActiveChild()) child->OnNextPane(true);
  });
  add(ID_VIEW_TOOLBAR, [this](bool on) { toolBar_->setVisible(on); })->setCheckable(true);
  add(ID_VIEW_STATUS_BAR, [this](bool on) { statusBar()->setVisible(on); })->setCheckable(true);

  // The accelerator table binds keys to commands for the whole frame; keys of
  // commands that nothing handles do nothing.
  for (const Accelerator& accel :
       res.Accelerators(IDR_MAINFRAME).value_or(std::vector<Accelerator>{})) {
    QAction* target = actions_.value(accel.command);
    if (!target) continue;
    auto* key = new QAction(this);
    key->setShortcut(accel.keys);
    key->setShortcutContext(Qt::WindowShortcut);
    connect(key, &QAction::triggered, target, &QAction::trigger);
    addAction(key);
  }
}

void CMainFrame::createMenus(int menuId) {
  const auto menu = app_.Resources().Menu(menuId);
  if (!menu || menuId == shownMenuId_) return;
  shownMenuId_ = menuId;
  QMenuBar* bar = menuBar();
  // clear() only takes the menus off the bar; they and their disabled
  // placeholders are the bar's children until deleted. Later, because the
  // switch may come from one of their own commands (File New, Close All).
  for (QMenu* old : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) old->deleteLater();
  bar->clear();
  windowListActions_.clear();
  for (const MenuPopup& popup : *menu) {
    QMenu* sub = bar->addMenu(popup.text);
    if (IsWindowMenu(popup)) {
      connect(sub, &QMenu::aboutToShow, this, [this, sub] { appendWindowList(sub); });
    }
    for (const MenuItem& item : popup.items) {
      if (item.command == 0) {
        sub->addSeparator();
        continue;
      }
      QAction* action = actions_.value(item.command);
      if (!action) {
        // A command without a handler shows disabled, as the class library shows it.
        action = new QAction(sub);
        action->setEnabled(false);
      }
      // The text after "\t" is only shown: no key is bound by a menu.
      action->setText(item.text);
      sub->addAction(action);
    }
  }
}

bool CMainFrame::IsWindowMenu(const MenuPopup& popup) {
  return std::any_of(popup.items.begin(), popup.items.end(), [](const MenuItem& item) {
    return item.command == ID_WINDOW_CASCADE || item.command == ID_WINDOW_TILE_HORZ ||
           item.command == ID_WINDOW_ARRANGE;
  });
}

void CMainFrame::appendWindowList(QMenu* menu) {
  // The list of open windows follows the menu's own items, numbered as the
  // class library numbers it, the active one checked.
  for (const QPointer<QAction>& old : windowListActions_) delete old.data();
  windowListActions_.clear();
  const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::CreationOrder);
  if (windows.isEmpty()) return;
  windowListActions_.push_back(menu->addSeparator());
  int number = 0;
  for (QMdiSubWindow* window : windows) {
    ++number;
    QAction* entry =
        menu->addAction((number < 10 ? QStringLiteral("&%1 %2") : QStringLiteral("%1 %2"))
                            .arg(number)
                            .arg(window->windowTitle()));
    entry->setCheckable(true);
    entry->setChecked(window == ActiveSubWindow());
    QPointer<QMdiSubWindow> target(window);
    connect(entry, &QAction::triggered, this, [this, target] {
      if (target) mdiArea_->setActiveSubWindow(target);
    });
    windowListActions_.push_back(entry);
  }
}

void CMainFrame::OnWindowArrange() {
  // Minimised windows in rows along the bottom of the client, left to right,
  // a new row above when one is full.
  const int clientWidth = mdiArea_->viewport()->width();
  int x = 0;
  int rowBottom = mdiArea_->viewport()->height();
  int rowHeight = 0;
  for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
    if (!window->isMinimized()) continue;
    const QSize size = window->size();
    if (x > 0 && x + size.width() > clientWidth) {
      x = 0;
      rowBottom -= rowHeight;
      rowHeight = 0;
    }
    window->move(x, rowBottom - size.height());
    x += size.width();
    rowHeight = std::max(rowHeight, size.height());
  }
}

void CMainFrame::OnWindowCascade() {
  ArrangeOpenWindows(false, [this](const QRect& area, int count) {
    const Stagger stagger(area, StaggerSpacing());
    std::vector<QRect> places;
    for (int i = 0; i < count; ++i) places.push_back(stagger.PlaceOf(i));
    return places;
  });
}

void CMainFrame::OnWindowTile() { ArrangeOpenWindows(true, TileRects); }

void CMainFrame::ArrangeOpenWindows(
    bool topFirst, const std::function<std::vector<QRect>(const QRect&, int)>& placesFor) {
  QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::StackingOrder);
  if (topFirst) std::reverse(windows.begin(), windows.end());
  bool anyMinimized = false;
  windows.removeIf([&anyMinimized](const QMdiSubWindow* window) {
    anyMinimized = anyMinimized || (window->isMinimized() && !window->isHidden());
    return window->isHidden() || window->isMinimized();
  });
  if (windows.isEmpty()) return;
  for (QMdiSubWindow* window : windows) {
    if (window->isMaximized()) window->showNormal();
  }
  if (anyMinimized) OnWindowArrange();
  const auto arrange = [&] {
    QRect area = mdiArea_->viewport()->rect();
    for (const QMdiSubWindow* window : mdiArea_->subWindowList()) {
      if (window->isMinimized() && !window->isHidden()) {
        area.setBottom(std::min(area.bottom(), window->y() - 1));
      }
    }
    const std::vector<QRect> places = placesFor(area, int(windows.size()));
    for (qsizetype i = 0; i < windows.size(); ++i) windows[i]->setGeometry(places[size_t(i)]);
  };
  // Windows moved into the client can take its scroll bars away and so
  // enlarge it: arrange again to its final size.
  const QSize client = mdiArea_->viewport()->size();
  arrange();
  if (mdiArea_->viewport()->size() != client) arrange();
}

void CMainFrame::createToolBars() {
  const auto buttons = app_.Resources().ToolBar(IDR_MAINFRAME);
  if (!buttons) return;
  toolBar_ = new QToolBar(this);
  toolBar_->setObjectName(QStringLiteral("ToolBar128"));
  toolBar_->setIconSize(QSize(16, 15));
  toolBar_->setMovable(true);
  for (const ToolBarButton& button : *buttons) {
    QAction* action = actions_.value(button.command);
    if (!action) {
      toolBar_->addSeparator();
      continue;
    }
    action->setIcon(QIcon(button.image));
    toolBar_->addAction(action);
  }
  addToolBar(Qt::TopToolBarArea, toolBar_);
  QAction* toggle = actions_.value(ID_VIEW_TOOLBAR);
  connect(toolBar_, &QToolBar::visibilityChanged, toggle,
          [this, toggle](bool) { toggle->setChecked(!toolBar_->isHidden()); });
  toggle->setChecked(true);
}

void CMainFrame::createStatusBar() {
  const ResourceSet& res = app_.Resources();
  QStatusBar* bar = statusBar();
  // The message pane shows the idle text whenever no fly-by text covers it.
  idleMessage_ = new QLabel(res.String(IDS_IDLE_MESSAGE), bar);
  bar->addWidget(idleMessage_, 1);
  for (int indicator : kIndicators) {
    auto* pane = new QLabel(bar);
    pane->setObjectName(QStringLiteral("indicator%1").arg(indicator));
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(res.String(indicator)) + 8);
    bar->addPermanentWidget(pane);
  }
  actions_.value(ID_VIEW_STATUS_BAR)->setChecked(true);
}

void CMainFrame::readSettings() {
  WindowPlacement wp;
  if (ReadWindowPlacement(&wp, kWindowPos)) {
    wp = MendPlacement(wp, AvailableScreens());
    setGeometry(wp.NormalRect());
    startsMaximized_ = wp.IsMaximized();
  }
  const SettingsStore& store = app_.Settings();
  const QByteArray layout = store.GetBytes(kBarState, QStringLiteral("Layout"));
  if (!layout.isEmpty()) restoreState(layout);
  const bool statusVisible = store.GetInt(kBarState, QStringLiteral("StatusBar"), 1) != 0;
  statusBar()->setVisible(statusVisible);
  actions_.value(ID_VIEW_STATUS_BAR)->setChecked(statusVisible);
  actions_.value(ID_VIEW_TOOLBAR)->setChecked(!toolBar_->isHidden());
}

void CMainFrame::writeSettings() {
  WindowPlacement wp;
  const Qt::WindowStates state = windowState();
  wp.showCmd = (state & Qt::WindowMinimized)   ? SW_SHOWMINIMIZED
               : (state & Qt::WindowMaximized) ? SW_SHOWMAXIMIZED
                                               : SW_SHOWNORMAL;
  if (state & Qt::WindowMaximized) wp.flags |= WPF_RESTORETOMAXIMIZED;
  wp.minX = wp.minY = wp.maxX = wp.maxY = -1;
  wp.SetNormalRect(normalGeometry().isValid() ? normalGeometry() : geometry());
  WriteWindowPlacement(wp, kWindowPos);

  SettingsStore& store = app_.Settings();
  store.WriteBytes(kBarState, QStringLiteral("Layout"), saveState());
  store.WriteInt(kBarState, QStringLiteral("StatusBar"), statusBar()->isHidden() ? 0 : 1);

  const QMdiSubWindow* active = ActiveSubWindow();
  const bool childMaximized = active && active->isMaximized();
  if (childMaximized) {
    m_dwChildStyle |= WS_MAXIMIZE;
  } else {
    m_dwChildStyle &= ~WS_MAXIMIZE;
  }
  store.WriteInt(kOptionSection, kMaximizedEntry, childMaximized ? 1 : 0);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  writeSettings();
  // The base handling: every child closes with the frame and frees its data.
  mdiArea_->closeAllSubWindows();
  event->accept();
}

bool CMainFrame::ReadWindowPlacement(WindowPlacement* wp, const QString& valueName) const {
  return viewer::ReadWindowPlacement(app_.Settings(), wp, valueName);
}

void CMainFrame::WriteWindowPlacement(const WindowPlacement& wp, const QString& valueName) {
  viewer::WriteWindowPlacement(app_.Settings(), wp, valueName);
}

void CMainFrame::OnFileOpen() {
  SettingsStore& store = app_.Settings();
  const ResourceSet& res = app_.Resources();
  const OpenFileRequest request{
      .title = res.String(QStringLiteral("open.title")),
      .initialFolder = store.GetString(kOptionSection, kLastDirEntry),
      .defaultExtension = res.String(QStringLiteral("open.defext")),
      .filter = res.String(QStringLiteral("open.filter")),
  };
  const std::optional<QString> path = app_.Dialogs().GetOpenFileName(this, request);
  if (!path) return;
  if (!LoadAndDispatch(*path)) return;
  store.WriteString(kOptionSection, kLastDirEntry, FolderOfPath(*path));
}

void CMainFrame::OnDropFiles(const QStringList& paths) {
  WaitCursor wait;
  for (const QString& path : paths) LoadAndDispatch(path);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) paths << url.toLocalFile();
  }
  event->acceptProposedAction();
  // Loading opens windows: do it once the drop has returned to the source.
  if (!paths.isEmpty()) {
    QMetaObject::invokeMethod(
        this, [this, paths] { OnDropFiles(paths); }, Qt::QueuedConnection);
  }
}

bool CMainFrame::LoadAndDispatch(const QString& path) {
  std::array<ruv::ArchiveEntry, ruv::MAX_ARCHIVE_ENTRIES> entries;
  const int count =
      ruv::LoadDataArchive(*app_.Profile().format, path.toUtf8().toStdString(), entries);
  if (count <= 0) return false;
  m_strArchivePath = QDir::toNativeSeparators(path);
  OnOpenData(count, entries.data());
  m_strArchivePath.clear();
  return true;
}

int CMainFrame::OnOpenData(int count, ruv::ArchiveEntry* entries) {
  count = std::clamp(count, 0, ruv::MAX_ARCHIVE_ENTRIES);
  DispatchBlocks blocks(std::span(entries, size_t(count)), app_.Profile().openers);
  for (int i = 0; i < count; ++i) {
    if (const OpenerRow* row = blocks.OpenerOf(i)) {
      OpenerBlocks taken = blocks.Take(i);
      row->open(*this, taken);
    }
  }
  return 0;
}

CChildFrame* CMainFrame::FindChildByKind(int kind) {
  for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
    auto* child = qobject_cast<CChildFrame*>(window);
    // A closed window is hidden at once and deleted a little later.
    if (!child || child->isHidden() || child->m_nKind != kind) continue;
    mdiArea_->setActiveSubWindow(child);
    return child;
  }
  return nullptr;
}

int CMainFrame::ShowHorse(const QString& archivePath, const void* horses) {
  const ShowHorseFn handler = app_.Profile().showHorse;
  if (!handler) return 0;
  m_strArchivePath = archivePath;
  const int result = handler(*this, horses);
  m_strArchivePath.clear();
  return result;
}

void CMainFrame::OnCloseAll() {
  for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
    if (qobject_cast<CChildFrame*>(window)) window->close();
  }
}

uint32_t CMainFrame::GetNewChildStyle() const {
  const QMdiSubWindow* active = ActiveSubWindow();
  if (!active) return m_dwChildStyle;
  return active->isMaximized() ? (m_dwChildStyle | WS_MAXIMIZE) : (m_dwChildStyle & ~WS_MAXIMIZE);
}

int CMainFrame::StaggerSpacing() const {
  const QStyle* style = mdiArea_->style();
  return style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, mdiArea_) +
         style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, mdiArea_);
}

QRect CMainFrame::NewChildPlace() const {
  // A closed window is hidden at once and deleted a little later.
  const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
  const auto open = std::count_if(windows.begin(), windows.end(),
                                  [](const QMdiSubWindow* window) { return !window->isHidden(); });
  return Stagger(mdiArea_->viewport()->rect(), StaggerSpacing()).PlaceOf(int(open));
}

void CMainFrame::InsertChild(QMdiSubWindow* child) {
  // Qt places a new window itself, at times exactly over an older one; the
  // stagger's place replaces its choice. A window that holds the focus is
  // activated as it is added, and maximised then if the active window was,
  // keeping Qt's place as the one to restore to: restored first, the window
  // keeps its own place to come back to when it is shown maximised.
  const QRect place = NewChildPlace();
  mdiArea_->addSubWindow(child);
  if (child->isMaximized()) child->showNormal();
  child->setGeometry(place);
}

void CMainFrame::AddChild(CChildFrame* child, uint32_t style) {
  child->setWindowTitle(child->m_strWindowTitle);
  InsertChild(child);
  connect(child, &QWidget::windowTitleChanged, this, &CMainFrame::UpdateFrameTitle,
          Qt::QueuedConnection);
  connect(child, &QMdiSubWindow::windowStateChanged, this, &CMainFrame::UpdateFrameTitle,
          Qt::QueuedConnection);
  if (style & WS_MAXIMIZE) {
    child->showMaximized();
  } else {
    child->show();
  }
  mdiArea_->setActiveSubWindow(child);
}

CChildFrame* CMainFrame::CreateNewChild() {
  auto* child = new CChildFrame(*this);
  child->setWidget(new QWidget);
  child->setWindowTitle(app_.Resources().StringField(IDR_NEWCHILD, 1));
  InsertChild(child);
  connect(child, &QMdiSubWindow::windowStateChanged, this, &CMainFrame::UpdateFrameTitle,
          Qt::QueuedConnection);
  child->ActivateFrame();
  mdiArea_->setActiveSubWindow(child);
  return child;
}

QMdiSubWindow* CMainFrame::ActiveSubWindow() const {
  // Qt's active sub-window is null while the program is in the background;
  // its current one stays the child the user last activated.
  return mdiArea_ ? mdiArea_->currentSubWindow() : nullptr;
}

CChildFrame* CMainFrame::ActiveChild() const {
  return qobject_cast<CChildFrame*>(ActiveSubWindow());
}

void CMainFrame::onSubWindowActivated(QMdiSubWindow* /*window*/) {
  // Also sent with no window when the program goes to the background: the
  // menu and the caption stay those of the child that is still the active one.
  const auto* child = qobject_cast<CChildFrame*>(ActiveSubWindow());
  createMenus(child ? child->MenuId() : IDR_MAINFRAME);
  UpdateFrameTitle();
}

void CMainFrame::UpdateFrameTitle() {
  // As an MDI frame adds its child's title: "Title - Child" for a normal
  // child, "Title - [Child]" for a maximised one, the title alone without.
  const QString title = app_.Resources().String(IDR_MAINFRAME);
  const QMdiSubWindow* active = ActiveSubWindow();
  if (!active || active->windowTitle().isEmpty()) {
    setWindowTitle(title);
  } else if (active->isMaximized()) {
    setWindowTitle(title + QStringLiteral(" - [") + active->windowTitle() + QStringLiteral("]"));
  } else {
    setWindowTitle(title + QStringLiteral(" - ") + active->windowTitle());
  }
}

}  // namespace viewer
