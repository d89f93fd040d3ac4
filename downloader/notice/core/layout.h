// Laying the items out in lines: every item gets its position and size, the
// items of a line are aligned at their bottom, lines are shifted right or to
// the centre, lists are numbered, rules and pictures sized, and each table
// cell is laid out by a renderer of its own. Painting uses what this sets and
// never moves an item. Origin: the top-left of the document; margins are 5.
#pragma once

#include <optional>

#include "downloader/notice/core/picture_path.h"
#include "downloader/notice/core/text_measurer.h"

namespace notice {

struct PictureSize {
  int32_t width = 0;
  int32_t height = 0;
};

// The size of a picture that can be shown, or nothing (missing, unreadable,
// not allowed, a web address), which leaves the empty box.
class PictureSource {
 public:
  virtual ~PictureSource() = default;
  virtual std::optional<PictureSize> Size(const PicturePath& picture) = 0;
};

// What the layout needs from outside. The pointers must outlive the layout
// and the renderer's later layouts of table cells.
struct LayoutServices {
  const TextMeasurer* measurer = nullptr;  // required
  PictureSource* pictures = nullptr;       // none: every picture is an empty box
  Text program_folder;                     // for "%app%", ending in a separator
  EnvironmentLookup environment;
};

// Limits that keep hostile notices from asking for unbounded work or memory.
inline constexpr int32_t kEmptyPictureSide = 105;
inline constexpr int32_t kMaxPictureSide = 4096;
inline constexpr int32_t kMaxRuleThickness = 200;
inline constexpr int32_t kMaxTableCells = 99;  // columns and rows of one table
inline constexpr int kMaxTableDepth = 8;       // tables inside cells inside tables

}  // namespace notice
