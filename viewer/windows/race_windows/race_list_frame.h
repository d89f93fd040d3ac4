// CRaceListFrame: the data windows with a list of races (race cards, race
// results, odds, special registrations and the direct index). The list has
// one row per race of the kind's race block; choosing a row builds that
// race's page from the race record and the records of the companion blocks
// that carry the same RaceKey.
//
// A kind derives from this and gives its blocks, its select view
// (a CRaceListView) and BuildRacePage. Its Update exchanges the blocks and
// calls Refill: one first page and one fill of the list per update.
#pragma once

#include <optional>

#include "viewer/engine/page/page_doc.h"
#include "viewer/engine/records/record_span.h"
#include "viewer/windows/frames/data_frame.h"

namespace viewer {

class CRaceListView;

class CRaceListFrame : public CDataFrame {
  Q_OBJECT

 public:
  // Shows the page of the race whose (first) record is `index` of Races(),
  // as a list row hands it, under the wait cursor. A race that lacks a
  // record its page needs, or an index past the block, leaves the page as it
  // is.
  void ShowRecord(int index);

  CRaceListView* RaceListView() const;

  // The race records, one list row each.
  virtual ruv::RecordSpan Races() const = 0;
  // The horse block the list's button sends; null for none.
  virtual const void* HorseBlock() const { return nullptr; }

 protected:
  CRaceListFrame(CMainFrame& mainFrame, FrameKind kind);

  // The page of race `index` (< Races().size()), or nullopt when
  // `needCompanions` and a companion record the page needs is missing. The
  // inner pointer is null when the builder makes no page.
  virtual std::optional<ruv::PageDocPtr> BuildRacePage(size_t index, bool needCompanions) = 0;

  // The first page: race 0 with its own companion records (a page with what
  // there is when some are missing); no page when the block holds no race.
  void OnFirstContent() override;
  // Fills the list and makes the select view the active view.
  void OnFillList() override;
  // Update's steps once the new blocks are in place: the first page, the
  // title from the dispatch, the list, and, when asked, the select view made
  // the active view again.
  void Refill(bool activateSelectView);
};

}  // namespace viewer
