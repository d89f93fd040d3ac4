// The renderers of the race card's frame-coloured runner columns ("枠" to
// "ﾚｲﾃｨﾝｸﾞ"), for column sets of their own: every format's runner record
// keeps these fields at the same offsets but the rating.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "viewer/engine/page/page_doc.h"
#include "viewer/engine/page/page_layout.h"

namespace ruv {

// A cell of the frame-coloured part: black text on the runner's frame colour.
void SetFrameCell(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                  int32_t row, std::string_view text, CellAlign align);

// RunnerColumnRenderer functions (see runner_table.h).
void RenderFrame(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                 int32_t row);
void RenderHorseNumber(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                       int32_t row);
void RenderName(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                int32_t row);
void RenderSex(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
               int32_t row);
void RenderAge(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
               int32_t row);
void RenderWeight(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                  int32_t row);
void RenderJockey(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                  int32_t row);
void RenderTrainer(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                   int32_t row);

// The rating in tenths, read at `offset`; blank for 0.
void RenderRatingAt(PageDoc* doc, PageTable* table, std::string_view runner, int32_t column,
                    int32_t row, size_t offset);

}  // namespace ruv
