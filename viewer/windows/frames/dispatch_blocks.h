// The blocks of one archive dispatch (CMainFrame::OnOpenData), handed out to
// the openers of its lead entries by the roles of their rows.
//
// Ownership: a window owns every block it is given. A block that several
// openers of one dispatch take (the horses, which both race windows hold) goes
// to the first as it was loaded; each later taker gets its own copy, made
// while the block is still in hand, so no two windows share a block and no
// window is ever handed a block it already holds. A copy that cannot be made
// leaves the later taker without that block. Whatever no opener takes is
// freed when the dispatch ends.
#pragma once

#include <span>
#include <vector>

#include "viewer/engine/archive/data_archive.h"
#include "viewer/windows/shell/viewer_profile.h"

namespace viewer {

class DispatchBlocks {
 public:
  // REQUIRES: `entries` and `openers` outlive this.
  DispatchBlocks(std::span<ruv::ArchiveEntry> entries, std::span<const OpenerRow> openers);
  // Frees the blocks left in the entries.
  ~DispatchBlocks();
  DispatchBlocks(const DispatchBlocks&) = delete;
  DispatchBlocks& operator=(const DispatchBlocks&) = delete;

  // The opener row led by entry `index`; null when its type leads no window.
  const OpenerRow* OpenerOf(int index) const;
  // The blocks of the opener led by entry `index` (see OpenerOf), taken out of
  // the entries, a copy where a later opener takes the same block.
  OpenerBlocks Take(int index);

 private:
  // The entry that fills `role` of `row`'s opener; -1 for none.
  int EntryOfRole(const OpenerRow& row, const MemberTypes& role) const;
  // True when an entry of this archive leads a row other than `row` whose
  // family holds `type`.
  bool IsAnotherFamilys(const OpenerRow& row, ruv::DataType type) const;

  std::span<ruv::ArchiveEntry> entries_;
  std::span<const OpenerRow> openers_;
  // Per entry: the openers of this dispatch that still take its block.
  std::vector<int> takersLeft_;
};

}  // namespace viewer
