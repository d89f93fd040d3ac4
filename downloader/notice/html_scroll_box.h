// TMhHtmlScrollBox2: the notice box of the download page. It shows a notice
// (a small HTML subset) laid out to its width, scrolls it vertically, shows
// links blue and underlined (red under the mouse, with the hand cursor) and
// opens a clicked link in the browser.
//
// Use:
//   box->setHtml(infoText);   // CP932 bytes, e.g. the settings file's INFO text;
//                             // parses, lays out and paints at once
//   box->relayout();          // lays the same text out again at the present width
//                             // (call it once the box has its final size)
//   box->verticalScrollBar(); // range 0..document height - view height; page step =
//                             // view height, single step 8 (a wheel line)
// The box copies the text; nothing flows back. The layout width is the view's
// width at the last setHtml/relayout: resizing alone does not lay out again.
// Until it is laid out at a width above 0, the first paint lays it out.
#pragma once

#include <QAbstractScrollArea>
#include <QByteArray>
#include <functional>
#include <memory>

#include "downloader/notice/core/mouse.h"
#include "downloader/notice/desktop_link_opener.h"
#include "downloader/notice/notice_painter.h"

namespace notice {

class TMhHtmlScrollBox2 : public QAbstractScrollArea {
  Q_OBJECT
  Q_PROPERTY(QByteArray Html READ html WRITE setHtml)

 public:
  explicit TMhHtmlScrollBox2(QWidget* parent = nullptr);
  ~TMhHtmlScrollBox2() override;

  // The notice as CP932 bytes, exactly as it was set.
  QByteArray html() const { return html_; }
  // Takes a copy of `cp932`, decodes it once, then parses, lays out at the
  // view's width, paints and sets the scroll range.
  void setHtml(const QByteArray& cp932);
  // Lays the present text out again at the view's width.
  void relayout();

  // Raised for a click on a link (the href as written, lower-cased); set
  // `handled` to keep the link from being opened.
  void setLinkClickedHandler(std::function<void(const QString& href, bool& handled)> handler);
  // Where clicked links go; the default opens them on the desktop. Not owned.
  void setLinkOpener(LinkOpener* opener);
  // Millisecond clock for the mouse-move throttle (tests set their own).
  void setClock(std::function<uint32_t()> clock);
  // Folders and limits for pictures; takes effect at the next layout.
  void setPictureSettings(const PictureSettings& settings);

  const TMhMiniHtml2& renderer() const { return *renderer_; }
  // The whole laid-out document on the box's colour (for screenshots).
  QImage documentImage() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Render();
  void UpdateScrollRange();
  QColor HostColour() const;
  LayoutServices Services();

  QByteArray html_;
  Text source_;
  std::unique_ptr<TMhMiniHtml2> renderer_;
  QtFonts fonts_;
  std::unique_ptr<PictureLoader> pictures_;
  PaintContext paint_context_;
  DesktopLinkOpener desktop_opener_;
  MouseHost mouse_host_;
  std::unique_ptr<NoticeMouse> mouse_;
  std::function<void(const QString&, bool&)> link_clicked_;
};

}  // namespace notice
