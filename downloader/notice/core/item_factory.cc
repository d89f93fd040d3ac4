// The class of every tag code, as one table.
#include "downloader/notice/core/item_factory.h"

#include <array>

#include "downloader/notice/core/tag_table.h"

namespace notice {
namespace {

using Factory = std::unique_ptr<atag> (*)();

// One instantiation per class gives the table plain function pointers, so any class is made
// without a switch.
template <class T>
std::unique_ptr<atag> Make() {
  return std::make_unique<T>();
}

// The classes made for a tag code's start and end forms; null where that form makes no item.
struct TagClasses {
  Factory start;
  Factory end;
};

// Indexed by tag code. Group 7 (rows 1 to 3 and 19) is never enabled, so it
// has no classes; "img", "hr", "input" and "user" have no end class.
const std::array<TagClasses, kHtmlTagTable.size() + 1> kClassesByCode{{
    {nullptr, nullptr},
    {nullptr, nullptr},  // html
    {nullptr, nullptr},  // head
    {nullptr, nullptr},  // script
    {Make<aBodySTag>, Make<aBodyETag>},
    {Make<aFontSTag>, Make<aFontETag>},
    {Make<aBlockquoteSTag>, Make<aBlockquoteETag>},  // blockquote
    {Make<aBlockquoteSTag>, Make<aBlockquoteETag>},  // indent
    {Make<aPSTag>, Make<aPETag>},                    // p
    {Make<aPSTag>, Make<aPETag>},                    // div
    {Make<aBRTag>, Make<aBRTag>},
    {Make<aUSTag>, Make<aUETag>},
    {Make<aBSTag>, Make<aBETag>},
    {Make<aSSTag>, Make<aSETag>},
    {Make<aISTag>, Make<aIETag>},
    {Make<aASTag>, Make<aAETag>},
    {Make<aULSTag>, Make<aULETag>},
    {Make<aOLSTag>, Make<aOLETag>},
    {Make<aLISTag>, Make<aLIETag>},
    {nullptr, nullptr},  // title
    {Make<aPicture>, nullptr},
    {Make<aHorizontalRule>, nullptr},
    {Make<aDynamicTag>, Make<aDynamicTag>},
    {Make<aFormSTag>, Make<aFormETag>},
    {Make<aFormElement>, nullptr},
    {Make<aUserDefined>, nullptr},
    {Make<aSelectionSTag>, Make<aSelectionETag>},  // selection
    {Make<aSelectionSTag>, Make<aSelectionETag>},  // hi
    {Make<aSubSTag>, Make<aSubETag>},
    {Make<aSupSTag>, Make<aSupETag>},
    {Make<aTableSTag>, Make<aTableETag>},
    {Make<aTRSTag>, Make<aTRETag>},
    {Make<aTDSTag>, Make<aTDETag>},
    {Make<aTHSTag>, Make<aTHETag>},
}};

}  // namespace

std::unique_ptr<atag> MakeItem(const AttributeList& attributes, TextView tag_name,
                               const ParseContext& context, Colour state_background) {
  // Code 0 below stands for a name the tag table does not know.
  if (tag_name.empty()) return nullptr;
  const Text name = LowerAscii(tag_name);
  const int code = FindTagCode(name);
  if (code == 0) return nullptr;
  // A start tag has a positive code and its end tag the negative of it; both pick the same row, so
  // -5 takes row 5 and makes an aFontETag.
  const TagClasses& classes = kClassesByCode[size_t(code > 0 ? code : -code)];
  const Factory factory = code > 0 ? classes.start : classes.end;
  if (!factory) return nullptr;
  std::unique_ptr<atag> item = factory();
  // The tag text is rebuilt from the lower-cased name alone: `<FONT size=3>` keeps only `<font>`,
  // and an end tag keeps its slash, as in `</font>`.
  item->tag_text = u"<" + name + u">";
  // The background is set and the attributes copied before ParseAttributes runs, since it reads
  // the copied `attributes` and may overwrite fields set earlier.
  if (item->IsVisTag()) static_cast<aVisTag&>(*item).background = state_background;
  item->attributes = attributes;
  item->ParseAttributes(context);
  return item;
}

}  // namespace notice
