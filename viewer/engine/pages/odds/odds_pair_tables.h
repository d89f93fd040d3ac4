// Triangles of all runner pairs and of all frame pairs, folded to fit a page:
// each column pair holds one runner's (or frame's) partners, a number column
// and a cell for the caller's odds beside it. Headings and partner numbers
// are black on the frame colour of their runner or frame; the caller sets
// the odds cells with its own font and colours. The runner count is held to
// 0..18.
//
// The runner-pair table has 23 rows and 8 column pairs (widths 2 and 5):
// runners 1 to 8 head the column pairs from the left in row 0; runners 9 to
// 16 continue below, folded back from the right (runner 9 in row 11 over
// columns 14-15); runner 17 heads row 21 over the first pair. The frame-pair
// table does the same for the frames in use, in 11 rows and 4 column pairs,
// a frame paired with itself included (frame 5 in row 6 over columns 6-7).
//
// An odds column is widened from its 5 characters to the widest of the texts
// the caller will set in it, when the caller names them, so that long odds
// ("10417.9") show whole instead of cut at the column's edge; the blanks
// that pad a text on the left count for nothing.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "viewer/engine/page/page_doc.h"

namespace ruv {

// The odds text that a caller sets for the pair first-second (numbers from 1).
struct PairText {
  int first = 0;
  int second = 0;
  std::string text;
};

// The runner-pair table on the current page row, closed with NewPageRow;
// nullptr for a null document or when the table cannot be made. `texts` are
// the odds the caller will set: each odds column is made wide enough for
// those of its pairs (pairs the table refuses widen nothing).
PageTable* NewHorsePairTable(PageDoc* doc, PageFontHandle font, int runners,
                             std::span<const PairText> texts = {});

// Sets the odds cell of the runner pair `first` < `second` (numbers from 1),
// right aligned. 0, setting nothing, unless 0 < first < second <= runners.
int SetHorsePairCell(PageDoc* doc, PageTable* table, PageFontHandle font, int runners, int first,
                     int second, std::string_view text, ColourRef text_colour,
                     ColourRef background);

// The frame-pair table of the frames in use (the frame of the last runner).
// A field needs at least one runner to have a frame. `texts` as above.
PageTable* NewFramePairTable(PageDoc* doc, PageFontHandle font, int runners,
                             std::span<const PairText> texts = {});

// Sets the odds cell of the frame pair `first` <= `second`, right aligned.
// 0, setting nothing, unless 0 < first <= second <= the frames in use.
int SetFramePairCell(PageDoc* doc, PageTable* table, PageFontHandle font, int runners, int first,
                     int second, std::string_view text, ColourRef text_colour,
                     ColourRef background);

}  // namespace ruv
