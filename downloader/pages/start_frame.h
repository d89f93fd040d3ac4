// TfraStart, the start page: all of the latest data or a choice of the 13
// data kinds, and the data format (RN3 or RN2). Its buttons' down states are
// settings (section "fraStart1."); the listing reads them, and the sign-in
// refuses to start in choice mode with no kind down.
//
// Buttons behave as the speed buttons they stand for: radAll/radSelect and
// radNewData/radOldData are radio pairs (a down button cannot be put up
// directly, only by putting its partner down); the 13 kind toggles are
// independent. Handlers run on clicks only, not when states are set.
#pragma once

#include <QGroupBox>
#include <QToolButton>
#include <QWidget>
#include <array>

#include "downloader/config/pelmora_settings.h"
#include "downloader/listing/data_kinds.h"

namespace pelmora {

class TfraStart : public QWidget {
  Q_OBJECT

 public:
  // `settings` (the main window's) must outlive the page: the format buttons
  // set gNewData and the layout reads gSyubetSyu.
  explicit TfraStart(PelmoraSettings* settings, QWidget* parent = nullptr);

  StartPageState State() const;
  void SetState(const StartPageState& state);

  // Enables the kind toggles in choice mode (chk_fket5 only with the new
  // format), disables them in all-latest mode; they keep their down states.
  void radSelectClick();
  void radNewDataClick();  // gNewData := true
  void radOldDataClick();  // gNewData := false; chk_fket5 up and disabled
  void btnUndoClick();     // every toggle up
  // Repaints the buttons that are up, so the stored states show after start-up.
  void RefreshStartButtons();
  // Lays the page out for pay per use (plan 1: choice mode forced, the old
  // format, the mode and format buttons and chk_fket5 hidden, taller
  // toggles) or for the flat rate (any other plan: all-latest mode, the new
  // format, everything shown). gNewData follows the format button put down.
  void ApplyPlanLayout(int plan);

  QToolButton* radAll;
  QToolButton* radSelect;
  std::array<QToolButton*, kDataKindCount> chk;
  QToolButton* btnUndo;
  QToolButton* radNewData;
  QToolButton* radOldData;
  QGroupBox* GroupBox1;
  QGroupBox* spSkinGroupBox1;

 private:
  void SetUndoLinkStyle(bool link);
  void SetPlanGeometry(bool payPerUse);

  PelmoraSettings* settings_;
};

// Puts a speed button down or up. A button of an exclusive pair that is down
// stays down until its partner goes down, so the pair never shows both up,
// whatever the stored states say.
void SetDown(QToolButton* button, bool down);

}  // namespace pelmora
