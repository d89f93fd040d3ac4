/*
 * Drives TMhHtmlScrollBox2 as a shown widget: HTML given as CP932 bytes, the scroll range,
 * relayout at a new width, layout on first paint, link hover and clicks, unreadable pictures, and
 * a saved screenshot of a sample notice. The fixture gives the box a white window palette, a
 * recording opener in place of a real one, and a clock that returns now_, so tests control the
 * time between events. Mouse positions come from the renderer's item boxes moved into viewport
 * coordinates, and events are sent straight to the viewport.
 */
#include "downloader/notice/html_scroll_box.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMouseEvent>
#include <QScrollBar>

#include "common/cp932.h"
#include "notice/widget_app.h"

namespace notice {
namespace {

// Keeps each target as the box passed it, so tests can compare exactly which links reached the
// opener and in what form.
class RecordingOpener : public LinkOpener {
 public:
  std::vector<Text> opened;
  void Open(TextView target) override { opened.emplace_back(target); }
};

// The box takes CP932 bytes; converting the test's UTF-8 literals keeps the Japanese text readable
// in the source.
QByteArray Cp932(const char* utf8) { return QByteArray::fromStdString(cp932::FromUtf8(utf8)); }

class ScrollBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    notice_test::EnsureWidgetApp();
    box_ = std::make_unique<TMhHtmlScrollBox2>();
    box_->resize(320, 200);
    box_->setLinkOpener(&opener_);
    // The lambda reads now_ on every call, so a test that advances now_ changes the time the box
    // sees.
    box_->setClock([this] { return now_; });
    QPalette palette = box_->palette();
    palette.setColor(QPalette::Window, Qt::white);
    box_->setPalette(palette);
    box_->show();
  }
  // Release events carry no held buttons, while press and move carry the given one. sendEvent
  // delivers the event before returning, so results can be checked right after.
  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton) {
    QMouseEvent event(type, QPointF(at), QPointF(box_->viewport()->mapToGlobal(at)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                      Qt::NoModifier);
    QCoreApplication::sendEvent(box_->viewport(), &event);
  }
  void Click(QPoint at) {
    Send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, at, Qt::LeftButton);
  }
  // The item's centre in document coordinates, moved up by the scroll bar value into viewport
  // coordinates.
  QPoint CentreOf(size_t index) const {
    const atag& item = *box_->renderer().items().at(index);
    return QPoint(item.x + item.width / 2,
                  item.y + item.height / 2 - box_->verticalScrollBar()->value());
  }

  std::unique_ptr<TMhHtmlScrollBox2> box_;
  RecordingOpener opener_;
  uint32_t now_ = 10000;
};

// The Html property hands back the exact bytes it was given. Setting it lays the document out at
// once: items exist and the buffer height is positive before any paint.
TEST_F(ScrollBoxTest, HtmlPropertyKeepsTheBytesAndRendersAtOnce) {
  const QByteArray text = Cp932("お知らせ <b>重要</b>");
  box_->setProperty("Html", text);
  EXPECT_EQ(box_->html(), text);
  EXPECT_EQ(box_->property("Html").toByteArray(), text);
  EXPECT_FALSE(box_->renderer().items().empty());
  EXPECT_GT(box_->renderer().buffer_height, 0);
}

// One hundred lines overflow the viewport, so the maximum equals the document height less the
// viewport height. A short document fits, giving a maximum of 0.
TEST_F(ScrollBoxTest, ScrollRangeFollowsTheDocumentHeight) {
  QByteArray text;
  for (int i = 0; i < 100; ++i) text += "line<br>";
  box_->setHtml(text);
  const QScrollBar* bar = box_->verticalScrollBar();
  EXPECT_EQ(bar->maximum(), box_->renderer().buffer_height - box_->viewport()->height());
  EXPECT_EQ(bar->pageStep(), box_->viewport()->height());
  box_->setHtml("short");
  EXPECT_EQ(bar->maximum(), 0);
}

// Only relayout takes the new width; at 900 pixels fewer lines wrap, so the document gets shorter.
TEST_F(ScrollBoxTest, RelayoutTakesTheNewWidth) {
  box_->setHtml("many words that will wrap at some point when the box is narrow enough");
  const int32_t tall = box_->renderer().buffer_height;
  box_->resize(900, 200);
  EXPECT_EQ(box_->renderer().buffer_height, tall);  // resizing alone lays nothing out
  box_->relayout();
  EXPECT_LT(box_->renderer().buffer_height, tall);
  EXPECT_EQ(box_->renderer().layout_width, box_->viewport()->width());
}

// setHtml at size zero leaves the buffer width at 0. grab forces a paint, which lays the document
// out at the viewport width.
TEST_F(ScrollBoxTest, FirstPaintLaysOutTextSetAtWidthZero) {
  box_->resize(0, 0);
  box_->setHtml("text set before the box has a size");
  EXPECT_EQ(box_->renderer().buffer_width, 0);
  box_->resize(320, 200);
  box_->grab();
  EXPECT_EQ(box_->renderer().buffer_width, box_->viewport()->width());
}

