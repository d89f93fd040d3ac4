/*
 * Builds the 56-entry font table at compile time and turns builder arguments into pointers into
 * it, so handles stay valid for the whole program; descriptions for dumps read the same entries.
 */
#include "viewer/engine/page/page_fonts.h"

#include <array>

namespace ruv {
namespace {

constexpr int kPoints[kPageFontSizeCount] = {8, 9, 10, 12, 16, 18, 20};

struct Face {
  int family;
  bool fixed_pitch;
  const char* windows_face;
  const char* face;
};

// In creation order within one size. The blank inside each Windows name is ASCII.
constexpr Face kFaces[] = {
    {0, false, "ＭＳ Ｐゴシック", "IPAPGothic"},
    {0, true, "ＭＳ ゴシック", "IPAGothic"},
    {1, false, "ＭＳ Ｐ明朝", "IPAPMincho"},
    {1, true, "ＭＳ 明朝", "IPAMincho"},
};

// Entries run by size, then face, then normal before bold, so each size takes 8 slots; PageFont's
// index arithmetic relies on this order.
constexpr std::array<PageFontSpec, kPageFontCount> MakeTable() {
  std::array<PageFontSpec, kPageFontCount> table{};
  int i = 0;
  for (int size = 0; size < kPageFontSizeCount; ++size) {
    for (const Face& face : kFaces) {
      for (bool bold : {false, true}) {
        table[i++] = {face.family,
                      face.fixed_pitch,
                      bold,
                      size,
                      kPoints[size],
                      PixelHeightForPoints(kPoints[size]),
                      face.windows_face,
                      face.face};
      }
    }
  }
  return table;
}

constexpr std::array<PageFontSpec, kPageFontCount> kTable = MakeTable();

}  // namespace

PageFontHandle PageFont(int fixed, int family, int bold, int size) {
  if (family < 0 || family > 1 || size < 0 || size >= kPageFontSizeCount) return nullptr;
  // Any nonzero fixed or bold counts as set, so only family and size need range checks; the face
  // index follows kFaces order, 0 to 3.
  const int face = family * 2 + (fixed != 0 ? 1 : 0);
  // For example, fixed bold Mincho at size index 1 is 1*8 + 3*2 + 1 = 15.
  return &kTable[size * 8 + face * 2 + (bold != 0 ? 1 : 0)];
}

std::span<const PageFontSpec> AllPageFonts() { return kTable; }

std::string DescribePageFont(PageFontHandle font) {
  if (font == nullptr) return "none";
  std::string name = font->fixed_pitch ? "fixed " : "proportional ";
  name += font->family == 0 ? "Gothic " : "Mincho ";
  name += std::to_string(font->points) + "pt";
  if (font->bold) name += " bold";
  return name;
}

}  // namespace ruv
