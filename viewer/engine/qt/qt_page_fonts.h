// The real fonts behind the page font table (viewer/engine/page/page_fonts.h):
// one QFont per table entry, in the IPA face standing in for the Windows
// face, at the table's pixel height. The viewer calls CreatePageFonts() once
// at start-up (after the QGuiApplication exists) and DeletePageFonts() at
// exit. Creating the fonts also installs a QtTextMeasurer over them as the
// screen's measurer, so pages built from then on are measured with the fonts
// they are drawn with.
#pragma once

#include <QFont>

#include "viewer/engine/page/page_fonts.h"

namespace ruv {

void CreatePageFonts();
// Frees the fonts and puts the built-in measurer back.
void DeletePageFonts();

// The QFont of a table font. Before CreatePageFonts (or after
// DeletePageFonts) the font is made on the spot, so drawing never fails for
// want of fonts. nullptr gives the 9-point fixed Gothic, the pages' usual text.
const QFont& QtPageFont(PageFontHandle font);

// A QFont for a table entry, made afresh.
QFont MakeQtPageFont(const PageFontSpec& entry);

}  // namespace ruv
