// The banner's picture view and its decoder thread.
#include "downloader/app/web_image.h"

#include <QBuffer>
#include <QImageReader>
#include <QMouseEvent>

#include "downloader/net/transport/web_url.h"
#include "downloader/notice/jpeg_decoder.h"

namespace pelmora {
namespace {

// Caps the frames read from one animation; the frames read up to the cap are kept and the rest are
// left unread.
constexpr int kMaxFrames = 1000;
// Used for a frame whose delay the reader gives as zero or less.
constexpr int kDefaultFrameDelayMs = 100;
constexpr int kMaxRedirects = 5;
// A picture is some kilobytes; a server that sends nothing for this long, or
// has not sent the whole of one in a minute, is not going to.
constexpr int kTransferTimeoutMs = 30'000;
// Bounds the whole transfer, while kTransferTimeoutMs bounds silence between received data.
constexpr int kTransferDeadlineMs = 60'000;

// Only these formats, as detected from the content and lower-cased, are decoded; anything else
// gives an empty picture.
const QList<QByteArray> kFormats = {"bmp", "ico", "gif", "png", "jpeg"};

}  // namespace

// Any rejection returns an empty picture, which OnDecoded reports as "not a picture". JPEG goes to
// notice::DecodeJpeg; other formats are checked by header size, then by pixels summed over all
// frames. With max_pixels 1,000,000 and a 100×100 GIF, 100 frames reach exactly 1,000,000 and
// pass, but a 101st frame makes 1,010,000 and the whole picture is dropped.
DecodedPicture DecodePicture(const QByteArray& bytes, const notice::PictureSettings& limits) {
  DecodedPicture picture;
  if (bytes.isEmpty() || bytes.size() > limits.max_file_bytes) return picture;
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  const QByteArray format = reader.format().toLower();
  if (!kFormats.contains(format)) return picture;
  // A JPEG is one frame with delay 0, so ShowFrame never starts the frame timer for it.
  if (format == "jpeg") {
    const QImage image = notice::DecodeJpeg(bytes, limits.max_pixels);
    if (!image.isNull() && !image.size().isEmpty()) {
      picture.frames.append(image);
      picture.delaysMs.append(0);
    }
    return picture;
  }
  const QSize size = reader.size();
  // The header size is checked before any frame is decoded; the qint64 product keeps width times
  // height from overflowing int.
  if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > limits.max_pixels)
    return picture;
  qint64 pixels = 0;
  for (int i = 0; i < kMaxFrames; ++i) {
    QImage frame;
    if (!reader.read(&frame) || frame.isNull()) break;
    pixels += qint64(frame.width()) * frame.height();
    if (pixels > limits.max_pixels) return {};
    const int delay = reader.nextImageDelay();
    picture.frames.append(frame);
    picture.delaysMs.append(delay > 0 ? delay : kDefaultFrameDelayMs);
    // Formats without animation stop after their first frame.
    if (!reader.supportsAnimation()) break;
  }
  return picture;
}

// Lives on the view's thread; answers each request with Decoded.
class PictureDecoder : public QObject {
  Q_OBJECT
 public:
  explicit PictureDecoder(const notice::PictureSettings& limits) : limits_(limits) {}

  // Runs on the decoder thread; the ticket is echoed back so the view can drop results of an
  // address it has since replaced.
  void Decode(int ticket, const QByteArray& bytes) {
    emit Decoded(ticket, DecodePicture(bytes, limits_));
  }

 signals:
  void Decoded(int ticket, const pelmora::DecodedPicture& picture);

 private:
  const notice::PictureSettings limits_;
};

WebImage::WebImage(QWidget* parent) : QLabel(parent) {
  qRegisterMetaType<pelmora::DecodedPicture>();
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setScaledContents(false);
  setCursor(Qt::PointingHandCursor);
  frameTimer_.setSingleShot(true);
  // The timer only runs when there is more than one frame, so the modulo never divides by zero;
  // the last frame wraps to frame 0.
  connect(&frameTimer_, &QTimer::timeout, this,
          [this] { ShowFrame((frame_ + 1) % int(picture_.frames.size())); });

  decoder_ = new PictureDecoder(limits_);
  decoder_->moveToThread(&thread_);
  // Both connections cross threads, so they are queued: the decoder never
  // touches the view, and the view hears of results on its own thread.
  connect(this, &WebImage::DecodeRequested, decoder_, &PictureDecoder::Decode);
  connect(decoder_, &PictureDecoder::Decoded, this, &WebImage::OnDecoded);
  thread_.setObjectName(QStringLiteral("WebImage decoder"));
  thread_.start();
  connect(&exchange_, &http::Exchange::Finished, this, &WebImage::OnFetched);
}

WebImage::~WebImage() {
  // The thread must have stopped before the decoder it hosts is deleted.
  exchange_.Cancel();
  thread_.quit();
  thread_.wait();
  delete decoder_;
}

void WebImage::SetCaCertificates(const QList<QSslCertificate>& authorities) {
  session_.SetAuthorities(authorities);
}

void WebImage::SetUrl(const QUrl& url) {
  exchange_.Cancel();
  // Each new address bumps the ticket, so decodes and deferred failures of earlier addresses are
  // ignored.
  ++ticket_;
  url_ = url;
  sink_.close();
  bytes_.clear();
  if (!http::IsWebUrl(url)) {
    // Reported like any other failure, once control is back in the loop.
    const int ticket = ticket_;
    // Deferred so that DownLoadError reaches the caller only after SetUrl has returned.
    QTimer::singleShot(0, this, [this, ticket] {
      if (ticket == ticket_) Fail(QStringLiteral("not an http(s) address"));
    });
    return;
  }
  sink_.open(QIODevice::WriteOnly);
  http::Request request;
  request.url = url;
  request.maxRedirects = kMaxRedirects;
  request.limits = {limits_.max_file_bytes, {.deadlineMs = kTransferDeadlineMs}};
  request.inactivityMs = kTransferTimeoutMs;
  exchange_.Start(request, sink_);
}

void WebImage::OnFetched() {
  sink_.close();
  const http::HttpResponse& response = exchange_.response();
  if (!response.ok()) return Fail(response.errorText);
  if (response.status != 200) return Fail(QStringLiteral("HTTP %1").arg(response.status));
  // The bytes are moved out, leaving bytes_ empty for the next fetch, and tagged with the current
  // ticket.
  emit DecodeRequested(ticket_, std::exchange(bytes_, {}));
}

void WebImage::OnDecoded(int ticket, const DecodedPicture& picture) {
  if (ticket != ticket_) return;
  if (picture.frames.isEmpty()) return Fail(QStringLiteral("not a picture"));
  picture_ = picture;
  ShowFrame(0);
  emit Loaded();
}

void WebImage::ShowFrame(int frame) {
  frame_ = frame;
  setPixmap(QPixmap::fromImage(picture_.frames[frame]));
  frameTimer_.stop();
  // Single-shot and restarted for every frame, so each frame keeps its own delay.
  if (picture_.frames.size() > 1) frameTimer_.start(picture_.delaysMs[frame]);
}

void WebImage::Fail(const QString& text) { emit DownLoadError(text); }

void WebImage::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // A click counts only when the left button is released inside the view, so dragging off cancels
  // it.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit Clicked();
}

}  // namespace pelmora

#include "web_image.moc"
