// CRaceListView: the select view of the race-keyed windows, a list of races
// (list 1015), one row per race record in block order, under the columns of
// race_list_texts.h, and for the race card and race result windows the
// horse button (1017, "競走馬情報表示"), which sends the window's horse block
// to the main frame (WM_SHOWHORSE). Choosing a row shows that race's page
// through the frame's ShowRecord.
//
// Each kind gives its template's layout (in dialog units), its list's
// columns and its record fields; see CDenmaSelView and CRaceSelView.
#pragma once

#include <QRect>
#include <QSize>
#include <optional>

#include "viewer/engine/records/record_span.h"
#include "viewer/windows/views/race_list_texts.h"
#include "viewer/windows/views/select_view.h"

class QPushButton;

namespace viewer {

// What a list row stands for.
enum class RaceListRows {
  kOnePerRecord,  // every record of the block, in block order
  kOnePerKeyRun,  // every run of consecutive records sharing their RaceKey
};

// How the list follows the view's size.
enum class RaceListFit {
  kFill,        // left 0, its top kept, to the view's right and bottom edges
  kKeepOrigin,  // its left and top kept, `margin` from the right and bottom
  kInset,       // `margin` from every edge
};

struct RaceListLayout {
  QRect list;                        // dialog units
  std::optional<QRect> horseButton;  // dialog units; none for windows without horses
  int placeWidth;                    // pixels of the "場所" column, for the Windows UI font
  int columns;                       // the list shows the first `columns` columns
  RaceListRows rows = RaceListRows::kOnePerRecord;
  QSize templateSize{100, 60};  // dialog units
  RaceListFit fit = RaceListFit::kFill;
  int margin = 0;  // pixels
};

class CRaceListView : public CSelectView {
  Q_OBJECT

 public:
  CRaceListView(const RaceListLayout& layout, const RaceListFields& fields);
  ~CRaceListView() override;

  // One row per record of `races` (or per run of records of one race, as the
  // layout says), the first one selected, built in one pass without building
  // a page. Each row remembers the position of its (first) record, which is
  // what choosing it hands the frame's ShowRecord. With a horse button:
  // `horses` (null for none) becomes the block the button sends, and the
  // button is enabled only with one, in a program that has a horse window.
  // The window keeps owning the block.
  void FillList(const ruv::RecordSpan& races, const void* horses = nullptr);

  // The position of the record that row `row` stands for; -1 for no row.
  int RecordOfRow(int row) const;

  // Null for a window without one.
  QPushButton* HorseButton() const { return horseButton_; }
  const void* m_pHorseBlock = nullptr;

 protected:
  void OnItemChanged(int row) override;
  // Places the list as the layout's fit says.
  void OnSize(int cx, int cy) override;
  int ListSideMargins() const override;

 private:
  void OnHorseButton();

  const RaceListFields& fields_;
  int columns_;
  RaceListRows rows_;
  RaceListFit fit_;
  int margin_;
  QPushButton* horseButton_ = nullptr;
};

}  // namespace viewer
