// A generated five-generation pedigree drawn with the real page fonts into a
// PNG in the artefact folder, for people to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "support/gui_app.h"
#include "support/sample_members.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/page/page_render.h"
#include "viewer/engine/pages/pedigree/pedigree_page.h"
#include "viewer/engine/qt/qt_colour.h"
#include "viewer/engine/qt/qt_page_canvas.h"
#include "viewer/engine/qt/qt_page_fonts.h"

namespace ruv {
namespace {

TEST(PedigreeScreenshot, FiveGenerations) {
  test_support::EnsureGuiApp();
  CreatePageFonts();  // pages built from here on are measured with the real fonts
  const testing_support::SampleMembers members(samples::Preset::kRaceDay);
  const RecordSpan pedigrees = members.Of("ruv_ket5.rn3", 4002);
  ASSERT_FALSE(pedigrees.empty());
  const auto doc = BuildPed5Page(pedigrees[0]);
  ASSERT_NE(doc, nullptr);

  const int width = PageDocWidth(doc.get()), height = PageDocHeight(doc.get());
  ASSERT_GT(width, 0);
  ASSERT_GT(height, 0);
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  QtPageCanvas canvas(painter);
  RenderPageDoc(canvas, {0, 0, width, height}, {0, 0}, true, doc.get());
  painter.end();
  DeletePageFonts();

  // The sire's cell is light blue and the dam's light pink, a few pixels in.
  const auto& block = std::get<PedigreeBlock5>(*doc->rows[1].items[0]);
  const auto colour_in = [&](int index) {
    const PageRect& r = block.cells[size_t(index)].rect;
    return FromQColor(QColor(image.pixel(r.right - 3, r.bottom - 3)));
  };
  EXPECT_EQ(colour_in(0), 0xFFEEEEu);
  EXPECT_EQ(colour_in(1), 0xEEEEFFu);

  const QString dir = QString::fromUtf8(RUV_ARTIFACT_DIR) + "/pages";
  QDir().mkpath(dir);
  EXPECT_TRUE(image.save(dir + "/pedigree5.png"));
}

}  // namespace
}  // namespace ruv
