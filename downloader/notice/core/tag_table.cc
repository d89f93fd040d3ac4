// Tag-name lookup in the tag table.
#include "downloader/notice/core/tag_table.h"

namespace notice {

int FindTagCode(TextView name, uint8_t groups) {
  Text key;
  // The bracketed form drops its first and last characters and keeps its case, so "<BR>" finds
  // nothing; "/P" is lowered to "/p" and gives -8.
  if (!name.empty() && name.front() == u'<') {
    key = name.size() >= 2 ? Text(name.substr(1, name.size() - 2)) : Text();
  } else {
    key = LowerAscii(name);
  }
  const bool end_tag = !key.empty() && key.front() == u'/';
  const TextView bare = end_tag ? TextView(key).substr(1) : TextView(key);
  for (size_t row = 0; row < kHtmlTagTable.size(); ++row) {
    if (kHtmlTagTable[row].name != bare) continue;
    const uint8_t group = kHtmlTagTable[row].group;
    // A known name in a disabled group gives 0 at once, like an unknown one.
    if (group > 7 || !(groups >> group & 1)) return 0;
    const int code = static_cast<int>(row) + 1;
    return end_tag ? -code : code;
  }
  return 0;
}

}  // namespace notice
