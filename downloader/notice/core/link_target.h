// Which links of a notice may be opened. The notice comes from the network,
// so a click opens only http and https addresses with a host, and mail
// addresses; anything else (file:, javascript:, program paths) is ignored.
#pragma once

#include <optional>

#include "downloader/notice/core/text.h"

namespace notice {

// The address to open for a clicked href: "mailto://x" becomes "mailto:x";
// nothing when the address may not be opened.
std::optional<Text> LinkTarget(TextView href);

// Opens an address that LinkTarget allowed (in the desktop's browser or mail
// program). Tests put a recording one in its place.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void Open(TextView target) = 0;
};

}  // namespace notice
