// The download page's placeholder.
#include "downloader/download_page.h"

#include <QVBoxLayout>

#include "downloader/picture_strip.h"

namespace pelmora {

// A column with no margins: the titled picture strip, the explanation label, then a stretch that
// holds both at the top.
UnconnectedDownloadPage::UnconnectedDownloadPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fraDownload1"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new PictureStrip(QStringLiteral("データのダウンロード"), this));
  lblSetsumei = new QLabel(this);
  lblSetsumei->setObjectName(QStringLiteral("lblSetsumei"));
  lblSetsumei->setContentsMargins(24, 12, 24, 12);
  layout->addWidget(lblSetsumei);
  layout->addStretch();
}

// The label stays empty from construction until this call sets the "searching, please wait" text.
void UnconnectedDownloadPage::ResetForListing() {
  lblSetsumei->setText(
      QStringLiteral("ダウンロード可能なファイルを検索中です。しばらくお待ちください。"));
}

}  // namespace pelmora
