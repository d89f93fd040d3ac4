// Which links of a notice may be opened. The notice comes from the network,
// so a click opens only http and https addresses with a host, and mail
// addresses; anything else (file:, javascript:, program paths) is ignored.
#pragma once

#include <optional>

#include "downloader/notice/core/text.h"

namespace notice {

// Whether an address may be opened as it stands: http or https with a host,
// or mailto with an address; no blanks or control characters.
bool IsOpenableAddress(TextView address);

// The address to open for a clicked href of the notice: an href that contains
// "mailto://" becomes "mailto:" and its characters from the tenth on, as the
// notice has always read them; nothing when that address is not openable.
std::optional<Text> LinkTarget(TextView href);

// Opens an address that LinkTarget allowed (in the desktop's browser or mail
// program). Tests put a recording one in its place.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void Open(TextView target) = 0;
};

}  // namespace notice