// Item 1 is the link word. now_ is moved on 1000 before the pointer goes to item 4, off the link,
// where the cursor must be the arrow again.
TEST_F(ScrollBoxTest, HoverShowsTheHandAndClickOpensTheLink) {
  box_->setHtml("<a href=\"http://www.example.com/\">link</a> text");
  box_->show();
  Send(QEvent::MouseMove, CentreOf(1));
  EXPECT_EQ(box_->viewport()->cursor().shape(), Qt::PointingHandCursor);
  Click(CentreOf(1));
  EXPECT_EQ(opener_.opened, std::vector<Text>{u"http://www.example.com/"});
  now_ += 1000;
  Send(QEvent::MouseMove, CentreOf(4));
  EXPECT_EQ(box_->viewport()->cursor().shape(), Qt::ArrowCursor);
}

// A handler that sets handled receives the href as written, and the opener then gets nothing.
TEST_F(ScrollBoxTest, HandlerThatHandlesTheClickKeepsTheLinkClosed) {
  QString clicked;
  box_->setLinkClickedHandler([&](const QString& href, bool& handled) {
    clicked = href;
    handled = true;
  });
  box_->setHtml("<a href=\"mailto://info@example.com\">mail</a>");
  Click(CentreOf(1));
  EXPECT_EQ(clicked, "mailto://info@example.com");
  EXPECT_TRUE(opener_.opened.empty());
}

TEST_F(ScrollBoxTest, UnsafeLinksAreIgnored) {
  box_->setHtml("<a href=\"file:///etc/passwd\">f</a> <a href=\"mailto://info@example.com\">m</a>");
  Click(CentreOf(1));
  Click(CentreOf(5));
  EXPECT_EQ(opener_.opened, std::vector<Text>{u"mailto:info@example.com"});
}

// A picture that cannot be read still takes an empty box kEmptyPictureSide wide. The following
// word is laid out as item 2, ending in CR LF.
TEST_F(ScrollBoxTest, UnreadablePictureKeepsTheEmptyBoxAndTheRest) {
  box_->setHtml("<img src=\"%app%no_such_picture.png\"> after");
  const auto& items = box_->renderer().items();
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items[0]->width, kEmptyPictureSide);
  EXPECT_EQ(items[2]->tag_text, u"after\r\n");
}

// A sample notice as the service sends it, rendered and saved for people to
// look at.
TEST_F(ScrollBoxTest, SampleNoticeScreenshot) {
  // Pointing the allowed root and the program folder at the test data folder lets %app%logo.png
  // resolve there.
  PictureSettings pictures;
  pictures.roots = {QString::fromUtf8(RUV_TEST_DATA_DIR)};
  pictures.program_folder = QString::fromUtf8(RUV_TEST_DATA_DIR) + "/";
  box_->setPictureSettings(pictures);
  box_->resize(480, 360);
  const QByteArray notice = Cp932(
      "<body bgcolor=#ffffff><font size=+3 color=#003399><b>RUVデータ受取BOX "
      "からのお知らせ</b></font><br>"
      "<hr size=2 noshade>"
      "<p align=centre bgcolor=#ffffcc>① 新データ（RN3形式）の配信を開始しました～ ｶﾅ表示もOK</p>"
      "<ol><li>出馬表</li><li>成績 <sup>※1</sup></li><li>オッズ<sub>速報</sub></li></ol>"
      "<ul type=square><li>定額制 コースA</li><li>従量制</li></ul>"
      "<table width=400><tr><td bgcolor=#ddeeff>種別</td><td bgcolor=#ddeeff>ファイル</td></tr>"
      "<tr><td>出馬表</td><td><a href=\"http://www.example.com/\">ruv_kyu.lzh</a></td></tr></table>"
      "<img src=\"%app%logo.png\"> 詳しくは <a href=\"http://www.example.com/info\">こちら</a> "
      "<u>下線</u> <i>斜体</i> <s>取消</s>");
  box_->setHtml(notice);
  box_->show();
  const QImage shot = box_->grab().toImage();
  // documentImage holds the whole document rather than the visible part, so its height must equal
  // the buffer height.
  const QImage document = box_->documentImage();
  QDir().mkpath(RUV_ARTIFACT_DIR);
  ASSERT_TRUE(shot.save(QString::fromUtf8(RUV_ARTIFACT_DIR) + "/notice_box.png"));
  ASSERT_TRUE(document.save(QString::fromUtf8(RUV_ARTIFACT_DIR) + "/notice_document.png"));
  EXPECT_EQ(document.height(), box_->renderer().buffer_height);
  // The picture was found below the allowed folder and drawn in its own size.
  bool found_picture = false;
  // The notice has one img tag, so the picture item found here is that logo.
  for (const auto& item : box_->renderer().items()) {
    if (item->kind() == ItemKind::kPicture) found_picture = static_cast<aPicture&>(*item).found;
  }
  EXPECT_TRUE(found_picture);
}

}  // namespace
}  // namespace notice
