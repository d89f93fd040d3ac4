// The notice box: rendering on setHtml, painting the visible part, scrolling
// and mouse handling.
#include "downloader/notice/html_scroll_box.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "common/cp932.h"

namespace notice {
namespace {

// The number of pixels in one single scroll step.
constexpr int kScrollLine = 8;

// Any button that is not right or middle counts as left, including extra buttons.
MouseButton ButtonOf(Qt::MouseButton button) {
  if (button == Qt::RightButton) return MouseButton::kRight;
  if (button == Qt::MiddleButton) return MouseButton::kMiddle;
  return MouseButton::kLeft;
}

}  // namespace

// Wires the mouse handler to the widget through mouse_host_. Its callbacks repaint a document
// rectangle shifted by the scroll offset into viewport coordinates, switch the hand cursor, and
// pass link clicks on to the handler from setLinkClickedHandler. The clock counts milliseconds
// since construction, and the shared pointer keeps it alive inside the copied lambda.
// paint_context_ and mouse_ point at other members, so they are set only after those members
// exist.
TMhHtmlScrollBox2::TMhHtmlScrollBox2(QWidget* parent)
    : QAbstractScrollArea(parent),
      renderer_(std::make_unique<TMhMiniHtml2>()),
      pictures_(std::make_unique<PictureLoader>(PictureSettings::ForApplication())) {
  // The layout fits the view's width, so only vertical scrolling is offered.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tracking delivers moves with no button pressed, which the mouse handler needs for hover and
  // the hand cursor.
  viewport()->setMouseTracking(true);
  viewport()->setAutoFillBackground(false);
  verticalScrollBar()->setSingleStep(kScrollLine);
  paint_context_.fonts = &fonts_;
  paint_context_.pictures = pictures_.get();
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  mouse_host_.clock = [clock] { return static_cast<uint32_t>(clock->elapsed()); };
  mouse_host_.opener = &desktop_opener_;
  mouse_host_.repaint = [this](const DocumentRect& r) {
    viewport()->update(QRect(r.x, r.y - renderer_->scroll_offset, r.width, r.height));
  };
  mouse_host_.set_cursor = [this](bool hand) {
    if (hand) {
      viewport()->setCursor(Qt::PointingHandCursor);
    } else {
      viewport()->unsetCursor();
    }
  };
  mouse_host_.on_link_clicked = [this](TextView href, bool& handled) {
    if (link_clicked_) link_clicked_(QString::fromStdU16String(Text(href)), handled);
  };
  mouse_ = std::make_unique<NoticeMouse>(*renderer_, mouse_host_);
}

TMhHtmlScrollBox2::~TMhHtmlScrollBox2() = default;

// The raw bytes are kept for html(). The decoded text is what every later relayout parses again.
void TMhHtmlScrollBox2::setHtml(const QByteArray& cp932) {
  html_ = cp932;
  source_ = cp932::ToUtf16(std::string_view(cp932.constData(), size_t(cp932.size())));
  Render();
}

void TMhHtmlScrollBox2::relayout() { Render(); }

void TMhHtmlScrollBox2::setLinkClickedHandler(
    std::function<void(const QString& href, bool& handled)> handler) {
  link_clicked_ = std::move(handler);
}

// A null opener restores the desktop opener.
void TMhHtmlScrollBox2::setLinkOpener(LinkOpener* opener) {
  mouse_host_.opener = opener ? opener : &desktop_opener_;
}

void TMhHtmlScrollBox2::setClock(std::function<uint32_t()> clock) {
  mouse_host_.clock = std::move(clock);
}

// The loader is replaced, so paint_context_ must be pointed at the new one. Services() reads it at
// the next Render.
void TMhHtmlScrollBox2::setPictureSettings(const PictureSettings& settings) {
  pictures_ = std::make_unique<PictureLoader>(settings);
  paint_context_.pictures = pictures_.get();
}

QColor TMhHtmlScrollBox2::HostColour() const { return palette().color(QPalette::Window); }

// Services are built fresh for each layout. The environment lookup asks qEnvironmentVariableIsSet
// first, so an unset variable differs from an empty one.
LayoutServices TMhHtmlScrollBox2::Services() {
  LayoutServices services;
  services.measurer = &fonts_;
  services.pictures = pictures_.get();
  services.program_folder = pictures_->settings().program_folder.toStdU16String();
  services.environment = [](TextView name) -> std::optional<Text> {
    const QString key = QString::fromStdU16String(Text(name));
    if (!qEnvironmentVariableIsSet(key.toLocal8Bit().constData())) return std::nullopt;
    return qEnvironmentVariable(key.toLocal8Bit().constData()).toStdU16String();
  };
  return services;
}

// The renderer receives the view's size, the present scroll offset and the host colour before it
// parses. Afterwards the mouse state and the hand cursor are reset, because the items they tracked
// have been laid out again. Finally the scroll range is fitted to the new height.
void TMhHtmlScrollBox2::Render() {
  renderer_->layout_width = viewport()->width();
  renderer_->view_height = viewport()->height();
  renderer_->scroll_offset = verticalScrollBar()->value();
  renderer_->background = ToColour(HostColour());
  pictures_->Clear();
  renderer_->Render(source_, Services());
  mouse_->Reset();
  // The assignment yields false, so the cursor is unset only when a hand was showing.
  if (mouse_host_.hand_cursor) mouse_host_.set_cursor(mouse_host_.hand_cursor = false);
  UpdateScrollRange();
  viewport()->update();
}

// Keeps the offset across a range change, because setValue clamps it into the new range. For
// example, an offset of 500 with a document 800 high in a 400-high view becomes 400. The clamped
// value is then written back to the renderer.
void TMhHtmlScrollBox2::UpdateScrollRange() {
  const int offset = renderer_->scroll_offset;
  QScrollBar* bar = verticalScrollBar();
  bar->setPageStep(std::max(1, viewport()->height()));
  bar->setRange(0, std::max(0, renderer_->buffer_height - viewport()->height()));
  bar->setValue(offset);
  renderer_->scroll_offset = bar->value();
}

QImage TMhHtmlScrollBox2::documentImage() const {
  return RenderNoticeImage(*renderer_, HostColour(), paint_context_);
}

// A box never laid out at a positive width is laid out on its first paint. The event rect is in
// viewport coordinates; shifted by the offset, it becomes the document clip. The painter's
// translation maps document coordinates back to the viewport.
void TMhHtmlScrollBox2::paintEvent(QPaintEvent* event) {
  if (renderer_->buffer_width == 0 && viewport()->width() > 0) Render();
  QPainter painter(viewport());
  painter.fillRect(event->rect(), HostColour());
  const int offset = renderer_->scroll_offset;
  painter.translate(0, -offset);
  PaintNotice(painter, *renderer_, event->rect().translated(0, offset), HostColour(),
              paint_context_);
}

// The scroll bar has moved. The whole view is repainted from the new offset instead of being
// scrolled.
void TMhHtmlScrollBox2::scrollContentsBy(int, int) {
  renderer_->scroll_offset = verticalScrollBar()->value();
  viewport()->update();
}

// A resize changes only the scroll range, never the layout width.
void TMhHtmlScrollBox2::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollRange();
}

void TMhHtmlScrollBox2::mouseMoveEvent(QMouseEvent* event) {
  mouse_->MouseMove(event->position().toPoint().x(), event->position().toPoint().y());
}

void TMhHtmlScrollBox2::mousePressEvent(QMouseEvent* event) {
  mouse_->MouseDown(ButtonOf(event->button()), event->position().toPoint().x(),
                    event->position().toPoint().y());
}

void TMhHtmlScrollBox2::mouseReleaseEvent(QMouseEvent* event) {
  mouse_->MouseUp(ButtonOf(event->button()), event->position().toPoint().x(),
                  event->position().toPoint().y());
}

}  // namespace notice
