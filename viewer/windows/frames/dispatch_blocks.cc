// Handing an archive's blocks to the openers.
#include "viewer/windows/frames/dispatch_blocks.h"

namespace viewer {

DispatchBlocks::DispatchBlocks(std::span<ruv::ArchiveEntry> entries,
                               std::span<const OpenerRow> openers)
    : entries_(entries), openers_(openers), takersLeft_(entries.size(), 0) {
  // Count every opener that will take each block, so that the last taker can
  // have it and only the earlier ones need copies.
  for (int lead = 0; lead < int(entries_.size()); ++lead) {
    const OpenerRow* row = OpenerOf(lead);
    if (!row) continue;
    for (const MemberTypes& role : row->roles) {
      if (const int entry = EntryOfRole(*row, role); entry >= 0) ++takersLeft_[size_t(entry)];
    }
  }
}

DispatchBlocks::~DispatchBlocks() {
  for (ruv::ArchiveEntry& entry : entries_) entry.data.reset();
}

const OpenerRow* DispatchBlocks::OpenerOf(int index) const {
  if (index < 0 || index >= int(entries_.size())) return nullptr;
  const ruv::DataType type = entries_[size_t(index)].type;
  if (type == 0) return nullptr;
  for (const OpenerRow& row : openers_) {
    if (row.leadType == type) return &row;
  }
  return nullptr;
}

int DispatchBlocks::EntryOfRole(const OpenerRow& row, const MemberTypes& role) const {
  // The whole archive: a companion may sort before its lead (the final odds'
  // ruv_ods2 before ruv_kod).
  int lent = -1;
  for (int i = int(entries_.size()) - 1; i >= 0; --i) {
    const ruv::DataType type = entries_[size_t(i)].type;
    if (!role.Holds(type)) continue;
    if (row.family.Holds(type)) return i;
    if (lent < 0 && !IsAnotherFamilys(row, type)) lent = i;
  }
  return lent;
}

bool DispatchBlocks::IsAnotherFamilys(const OpenerRow& row, ruv::DataType type) const {
  for (int i = 0; i < int(entries_.size()); ++i) {
    const OpenerRow* other = OpenerOf(i);
    if (other && other != &row && other->family.Holds(type)) return true;
  }
  return false;
}

OpenerBlocks DispatchBlocks::Take(int index) {
  OpenerBlocks taken;
  taken.leadIndex = index;
  taken.entryCount = int(entries_.size());
  const OpenerRow* row = OpenerOf(index);
  if (!row) return taken;
  for (size_t r = 0; r < row->roles.size(); ++r) {
    const int entry = EntryOfRole(*row, row->roles[r]);
    if (entry < 0) continue;
    ruv::ArchiveEntry& source = entries_[size_t(entry)];
    taken.types[r] = source.type;
    taken.blocks[r] = std::move(source.data);
    if (--takersLeft_[size_t(entry)] > 0) source.data = taken.blocks[r].Clone();
  }
  return taken;
}

}  // namespace viewer
