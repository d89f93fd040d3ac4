/*
 * Makes one QFont per page font table entry and hands them out by handle, a pointer into
 * AllPageFonts() turned into an index by subtraction. CreatePageFonts builds the whole set in one
 * heap holder, then installs the holder's measurer for the screen; DeletePageFonts uninstalls it
 * before freeing the holder. QtPageFont reads the holder while it exists, otherwise a static cache
 * filled one entry at a time.
 */
#include "viewer/engine/qt/qt_page_fonts.h"

#include <array>
#include <memory>
#include <optional>

#include "viewer/engine/page/text_measurer.h"
#include "viewer/engine/qt/qt_text_measurer.h"

namespace ruv {
namespace {

// The measurer lives beside the fonts, so the pointer handed to SetScreenTextMeasurer is freed
// together with them.
struct CreatedFonts {
  std::array<QFont, kPageFontCount> fonts;
  QtTextMeasurer measurer;
};

std::unique_ptr<CreatedFonts>& Created() {
  static std::unique_ptr<CreatedFonts> created;
  return created;
}

size_t IndexOf(PageFontHandle font) { return size_t(font - AllPageFonts().data()); }

}  // namespace

QFont MakeQtPageFont(const PageFontSpec& entry) {
  QFont font(QString::fromUtf8(entry.face));
  font.setPixelSize(entry.pixel_height);
  font.setBold(entry.bold);
  // Family 0 hints sans serif; any other value hints serif.
  font.setStyleHint(entry.family == 0 ? QFont::SansSerif : QFont::Serif);
  if (entry.fixed_pitch) font.setFixedPitch(true);
  // Page texts are laid out with whole-pixel widths, as they were designed.
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setKerning(false);
  return font;
}

void CreatePageFonts() {
  auto created = std::make_unique<CreatedFonts>();
  const auto entries = AllPageFonts();
  for (size_t i = 0; i < entries.size(); ++i) created->fonts[i] = MakeQtPageFont(entries[i]);
  Created() = std::move(created);
  SetScreenTextMeasurer(&Created()->measurer);
}

// Uninstalled first, so the screen never holds a pointer to a freed measurer.
void DeletePageFonts() {
  SetScreenTextMeasurer(nullptr);
  Created().reset();
}

const QFont& QtPageFont(PageFontHandle font) {
  if (font == nullptr) font = PageFont(1, 0, 0, 1);
  if (const auto& created = Created()) return created->fonts[IndexOf(font)];
  // Made on first use and kept: a font once handed out must stay valid.
  static std::array<std::optional<QFont>, kPageFontCount> on_demand;
  std::optional<QFont>& slot = on_demand[IndexOf(font)];
  if (!slot) slot = MakeQtPageFont(*font);
  return *slot;
}

}  // namespace ruv
