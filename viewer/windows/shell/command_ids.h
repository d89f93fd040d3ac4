// Command identifiers of the viewer's menus, tool bar and accelerators. The
// numbers are those of the resource files (menuNNN.txt, accelNNN.txt,
// toolbarNNN.txt), so a command keeps one number from resource to handler.
#pragma once

namespace viewer {

enum CommandId : int {
  ID_FILE_NEW = 57600,
  ID_FILE_OPEN = 57601,
  ID_FILE_CLOSE = 57602,
  ID_EDIT_COPY = 57634,
  ID_EDIT_CUT = 57635,
  ID_EDIT_PASTE = 57637,
  ID_EDIT_UNDO = 57643,
  ID_WINDOW_ARRANGE = 57649,
  ID_WINDOW_CASCADE = 57650,
  ID_WINDOW_TILE_HORZ = 57651,
  ID_APP_ABOUT = 57664,
  ID_APP_EXIT = 57665,
  ID_NEXT_PANE = 57680,
  ID_PREV_PANE = 57681,
  ID_VIEW_TOOLBAR = 59392,
  ID_VIEW_STATUS_BAR = 59393,
  ID_WINDOW_CLOSEALL = 32771,
  ID_HELP_STARTPAGE = 32773,
};

// Resource numbers that the shell looks up.
enum ResourceId : int {
  IDR_MAINFRAME = 128,       // main frame: menu, tool bar, accelerators, icon, title
  IDR_NEWCHILD = 129,        // File New's empty window: its name string, its menu
  IDR_DATAMENU = 161,        // the data windows' shared menu
  IDS_APP_NAME = 57344,      // application name, the last part of the settings key
  IDS_IDLE_MESSAGE = 57345,  // the status bar's idle text
  IDC_HAND_OPEN = 131,
  IDC_HAND_CLOSED = 132,
};

}  // namespace viewer
