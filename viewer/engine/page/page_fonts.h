// The page font table: four Japanese faces, normal and bold, in seven sizes,
// chosen by page builders with PageFont(fixed, family, bold, size). The engine
// knows a font only by this description; measuring and drawing map it to a
// real font (see qt/qt_page_fonts.h). The Windows faces the pages were
// designed for are substituted by the IPA faces of the same pitch and style.
#pragma once

#include <span>
#include <string>

namespace ruv {

// One entry of the table. Face names are UTF-8.
struct PageFontSpec {
  int family = 0;  // 0 Gothic, 1 Mincho
  bool fixed_pitch = false;
  bool bold = false;
  int size_index = 0;  // 0..6
  int points = 0;      // 8, 9, 10, 12, 16, 18 or 20
  int pixel_height =
      0;  // character height in pixels: points * 96 / 72, as Windows makes it at 96 dpi
  const char* windows_face = "";  // "ＭＳ ゴシック" and the like
  const char* face = "";          // the installed stand-in: IPAGothic and the like
};

// A font as items carry it; nullptr means none (the measurer's and canvas's
// default font is used). Handles point into a constant table and never dangle.
using PageFontHandle = const PageFontSpec*;

inline constexpr int kPageFontSizeCount = 7;
inline constexpr int kPageFontCount = 2 * 2 * 2 * kPageFontSizeCount;  // 56

// The font of the fixed-pitch row when `fixed` is not 0, else of the
// proportional row, of `family` (0 Gothic, 1 Mincho), bold when `bold` is not 0,
// at size index `size` (0..6 for 8, 9, 10, 12, 16, 18, 20 points).
// nullptr for a family or size outside the table.
PageFontHandle PageFont(int fixed, int family, int bold, int size);

// The 56 fonts in creation order: per size, proportional Gothic normal and
// bold, fixed Gothic normal and bold, then the same for Mincho.
std::span<const PageFontSpec> AllPageFonts();

// Windows' height for a point size on a screen of `dpi` dots per inch
// (integer division, as MulDiv-free code computes it).
constexpr int PixelHeightForPoints(int points, int dpi = 96) { return points * dpi / 72; }

// A short readable name for dumps and messages, e.g. "fixed Gothic 9pt bold";
// "none" for nullptr.
std::string DescribePageFont(PageFontHandle font);

}  // namespace ruv
