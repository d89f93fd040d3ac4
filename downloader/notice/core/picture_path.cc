// Resolving the src of a picture.
#include "downloader/notice/core/picture_path.h"

namespace notice {
namespace {

// Only the first pair of "%" signs names a variable: with TEMP set to C:\T, "%TEMP%\a.bmp" gives
// "C:\T\a.bmp"; without a lookup or a value the name and its signs are removed.
Text ExpandEnvVar(TextView path, const EnvironmentLookup& environment) {
  const size_t first = path.find(u'%');
  const size_t second = first == TextView::npos ? first : path.find(u'%', first + 1);
  if (second == TextView::npos) return Text(path);
  const TextView name = path.substr(first + 1, second - first - 1);
  const std::optional<Text> value = environment ? environment(name) : std::nullopt;
  return ReplaceAllIgnoreAsciiCase(path, u"%" + Text(name) + u"%", value.value_or(Text()));
}

}  // namespace

PicturePath ResolvePicturePath(TextView src, TextView program_folder,
                               const EnvironmentLookup& environment) {
  PicturePath result;
  Text path(src);
  if (!src.empty()) {
    const size_t colon = src.find(u':');
    if (colon != TextView::npos && colon > 0) result.scheme = Text(src.substr(0, colon));
    size_t i = colon == TextView::npos ? 0 : colon + 1;
    while (i < src.size() && src[i] == u'/' && i + 1 < src.size()) ++i;
    const TextView rest = src.substr(std::min(i, src.size()));
    if (result.scheme == u"file") {
      path = ReplaceChar(ReplaceChar(rest, u'|', u':'), u'/', u'\\');
    } else if (result.scheme == u"res") {
      path = Text(rest);
    }
  }
  // "%app%" is replaced first, so it is never looked up as a variable.
  path = ReplaceAllIgnoreAsciiCase(path, u"%app%", program_folder);
  result.path = ExpandEnvVar(path, environment);
  return result;
}

}  // namespace notice
