/*
 * Ties libcurl's process-wide setup to a CurlLibrary's lifetime: curl_global_init when built,
 * curl_global_cleanup when destroyed.
 */
#include "downloader/net/transport/curl_library.h"

#include <curl/curl.h>

namespace http {

CurlLibrary::CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }

CurlLibrary::~CurlLibrary() { curl_global_cleanup(); }

}  // namespace http
