// CNameIndexFrame: the pattern of the name-index windows (horses, sires,
// jockeys, stables, comments and both pedigrees). The frame owns the
// member's block, sorts its records in place by name and hands them to its
// CNameSelView, which lists them by kana row; the page view shows the page
// of the chosen record. What sets the kinds apart is their NameWindowTraits
// row; each kind is a class of its own (name_frames.h) so that an opener
// finds only windows of its own class.
#pragma once

#include <string_view>

#include "viewer/engine/archive/counted_block.h"
#include "viewer/engine/records/record_span.h"
#include "viewer/windows/frames/data_frame.h"
#include "viewer/windows/name_windows/name_window_table.h"

namespace viewer {

class CNameSelView;

struct NameBlocks {
  ruv::CountedBlock records;  // the member's records, element size 1
};

class CNameIndexFrame : public CDataFrame {
  Q_OBJECT

 public:
  using Blocks = NameBlocks;

  ~CNameIndexFrame() override;

  // New data for the open window. The new records are sorted and indexed
  // before anything is exchanged: when memory runs out for either the
  // window keeps its data, title, list and page and the new block is freed.
  // Else
  // the old block is freed, the title follows the dispatch, the combo box
  // goes back to "ア" and the first record of "ア" is shown (an empty "ア"
  // keeps the page). Returns 1.
  int Update(NameBlocks blocks);
  // Builds and shows the page of `record`, a record of this frame's block.
  void ShowRecord(std::string_view record);

  CNameSelView* NameView() const;
  const NameWindowTraits& Traits() const { return traits_; }
  // The whole records of the block.
  ruv::MutableRecordSpan Records() const;

  // Lets a test make the sort's allocations fail.
  void SetSortAllocatorForTesting(ruv::BlockAllocator allocate) { sortAllocate_ = allocate; }

  NameBlocks m_blocks;

 protected:
  // The window of `kind` with the program's row of that kind (Vistrel's when
  // the program gives none).
  CNameIndexFrame(CMainFrame& mainFrame, FrameKind kind);

  // The select view of the kind (CHorseSelView ...).
  CSelectView* CreateSelectView() override = 0;
  // The select view becomes the active view; the records are sorted and
  // listed, and the first of "ア" shown. Records that cannot be sorted are
  // not listed: the window opens empty.
  void OnFillList() override;

 private:
  const NameWindowTraits& traits_;
  ruv::BlockAllocator sortAllocate_ = ruv::AllocBlock;
};

}  // namespace viewer
