// The banner's picture view: loads a picture from an http(s) URL without
// blocking the GUI thread (the transfer runs asynchronously, on connections
// of its own, the decoding on a thread of the view's own), draws it unscaled
// at the top left and animates animated pictures. Pictures come from the
// network, so they are held to the notice's limits: at most its file size,
// at most its pixel count (per frame and over all frames), and only the
// formats it reads; the transfer to a deadline.
// TLS errors are never ignored; SetCaCertificates adds authorities to the
// system's.
// Failures (an address that is not http(s), a network error, a status other
// than 200, bytes that are no picture, an empty picture) arrive as
// DownLoadError on the GUI thread; a load that a newer SetUrl replaced
// reports nothing.
#pragma once

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QSslCertificate>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include "downloader/net/transport/curl_session.h"
#include "downloader/net/transport/exchange.h"
#include "downloader/notice/picture_loader.h"

namespace pelmora {

// The frames of a picture and how long each shows (ms); no frames when the
// bytes are no picture we read or break the limits.
struct DecodedPicture {
  QList<QImage> frames;
  QList<int> delaysMs;
};
DecodedPicture DecodePicture(const QByteArray& bytes, const notice::PictureSettings& limits);

class PictureDecoder;

class WebImage : public QLabel {
  Q_OBJECT
 public:
  explicit WebImage(QWidget* parent = nullptr);
  ~WebImage() override;

  void SetCaCertificates(const QList<QSslCertificate>& authorities);
  // Starts loading `url`, ending a load that still runs.
  void SetUrl(const QUrl& url);
  QUrl Url() const { return url_; }
  // The picture loaded last (its first frame shows first).
  const DecodedPicture& Picture() const { return picture_; }
  int CurrentFrame() const { return frame_; }

 signals:
  void Clicked();
  void DownLoadError(const QString& text);
  // The picture of the current URL is shown.
  void Loaded();
  // For the decoder thread.
  void DecodeRequested(int ticket, const QByteArray& bytes);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void OnFetched();
  void OnDecoded(int ticket, const pelmora::DecodedPicture& picture);
  void Fail(const QString& text);
  void ShowFrame(int frame);

  notice::PictureSettings limits_;
  http::CurlSession session_;
  http::Exchange exchange_{session_};  // after the session: it goes first
  QByteArray bytes_;
  QBuffer sink_{&bytes_};
  QUrl url_;
  int ticket_ = 0;
  DecodedPicture picture_;
  int frame_ = 0;
  QTimer frameTimer_;
  QThread thread_;
  PictureDecoder* decoder_;
};

}  // namespace pelmora

Q_DECLARE_METATYPE(pelmora::DecodedPicture)
