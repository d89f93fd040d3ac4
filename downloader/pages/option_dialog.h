// TfrmOption, the options dialog: plan and course, user ID and password, the
// 13 storage folders and the file details of both plans. It copies the main
// window's settings into its controls when it is made and copies them back
// only on OK; it never touches the settings store (the main window writes
// the settings when it closes). On OK it also re-lays the start page when the
// plan changed and selects the profile of the new plan and course.
//
// Control changes raise their handlers as the user's would, also while the
// dialog is being filled, so the visibility and OK rules hold from the start.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <array>
#include <functional>

#include "downloader/listing/data_kinds.h"

namespace pelmora {

class FormServices;
struct SessionState;

class TfrmOption : public QDialog {
  Q_OBJECT

 public:
  TfrmOption(SessionState& session, FormServices& form, QWidget* parent = nullptr);

  void btnPnl1Click();
  void btnPnl2Click();
  void btnPnl3Click();
  void cmbProviderChange();
  void cmbCourseChange();  // the OK rule
  void btnSameClick();
  void radLatestSei2Click();
  void btnOKClick();

  // Asks for a folder, starting at the given one; empty when cancelled.
  std::function<QString(const QString&)> chooseFolder;

  QToolButton* btnPnl1;
  QToolButton* btnPnl2;
  QToolButton* btnPnl3;
  QWidget* pnl1;
  QWidget* pnl2;
  QWidget* pnl3;
  QWidget* pnl4;
  QPushButton* btnOK;
  QPushButton* btnCancel;
  // pnl1
  QComboBox* cmbProvider;
  QLabel* spSkinStdLabel23;
  QComboBox* cmbCourse;
  QLabel* lblID;
  QLineEdit* txtUserName;
  QLabel* lblPass;
  QLineEdit* txtPass;
  QLabel* lblMes;
  std::array<QLabel*, 4> lblBit;
  std::array<QLineEdit*, 4> bit;
  QLabel* lblMes2;
  // pnl2
  std::array<QLineEdit*, kDataKindCount> dir;
  QPushButton* btnSame;
  // pnl3
  QRadioButton* radDateAll;
  QRadioButton* radDateThisMonth;
  QRadioButton* radDateLastMonth;
  QCheckBox* chkOverwrite;
  // pnl4
  QRadioButton* rad_hb;
  QRadioButton* rad_bb;
  QRadioButton* rad_ha;
  QRadioButton* radLatestSyu1;
  QRadioButton* radLatestSyu2;
  QRadioButton* rad_ib;
  QRadioButton* rad_ab;
  QRadioButton* radLatestSei1;
  QRadioButton* radLatestSei2;
  QDateEdit* date1;
  QDateEdit* date2;
  QLabel* lblDate1;
  QLabel* lblDate2;
  QCheckBox* chkOverwriteJuryo;

 private:
  void CreateMenuColumn();
  void CreateUserPanel();
  void CreateFolderPanel();
  void CreateFlatRatePanel();
  void CreatePayPerUsePanel();
  void FormCreate();
  void ShowPanel(QWidget* panel);

  SessionState& session_;
  FormServices& form_;
};

}  // namespace pelmora
