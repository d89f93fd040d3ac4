// Vistrok's name-index window rows.
#include "viewer/second/vistrok_name_windows.h"

#include <array>

#include "viewer/second/rn2_comment_page.h"
#include "viewer/second/rn2_page_document.h"

namespace viewer {
namespace {

constexpr int kListMargin = 10;  // pixels

struct VistrokTemplate {
  FrameKind kind;
  QSize listSize;  // dialog units
};

// Every template is 95 x 51 dialog units, the combo box at 7,7 and the list
// at 7,23; only the list's width differs.
constexpr VistrokTemplate kTemplates[] = {
    {FRAME_KIND_HORSE, {108, 27}},  {FRAME_KIND_SIRE, {108, 27}},    {FRAME_KIND_JOCKEY, {102, 27}},
    {FRAME_KIND_STABLE, {108, 27}}, {FRAME_KIND_COMMENT, {108, 27}}, {FRAME_KIND_PED, {69, 27}},
};

std::array<NameWindowTraits, std::size(kTemplates)> MakeRows() {
  std::array<NameWindowTraits, std::size(kTemplates)> rows{};
  for (size_t i = 0; i < rows.size(); ++i) {
    NameWindowTraits row = *VistrelNameWindow(kTemplates[i].kind);
    row.comboAt = {7, 7};
    row.listAt = {7, 23};
    row.templateSize = {95, 51};
    row.listSize = kTemplates[i].listSize;
    row.listMargin = kListMargin;
    if (row.kind == FRAME_KIND_COMMENT) {
      // The RN2 comment record is shorter; the name is where Vistrel reads it.
      row.recordSize = ruv::rn2::kCommentRecordSize;
      row.buildPage = ruv::rn2::BuildCommentPage;
    }
    // Its pedigree cells hold fewer bytes.
    if (row.kind == FRAME_KIND_PED) row.buildPage = ruv::rn2::BuildPedPage;
    rows[i] = row;
  }
  return rows;
}

}  // namespace

const NameWindowTraits* VistrokNameWindow(int kind) {
  static const auto rows = MakeRows();
  for (const NameWindowTraits& row : rows) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

}  // namespace viewer
