// Handlers of the download run: ticking rows, checking all and none, and the
// run itself. Not connected to any work yet; the buttons stay disabled until
// a listing enables them.
#include "downloader/download_frame.h"

namespace pelmora {

void TfraDownload::btnDownloadClick() {}
void TfraDownload::btnCheckAllClick() {}
void TfraDownload::btnUnCheckAllClick() {}
void TfraDownload::grid1CheckBoxClick(int /*row*/, bool /*ticked*/) {}

}  // namespace pelmora
