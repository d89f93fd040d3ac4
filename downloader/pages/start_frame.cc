// The start page's controls and handlers.
#include "downloader/pages/start_frame.h"

#include <QButtonGroup>

#include "downloader/pages/picture_strip.h"

namespace pelmora {
namespace {

// This is the base style for every speed button: down shows yellow and bold, and disabled shows
// grey; the mode buttons append their own rule after it.
const char* const kButtonStyle =
    "QToolButton { border: 1px solid #8796ae; border-radius: 3px; background: #f5f7fb; }"
    "QToolButton:hover { background: #e3ecfa; }"
    "QToolButton:checked { background: #ffd46e; border-color: #c58a00; font-weight: bold; }"
    "QToolButton:disabled { color: #a0a0a0; background: #ececec; border-color: #c8c8c8; }";

// Left and tops within GroupBox1 in the flat-rate and the pay-per-use layout.
struct TogglePlace {
  int left;
  int topFlatRate;
  int topPayPerUse;
};
// The rows are indexed by data kind. Flat-rate tops step by 57 (36, 93, 150, 207, 264) for
// 30-pixel toggles, and pay-per-use tops step by 67 (36, 103, 170, 237, 304) for 50-pixel toggles.
// For example, gsyu sits at 264 or 304.
constexpr std::array<TogglePlace, kDataKindCount> kTogglePlaces = {{
    {48, 36, 36},     // hb
    {48, 93, 103},    // hz
    {48, 150, 170},   // dkis
    {48, 207, 237},   // ekyu
    {470, 93, 103},   // fket
    {470, 150, 170},  // fket5
    {48, 264, 304},   // gsyu
    {470, 36, 36},    // nd
    {263, 36, 36},    // jb
    {263, 93, 103},   // mb
    {263, 150, 170},  // ib
    {263, 207, 237},  // kd
    {263, 264, 304},  // lb
}};
// The undo link goes in the right column, below fket5.
constexpr TogglePlace kUndoPlace = {470, 264, 314};

struct PlanGeometry {
  int groupTop;
  int groupHeight;
  int toggleHeight;
};
// The flat-rate group ends at 163 + 308 = 471, just above the format box at 478. The pay-per-use
// group spans 125 to 515, over the places of the mode and format buttons, which that layout hides.
constexpr PlanGeometry kFlatRateGeometry = {163, 308, 30};
constexpr PlanGeometry kPayPerUseGeometry = {125, 390, 50};
constexpr int kToggleWidth = 177;
constexpr int kGroupLeft = 50;
constexpr int kGroupWidth = 734;

// The button is checkable, so its checked state is the speed button's down state.
QToolButton* NewSpeedButton(const QString& name, const QString& caption, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(caption);
  button->setCheckable(true);
  button->setStyleSheet(kButtonStyle);
  return button;
}

}  // namespace

void SetDown(QToolButton* button, bool down) {
  const QButtonGroup* group = button->group();
  // If this button is the down one of an exclusive pair, it is left down. Example: a stored state
  // with both mode buttons up leaves radAll down.
  if (!down && group && group->exclusive() && button->isChecked()) return;
  button->setChecked(down);
}

TfraStart::TfraStart(PelmoraSettings* settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
  setObjectName(QStringLiteral("fraStart1"));
  auto* strip = new PictureStrip(
      QStringLiteral("ダウンロードするデータを選んで「接続」を押してください"), this);
  strip->setGeometry(0, 0, 834, 100);

  radAll = NewSpeedButton(QStringLiteral("radAll"),
                          QStringLiteral("最新データをすべてダウンロードする"), this);
  radSelect = NewSpeedButton(QStringLiteral("radSelect"),
                             QStringLiteral("データ種別を選択してダウンロードする"), this);
  // The appended rule comes later in the sheet, so navy bold wins over the base text style.
  for (QToolButton* mode : {radAll, radSelect}) {
    mode->setStyleSheet(QString::fromLatin1(kButtonStyle) +
                        "QToolButton { color: navy; font-weight: bold; }");
  }
  radAll->setGeometry(100, 107, 300, 49);
  radSelect->setGeometry(434, 107, 300, 49);
  auto* mode_group = new QButtonGroup(this);
  mode_group->addButton(radAll);
  mode_group->addButton(radSelect);
  // The page starts in all-latest mode, which is why the kind toggles below start disabled.
  radAll->setChecked(true);

  GroupBox1 = new QGroupBox(
      QStringLiteral("データ種別（必要なデータのボタンを押した状態にしてください）"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  for (int kind = 0; kind < kDataKindCount; ++kind) {
    chk[kind] = NewSpeedButton(QStringLiteral("chk_") + DataKindCode(kind),
                               QString::fromUtf16(kDataKinds[kind].caption), GroupBox1);
    chk[kind]->setEnabled(false);
  }
  btnUndo = new QToolButton(GroupBox1);
  btnUndo->setObjectName(QStringLiteral("btnUndo"));
  btnUndo->setText(QStringLiteral("すべてオフの状態に戻す"));
  btnUndo->setAutoRaise(true);
  btnUndo->setEnabled(false);
  // Undo starts greyed with an arrow cursor, matching its disabled state.
  SetUndoLinkStyle(false);

  spSkinGroupBox1 = new QGroupBox(QStringLiteral("データ形式(必要な形式を選択してください)"), this);
  spSkinGroupBox1->setObjectName(QStringLiteral("spSkinGroupBox1"));
  spSkinGroupBox1->setGeometry(50, 478, 734, 82);
  radNewData = NewSpeedButton(QStringLiteral("radNewData"), QStringLiteral("新データ(RN3形式)"),
                              spSkinGroupBox1);
  radOldData = NewSpeedButton(QStringLiteral("radOldData"), QStringLiteral("旧データ(RN2形式)"),
                              spSkinGroupBox1);
  radNewData->setGeometry(48, 30, 250, 36);
  radOldData->setGeometry(330, 30, 250, 36);
  auto* format_group = new QButtonGroup(this);
  format_group->addButton(radNewData);
  format_group->addButton(radOldData);
  radNewData->setChecked(true);

  // This needs chk and btnUndo to exist, so it runs after they are made; it starts in the
  // flat-rate layout.
  SetPlanGeometry(false);

  // Only clicked is connected, not toggled, so setChecked and SetDown in SetState and
  // ApplyPlanLayout raise no handler.
  connect(radAll, &QToolButton::clicked, this, &TfraStart::radSelectClick);
  connect(radSelect, &QToolButton::clicked, this, &TfraStart::radSelectClick);
  connect(radNewData, &QToolButton::clicked, this, &TfraStart::radNewDataClick);
  connect(radOldData, &QToolButton::clicked, this, &TfraStart::radOldDataClick);
  connect(btnUndo, &QToolButton::clicked, this, &TfraStart::btnUndoClick);
}

StartPageState TfraStart::State() const {
  StartPageState state;
  state.radAll = radAll->isChecked();
  state.radSelect = radSelect->isChecked();
  for (int kind = 0; kind < kDataKindCount; ++kind) state.chk[kind] = chk[kind]->isChecked();
  return state;
}

void TfraStart::SetState(const StartPageState& state) {
  // radAll goes first. For stored {radAll up, radSelect down}, the first call returns early
  // because radAll is down, and the second puts radSelect down, which lifts radAll through the
  // group. Enabled states are not touched here.
  SetDown(radAll, state.radAll);
  SetDown(radSelect, state.radSelect);
  for (int kind = 0; kind < kDataKindCount; ++kind) SetDown(chk[kind], state.chk[kind]);
}

void TfraStart::SetUndoLinkStyle(bool link) {
  btnUndo->setStyleSheet(link ? "QToolButton { color: #0645ad; text-decoration: underline; }"
                              : "QToolButton { color: #a0a0a0; }");
  btnUndo->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TfraStart::radSelectClick() {
  const bool choice = radSelect->isChecked();
  for (int kind = 0; kind < kDataKindCount; ++kind) {
    // fket5 is disabled in all-latest mode. In choice mode it is enabled only with the new format;
    // with the old format it is left as radOldDataClick set it, which is disabled.
    if (kind == kFket5) {
      if (!choice)
        chk[kind]->setEnabled(false);
      else if (radNewData->isChecked())
        chk[kind]->setEnabled(true);
      continue;
    }
    chk[kind]->setEnabled(choice);
  }
  btnUndo->setEnabled(choice);
  SetUndoLinkStyle(choice);
}

void TfraStart::radNewDataClick() {
  settings_->gNewData = true;
  // In all-latest mode fket5 stays disabled until radSelectClick runs.
  if (radSelect->isChecked()) chk[kFket5]->setEnabled(true);
}

void TfraStart::radOldDataClick() {
  settings_->gNewData = false;
  // fket5 is put up before it is disabled, so the listing never reads fket5 down while the old
  // format is chosen.
  chk[kFket5]->setChecked(false);
  chk[kFket5]->setEnabled(false);
}

void TfraStart::btnUndoClick() {
  // setChecked raises no handler here, and the toggles have none connected.
  for (QToolButton* toggle : chk) toggle->setChecked(false);
}

void TfraStart::SetPlanGeometry(bool payPerUse) {
  const PlanGeometry& plan = payPerUse ? kPayPerUseGeometry : kFlatRateGeometry;
  GroupBox1->setGeometry(kGroupLeft, plan.groupTop, kGroupWidth, plan.groupHeight);
  for (int kind = 0; kind < kDataKindCount; ++kind) {
    const TogglePlace& place = kTogglePlaces[kind];
    // The left edge comes from the table, the top from the plan's column, and the width is shared;
    // the height is the plan's toggle height.
    chk[kind]->setGeometry(place.left, payPerUse ? place.topPayPerUse : place.topFlatRate,
                           kToggleWidth, plan.toggleHeight);
  }
  btnUndo->setGeometry(kUndoPlace.left,
                       payPerUse ? kUndoPlace.topPayPerUse : kUndoPlace.topFlatRate, kToggleWidth,
                       plan.toggleHeight);
}

void TfraStart::ApplyPlanLayout(int plan) {
  const bool pay_per_use = plan == kPayPerUse;
  // SetDown raises no click handler, so radSelectClick is called next to set the enabled states
  // for the new mode.
  SetDown(pay_per_use ? radSelect : radAll, true);
  radSelectClick();
  // The format follows the button put down, so the listing reads what the
  // page shows.
  SetDown(pay_per_use ? radOldData : radNewData, true);
  // The format handlers are not raised by SetDown either, so gNewData is set directly to match the
  // button put down.
  settings_->gNewData = !pay_per_use;
  for (QWidget* widget :
       {static_cast<QWidget*>(radAll), static_cast<QWidget*>(radSelect),
        static_cast<QWidget*>(spSkinGroupBox1), static_cast<QWidget*>(chk[kFket5])}) {
    widget->setVisible(!pay_per_use);
  }
  // Both captions are set in either layout, replacing the captions from kDataKinds.
  chk[kHb]->setText(QStringLiteral("出馬表+競走馬"));
  chk[kIb]->setText(QStringLiteral("成績+競走馬"));
  SetPlanGeometry(pay_per_use);
  if (pay_per_use) {
    // With gSyubetSyu equal to 2, hz is put up and locked; otherwise hz is re-enabled after
    // radSelectClick. In the flat-rate layout hz follows radSelectClick alone.
    if (settings_->gSyubetSyu == 2) {
      chk[kHz]->setChecked(false);
      chk[kHz]->setEnabled(false);
    } else {
      chk[kHz]->setEnabled(true);
    }
  }
}

void TfraStart::RefreshStartButtons() {
  // The order is the mode pair, the 13 kind toggles, then the format pair; down buttons are
  // skipped in the loop.
  std::vector<QToolButton*> buttons = {radAll, radSelect};
  buttons.insert(buttons.end(), chk.begin(), chk.end());
  buttons.push_back(radNewData);
  buttons.push_back(radOldData);
  for (QToolButton* button : buttons) {
    if (!button->isChecked()) {
      // Clearing WA_UnderMouse drops a hover state the stylesheet's :hover rule would otherwise
      // keep showing on an up button.
      button->setAttribute(Qt::WA_UnderMouse, false);
      button->update();
    }
  }
}

}  // namespace pelmora
