// The options dialog: its four panels, the rules between their controls, and
// OK.
#include "downloader/pages/option_dialog.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QVBoxLayout>

#include "downloader/listing/divide.h"
#include "downloader/listing/short_date.h"
#include "downloader/pages/form_services.h"
#include "downloader/pages/start_frame.h"
#include "downloader/platform/app_info.h"
#include "downloader/platform/qt_cp932.h"
#include "downloader/session/session_state.h"

namespace pelmora {
namespace {

// Every panel sits at the same spot to the right of the 125-pixel menu column; ShowPanel chooses
// which one is visible.
constexpr int kPanelLeft = 133;
constexpr int kPanelTop = 8;
constexpr int kPanelSize = 443;
// The x position of the input fields on the user panel.
constexpr int kFieldLeft = 130;

// These texts are also compared with cmbProvider's current text in cmbProviderChange and
// cmbCourseChange, so a change here changes those checks too.
const QString kFlatRateText = QStringLiteral("定額制");
const QString kPayPerUseText = QStringLiteral("従量制");

QLabel* NewLabel(const QString& text, QWidget* parent, int left, int top, bool bold = false) {
  auto* label = new QLabel(text, parent);
  label->move(left, top);
  // Bolding changes a copy of the label's font, which is then set back on the label.
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

QWidget* NewPanel(const char* name, const QString& heading, QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(QLatin1String(name));
  panel->setGeometry(kPanelLeft, kPanelTop, kPanelSize, kPanelSize);
  auto* title = NewLabel(heading, panel, 10, 10, true);
  title->setStyleSheet(QStringLiteral("color: #1b3a6b;"));
  return panel;
}

// Sets the object name and returns the same pointer, so a new widget can be named inside its own
// assignment.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

// Adding the radio to the group makes it exclusive with the group's other buttons.
QRadioButton* NewRadio(const char* name, const QString& text, QWidget* parent, int left, int top,
                       QButtonGroup* group) {
  auto* radio = Named(new QRadioButton(text, parent), name);
  radio->move(left, top);
  group->addButton(radio);
  return radio;
}

}  // namespace

TfrmOption::TfrmOption(SessionState& session, FormServices& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      session_(session),
      form_(form) {
  setObjectName(QStringLiteral("frmOption"));
  setFixedSize(584, 493);
  // A replaceable member: it returns the chosen folder, or an empty string when the folder dialog
  // is cancelled.
  chooseFolder = [this](const QString& start) {
    return QFileDialog::getExistingDirectory(this, QString(), start);
  };
  CreateMenuColumn();
  CreateUserPanel();
  CreateFolderPanel();
  CreateFlatRatePanel();
  CreatePayPerUsePanel();

  btnOK = Named(new QPushButton(QStringLiteral("&OK"), this), "btnOK");
  btnOK->setGeometry(392, 458, 88, 27);
  btnOK->setDefault(true);
  // OK starts disabled. FormCreate's settings fire the change handlers, and cmbCourseChange
  // enables OK once the required fields are filled.
  btnOK->setEnabled(false);
  btnCancel = Named(new QPushButton(QStringLiteral("キャンセル(&C)"), this), "btnCancel");
  btnCancel->setGeometry(488, 458, 88, 27);
  connect(btnOK, &QPushButton::clicked, this, &TfrmOption::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  // Matches btnPnl1, which CreateMenuColumn leaves checked.
  ShowPanel(pnl1);
  FormCreate();
}

void TfrmOption::CreateMenuColumn() {
  auto* pnlMenu = Named(new QWidget(this), "pnlMenu");
  pnlMenu->setGeometry(0, 0, 125, 493);
  pnlMenu->setStyleSheet(
      QStringLiteral("#pnlMenu { background: #1b3a6b; }"
                     "QToolButton { color: white; border: none; padding: 6px; }"
                     "QToolButton:checked { background: #4a8ac9; }"));
  // The group is exclusive, so exactly one of the three menu buttons stays checked. The
  // pay-per-use panel has no button of its own: btnPnl3 leads to it.
  auto* group = new QButtonGroup(this);
  const auto add = [&](const char* name, const QString& text, int top,
                       void (TfrmOption::*handler)()) {
    auto* button = Named(new QToolButton(pnlMenu), name);
    button->setText(text);
    button->setCheckable(true);
    button->setGeometry(8, top, 109, 40);
    group->addButton(button);
    connect(button, &QToolButton::clicked, this, handler);
    return button;
  };
  btnPnl1 = add("btnPnl1", QStringLiteral("ユーザー設定"), 16, &TfrmOption::btnPnl1Click);
  btnPnl2 = add("btnPnl2", QStringLiteral("格納フォルダ"), 64, &TfrmOption::btnPnl2Click);
  btnPnl3 = add("btnPnl3", QStringLiteral("ファイル詳細"), 112, &TfrmOption::btnPnl3Click);
  btnPnl1->setChecked(true);
}

void TfrmOption::CreateUserPanel() {
  pnl1 = NewPanel("pnl1", QStringLiteral("コースやユーザーIDなどの情報を設定します。"), this);
  NewLabel(QStringLiteral("定額/従量制とコースの設定"), pnl1, 10, 50, true);
  NewLabel(QStringLiteral("定額/従量制の選択と、定額制の場合はコースも選択してください。"), pnl1,
           20, 75);
  NewLabel(QStringLiteral("定額/従量制："), pnl1, 20, 110);
  cmbProvider = Named(new QComboBox(pnl1), "cmbProvider");
  cmbProvider->addItems({kFlatRateText, kPayPerUseText});
  // Starts with no plan chosen; FormCreate picks the stored one.
  cmbProvider->setCurrentIndex(-1);
  cmbProvider->setGeometry(kFieldLeft, 106, 200, 24);
  spSkinStdLabel23 = Named(NewLabel(QStringLiteral("コース："), pnl1, 20, 145), "spSkinStdLabel23");
  cmbCourse = Named(new QComboBox(pnl1), "cmbCourse");
  cmbCourse->addItems(
      {QStringLiteral("Aコース"), QStringLiteral("Bコース"), QStringLiteral("Cコース")});
  cmbCourse->setCurrentIndex(-1);
  cmbCourse->setGeometry(kFieldLeft, 141, 200, 24);

  NewLabel(QStringLiteral("ユーザーIDとパスワードの設定"), pnl1, 10, 190, true);
  lblID = Named(NewLabel(QStringLiteral("ユーザーID："), pnl1, 20, 225), "lblID");
  txtUserName = Named(new QLineEdit(pnl1), "txtUserName");
  txtUserName->setGeometry(kFieldLeft, 221, 200, 24);
  lblPass = Named(NewLabel(QStringLiteral("パスワード："), pnl1, 20, 260), "lblPass");
  txtPass = Named(new QLineEdit(pnl1), "txtPass");
  txtPass->setEchoMode(QLineEdit::Password);
  txtPass->setGeometry(kFieldLeft, 256, 200, 24);

  lblMes = Named(new QLabel(pnl1), "lblMes");
  lblMes->setText(
      QStringLiteral("上記で選択した月額コースのログインに使用しているプロバイダのユーザーID・パス"
                     "ワードをご入力ください。"));
  lblMes->setWordWrap(true);
  lblMes->setGeometry(20, 314, 400, 48);
  // The prepaid-card fields only carry gBitCash through the dialog.
  for (int i = 0; i < 4; ++i) {
    lblBit[i] = NewLabel(QStringLiteral("カード番号%1：").arg(i + 1), pnl1, 20, 225 + 35 * i);
    lblBit[i]->setObjectName(QStringLiteral("lblBit%1").arg(i + 1));
    lblBit[i]->hide();
    bit[i] = new QLineEdit(pnl1);
    bit[i]->setObjectName(QStringLiteral("bit%1").arg(i + 1));
    // Each card field holds at most 8 characters.
    bit[i]->setMaxLength(8);
    bit[i]->setGeometry(kFieldLeft, 221 + 35 * i, 120, 24);
    bit[i]->hide();
  }
  lblMes2 = Named(new QLabel(pnl1), "lblMes2");
  lblMes2->hide();

  connect(cmbProvider, &QComboBox::currentIndexChanged, this, &TfrmOption::cmbProviderChange);
  connect(cmbCourse, &QComboBox::currentIndexChanged, this, &TfrmOption::cmbCourseChange);
  // Editing the user name or the password runs the OK check again.
  connect(txtUserName, &QLineEdit::textChanged, this, &TfrmOption::cmbCourseChange);
  connect(txtPass, &QLineEdit::textChanged, this, &TfrmOption::cmbCourseChange);
}

void TfrmOption::CreateFolderPanel() {
  pnl2 = NewPanel("pnl2",
                  QStringLiteral("ダウンロードしたファイルを格納するフォルダを設定します。"), this);
  NewLabel(QStringLiteral("格納フォルダの設定"), pnl2, 10, 38, true);
  // Each data kind takes one row of 26 pixels from y 62. btnSame takes the row after kHb's, so the
  // kinds after it move down one row.
  constexpr int kRowStep = 26;
  int top = 62;
  for (int kind = 0; kind < kDataKindCount; ++kind) {
    NewLabel(QString::fromUtf16(kDataKinds[kind].folderLabel), pnl2, 10, top + 4);
    dir[kind] = new QLineEdit(pnl2);
    dir[kind]->setObjectName(QStringLiteral("dir_") + DataKindCode(kind));
    dir[kind]->setGeometry(190, top, 215, 22);
    auto* browse = new QToolButton(pnl2);
    browse->setText(QStringLiteral("..."));
    browse->setGeometry(408, top, 26, 22);
    QLineEdit* edit = dir[kind];
    // Captures the kind's edit so that each "..." button fills its own row. A cancelled choice
    // leaves the text as it was.
    connect(browse, &QToolButton::clicked, this, [this, edit] {
      const QString chosen = chooseFolder(edit->text());
      if (!chosen.isEmpty()) edit->setText(chosen);
    });
    top += kRowStep;
    if (kind == kHb) {
      btnSame =
          Named(new QPushButton(QStringLiteral("以下の指定をすべて同じにする"), pnl2), "btnSame");
      btnSame->setGeometry(190, top, 215, 22);
      connect(btnSame, &QPushButton::clicked, this, &TfrmOption::btnSameClick);
      top += kRowStep;
    }
  }
}

void TfrmOption::CreateFlatRatePanel() {
  pnl3 =
      NewPanel("pnl3", QStringLiteral("ダウンロードする定額制ファイルの詳細を設定します。"), this);
  NewLabel(QStringLiteral("日付の制限"), pnl3, 10, 50, true);
  auto* dates = new QButtonGroup(pnl3);
  radDateAll = NewRadio("radDateAll", QStringLiteral("今月＋先月すべて"), pnl3, 20, 75, dates);
  radDateThisMonth =
      NewRadio("radDateThisMonth", QStringLiteral("今月分のみ"), pnl3, 20, 100, dates);
  radDateLastMonth =
      NewRadio("radDateLastMonth", QStringLiteral("先月分のみ"), pnl3, 20, 125, dates);
  // Defaults until FormCreate sets the stored choice.
  radDateAll->setChecked(true);
  NewLabel(QStringLiteral("同名ファイルの処理"), pnl3, 10, 170, true);
  chkOverwrite =
      Named(new QCheckBox(QStringLiteral("同名ファイルが存在するときは上書きする"), pnl3),
            "chkOverwrite");
  chkOverwrite->move(20, 195);
}

void TfrmOption::CreatePayPerUsePanel() {
  pnl4 =
      NewPanel("pnl4", QStringLiteral("ダウンロードする従量制ファイルの詳細を設定します。"), this);
  NewLabel(QStringLiteral("出馬表の種別"), pnl4, 10, 38, true);
  auto* card_kind = new QButtonGroup(pnl4);
  rad_hb = NewRadio("rad_hb", QStringLiteral("出馬表+競走馬(全場)"), pnl4, 20, 58, card_kind);
  rad_bb = NewRadio("rad_bb", QStringLiteral("出馬表のみ(全場)"), pnl4, 220, 58, card_kind);
  rad_ha = NewRadio("rad_ha", QStringLiteral("出馬表+競走馬(競馬場別)"), pnl4, 20, 80, card_kind);
  rad_hb->setChecked(true);
  auto* note =
      NewLabel(QStringLiteral("「出馬表+競走馬(競馬場別)」を選択した場合、日曜重賞付データは"
                              "ダウンロードできません。"),
               pnl4, 20, 102);
  note->setWordWrap(true);
  note->setFixedWidth(410);

  NewLabel(QStringLiteral("出馬表・予想オッズ・出馬コメントの取得範囲"), pnl4, 10, 142, true);
  auto* latest_card = new QButtonGroup(pnl4);
  radLatestSyu1 =
      NewRadio("radLatestSyu1", QStringLiteral("最新登録分のみ"), pnl4, 20, 162, latest_card);
  radLatestSyu2 =
      NewRadio("radLatestSyu2", QStringLiteral("近1週分すべて"), pnl4, 220, 162, latest_card);
  radLatestSyu1->setChecked(true);

  NewLabel(QStringLiteral("成績の種別"), pnl4, 10, 196, true);
  auto* result_kind = new QButtonGroup(pnl4);
  rad_ib = NewRadio("rad_ib", QStringLiteral("成績+競走馬"), pnl4, 20, 216, result_kind);
  rad_ab = NewRadio("rad_ab", QStringLiteral("成績のみ"), pnl4, 220, 216, result_kind);
  rad_ib->setChecked(true);

  NewLabel(QStringLiteral("成績・確定オッズ・成績コメントの取得範囲"), pnl4, 10, 250, true);
  auto* latest_result = new QButtonGroup(pnl4);
  radLatestSei1 =
      NewRadio("radLatestSei1", QStringLiteral("先週分すべて"), pnl4, 20, 270, latest_result);
  radLatestSei2 =
      NewRadio("radLatestSei2", QStringLiteral("範囲を指定"), pnl4, 220, 270, latest_result);
  radLatestSei1->setChecked(true);
  // The pickers start at today and disabled; only "範囲を指定" enables them, through
  // radLatestSei2Click.
  const auto picker = [this](const char* name, int left) {
    auto* edit = Named(new QDateEdit(QDate::currentDate(), pnl4), name);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(ShortDateFormat());
    edit->setGeometry(left, 298, 120, 24);
    edit->setEnabled(false);
    return edit;
  };
  date1 = picker("date1", 40);
  lblDate1 = Named(NewLabel(QStringLiteral("より"), pnl4, 165, 302), "lblDate1");
  date2 = picker("date2", 200);
  lblDate2 = Named(NewLabel(QStringLiteral("まで"), pnl4, 325, 302), "lblDate2");
  lblDate1->setEnabled(false);
  lblDate2->setEnabled(false);
  // Both radios of the exclusive pair signal on one change, so the handler runs twice. It reads
  // radLatestSei2's state each time, so both runs agree.
  connect(radLatestSei1, &QRadioButton::toggled, this, &TfrmOption::radLatestSei2Click);
  connect(radLatestSei2, &QRadioButton::toggled, this, &TfrmOption::radLatestSei2Click);

  NewLabel(QStringLiteral("同名ファイルの処理"), pnl4, 10, 340, true);
  chkOverwriteJuryo =
      Named(new QCheckBox(QStringLiteral("同名ファイルが存在するときは上書きする"), pnl4),
            "chkOverwriteJuryo");
  chkOverwriteJuryo->move(20, 362);
  // FormCreate replaces this default with the stored gOverwrite.
  chkOverwriteJuryo->setChecked(true);
}

void TfrmOption::FormCreate() {
  const PelmoraSettings& s = session_.settings;
  setWindowTitle(AppTitle() + QStringLiteral(" のオプション"));
  // gJuryo is the combo index: 0 for flat rate and 1 for pay per use. An index outside the list
  // leaves the combo empty.
  cmbProvider->setCurrentIndex(s.gJuryo >= 0 && s.gJuryo < cmbProvider->count() ? s.gJuryo : -1);
  cmbCourse->setCurrentIndex(s.gCourse >= 0 && s.gCourse < cmbCourse->count() ? s.gCourse : -1);
  txtUserName->setText(s.gUserName);
  txtPass->setText(s.gPass);

  // gBitCash is split on ';' in CP932. Only exactly four parts fill the card fields; any other
  // count leaves them empty.
  const TDivide cards(View(ToCp932(s.gBitCash)), ';');
  if (cards.Count() == 4) {
    for (int i = 0; i < 4; ++i) {
      bit[i]->setText(FromCp932(cards.Items()[i]));
    }
  }
  for (int kind = 0; kind < kDataKindCount; ++kind) dir[kind]->setText(s.gDir[kind]);

  const std::array<QRadioButton*, 3> date_limits = {radDateAll, radDateThisMonth, radDateLastMonth};
  // A stored index outside the choices keeps the radio defaults set by the Create functions.
  if (s.gDateSeigen >= 0 && s.gDateSeigen < 3) date_limits[s.gDateSeigen]->setChecked(true);
  chkOverwrite->setChecked(s.gOverwrite);
  const std::array<QRadioButton*, 3> card_kinds = {rad_hb, rad_bb, rad_ha};
  if (s.gSyubetSyu >= 0 && s.gSyubetSyu < 3) card_kinds[s.gSyubetSyu]->setChecked(true);
  const std::array<QRadioButton*, 2> result_kinds = {rad_ib, rad_ab};
  if (s.gSyubetSei >= 0 && s.gSyubetSei < 2) result_kinds[s.gSyubetSei]->setChecked(true);

  // Both radios of each pair are set, so a stored false selects the second choice.
  radLatestSyu1->setChecked(s.gLatestSyu);
  radLatestSyu2->setChecked(!s.gLatestSyu);
  radLatestSei1->setChecked(s.gLatestSei);
  radLatestSei2->setChecked(!s.gLatestSei);

  // A stored date that no longer parses (the regional settings changed) is
  // today; the rest of the dialog is still filled.
  const QDate today = form_.clock().Now().date();
  // A value that does not parse gives an invalid QDate, which the lines below replace with today.
  const QDate from = ParseShortDate(s.gRangeSei1);
  const QDate until = ParseShortDate(s.gRangeSei2);
  date1->setDate(from.isValid() ? from : today);
  date2->setDate(until.isValid() ? until : today);
  // Both overwrite boxes show the one stored gOverwrite; btnOKClick reads back only the box that
  // belongs to the chosen plan.
  chkOverwriteJuryo->setChecked(s.gOverwrite);
}

void TfrmOption::ShowPanel(QWidget* panel) {
  // Exactly one panel is visible, or none when `panel` is not one of the four.
  for (QWidget* each : {pnl1, pnl2, pnl3, pnl4}) each->setVisible(each == panel);
}

void TfrmOption::btnPnl1Click() { ShowPanel(pnl1); }
void TfrmOption::btnPnl2Click() { ShowPanel(pnl2); }
// Index 1, pay per use, opens pnl4. Flat rate, or no plan chosen, opens pnl3.
void TfrmOption::btnPnl3Click() { ShowPanel(cmbProvider->currentIndex() == 1 ? pnl4 : pnl3); }

// First undoes any card layout by showing and enabling the account fields and hiding the card
// fields. The course controls and message follow the plan: shown for flat rate, hidden for pay per
// use. With no plan chosen they keep their visibility. Ends with the OK check, since a plan change
// can decide whether a course is needed.
void TfrmOption::cmbProviderChange() {
  for (QWidget* shown : {static_cast<QWidget*>(lblID), static_cast<QWidget*>(lblPass),
                         static_cast<QWidget*>(txtUserName), static_cast<QWidget*>(txtPass)}) {
    shown->setVisible(true);
  }
  txtUserName->setEnabled(true);
  txtPass->setEnabled(true);
  for (int i = 0; i < 4; ++i) {
    lblBit[i]->hide();
    bit[i]->hide();
  }
  const QString plan = cmbProvider->currentText();
  if (plan == kFlatRateText || plan == kPayPerUseText) {
    const bool flat_rate = plan == kFlatRateText;
    cmbCourse->setVisible(flat_rate);
    spSkinStdLabel23->setVisible(flat_rate);
    lblMes->setVisible(flat_rate);
  }
  lblMes->setText(QStringLiteral(
      "上記で選択した月額コースのログインに使用しているユーザーID・パスワードをご入力ください。"));
  lblMes->move(lblMes->x(), 291);
  lblMes2->hide();
  cmbCourseChange();
}

// OK needs a plan, a user name and a password. A course is needed only for flat rate: pay per use
// with an account and no course enables OK.
void TfrmOption::cmbCourseChange() {
  const bool plan_chosen = !cmbProvider->currentText().isEmpty();
  const bool course_ok =
      cmbProvider->currentText() != kFlatRateText || !cmbCourse->currentText().isEmpty();
  btnOK->setEnabled(plan_chosen && !txtUserName->text().isEmpty() && !txtPass->text().isEmpty() &&
                    course_ok);
}

void TfrmOption::btnSameClick() {
  // Each kind from index 1 on takes kHb's folder text; index 0 is not written here.
  for (int kind = 1; kind < kDataKindCount; ++kind) dir[kind]->setText(dir[kHb]->text());
}

void TfrmOption::radLatestSei2Click() {
  // Enables the date pickers and their labels only for "範囲を指定".
  const bool range = radLatestSei2->isChecked();
  for (QWidget* widget : {static_cast<QWidget*>(date1), static_cast<QWidget*>(date2),
                          static_cast<QWidget*>(lblDate1), static_cast<QWidget*>(lblDate2)}) {
    widget->setEnabled(range);
  }
}

void TfrmOption::btnOKClick() {
  // Compares the two pickers even when "先週分すべて" is chosen; an earlier "from" than "until", or the
  // same day, passes.
  if (date1->date() > date2->date()) {
    form_.dialogs().ShowMessage(
        MessageKind::kError,
        QStringLiteral(
            "「ファイル詳細」の日付範囲指定が間違っています。\r\n\r\n処理を中止します。"));
    return;
  }
  PelmoraSettings& s = session_.settings;
  const int plan = cmbProvider->currentIndex();
  // ApplyPlanLayout runs only when the plan changes, and before gJuryo takes the new value.
  if (plan != s.gJuryo) form_.startPage().ApplyPlanLayout(plan);

  s.gJuryo = plan;
  s.gCourse = cmbCourse->currentIndex();
  s.gUserName = txtUserName->text();
  s.gPass = txtPass->text();
  // The four card fields are joined with ';' in field order, the form FormCreate splits again.
  s.gBitCash = bit[0]->text() + ';' + bit[1]->text() + ';' + bit[2]->text() + ';' + bit[3]->text();
  // Runs after the plan, course, account and card are stored, before the folders and file details.
  session_.SelectProfile();
  for (int kind = 0; kind < kDataKindCount; ++kind) s.gDir[kind] = dir[kind]->text();
  s.gDateSeigen = radDateThisMonth->isChecked() ? 1 : radDateLastMonth->isChecked() ? 2 : 0;

  // Under pay per use, the per-track card kind (rad_ha) unticks and disables the start page's kHz
  // button, and the other two kinds enable it again. Under flat rate the button is not touched.
  QToolButton* chk_hz = form_.startPage().chk[kHz];
  if (rad_hb->isChecked() || rad_bb->isChecked()) {
    s.gSyubetSyu = rad_hb->isChecked() ? 0 : 1;
    if (s.gJuryo == kPayPerUse) chk_hz->setEnabled(true);
  } else if (rad_ha->isChecked()) {
    s.gSyubetSyu = 2;
    if (s.gJuryo == kPayPerUse) {
      chk_hz->setChecked(false);
      chk_hz->setEnabled(false);
    }
  }
  // With neither radio checked, gSyubetSei keeps its old value.
  if (rad_ib->isChecked())
    s.gSyubetSei = 0;
  else if (rad_ab->isChecked())
    s.gSyubetSei = 1;
  s.gLatestSyu = radLatestSyu1->isChecked();
  s.gLatestSei = radLatestSei1->isChecked();
  // Stored in the short-date form that ParseShortDate reads back in FormCreate.
  s.gRangeSei1 = FormatShortDate(date1->date());
  s.gRangeSei2 = FormatShortDate(date2->date());
  // Takes the overwrite box of the plan just saved.
  s.gOverwrite =
      s.gJuryo == kPayPerUse ? chkOverwriteJuryo->isChecked() : chkOverwrite->isChecked();
  // Closes the dialog as accepted only after every setting has been written.
  accept();
}

}  // namespace pelmora
