// The main window's three pages, by the number ShowPage takes.
#pragma once

namespace pelmora {

enum Page { kStartPage = 0, kBrowserPage = 1, kDownloadPage = 2 };

}  // namespace pelmora
