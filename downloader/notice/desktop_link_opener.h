// Opens allowed notice links (see core/link_target.h) with the desktop's
// browser or mail program.
#pragma once

#include "downloader/notice/core/link_target.h"

namespace notice {

class DesktopLinkOpener : public LinkOpener {
 public:
  void Open(TextView target) override;
};

}  // namespace notice
