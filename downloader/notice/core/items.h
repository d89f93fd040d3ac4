// The item model. Every tag and every piece of text of a notice becomes one
// item, in document order, start and end tags alike; nothing is nested. Four
// intermediate classes tell the layout how an item breaks lines:
//   aVisTag      drawn, has a box
//   aInVisTag    invisible, does not break the line
//   aInVisLNTag  invisible, a new line starts after it
//   aLNInVisTag  invisible, a new line starts before it
// Start tags that format what follows them open themselves in the
// TCurrentState when the layout reaches them (PushesState, ApplyState); end
// tags close the topmost open start of their kind (ClosedStart).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "downloader/notice/core/attribute_list.h"
#include "downloader/notice/core/current_state.h"
#include "downloader/notice/core/values.h"

namespace notice {

// One value per concrete class, for dumps and for the painter's dispatch.
enum class ItemKind : uint8_t {
  kText,
  kSpace,
  kBodyStart,
  kBodyEnd,
  kFontStart,
  kFontEnd,
  kBlockquoteStart,
  kBlockquoteEnd,
  kPStart,
  kPEnd,
  kBreak,
  kUStart,
  kUEnd,
  kBStart,
  kBEnd,
  kSStart,
  kSEnd,
  kIStart,
  kIEnd,
  kAStart,
  kAEnd,
  kULStart,
  kULEnd,
  kOLStart,
  kOLEnd,
  kLIStart,
  kLIEnd,
  kPicture,
  kHorizontalRule,
  kDynamic,
  kFormStart,
  kFormEnd,
  kFormElement,
  kUserDefined,
  kSelectionStart,
  kSelectionEnd,
  kSubStart,
  kSubEnd,
  kSupStart,
  kSupEnd,
  kTableStart,
  kTableEnd,
  kTRStart,
  kTREnd,
  kTDStart,
  kTDEnd,
  kTHStart,
  kTHEnd,
};
// The class name of a kind ("aText", "aBodySTag", ...).
const char* ItemClassName(ItemKind kind);

enum class LineBreak : uint8_t { kNone, kBefore, kAfter };

// What attribute reading needs of the renderer.
struct ParseContext {
  int32_t layout_width = 0;
};

class atag {
 public:
  virtual ~atag() = default;
  atag(const atag&) = delete;
  atag& operator=(const atag&) = delete;

  ItemKind kind() const { return kind_; }
  virtual bool IsVisTag() const { return false; }
  virtual LineBreak Breaks() const { return LineBreak::kNone; }
  // Reads the item's own fields from `attributes` (a copy of which it keeps).
  virtual void ParseAttributes(const ParseContext&) {}
  // True for start tags that open themselves in the state when laid out.
  virtual bool PushesState() const { return false; }
  // What this tag changes in the state while it is open.
  virtual void ApplyState(TCurrentState&) const {}
  // For end tags: the kind of start tag they close.
  virtual std::optional<ItemKind> ClosedStart() const { return std::nullopt; }

  Text tag_text;  // "<name>" for a tag, the word for text, " " for a space
  int32_t width = 0;
  int32_t height = 0;
  int32_t x = 0;  // top-left of the item's box in document coordinates
  int32_t y = 0;
  int32_t line = 0;
  int32_t line_height = 0;  // of the item's line when it was placed
  AttributeList attributes;
  bool selected = false;
  bool visible = true;

 protected:
  explicit atag(ItemKind kind) : kind_(kind) {}

 private:
  ItemKind kind_;
};

class aVisTag : public atag {
 public:
  bool IsVisTag() const override { return true; }
  // The point lies in the item's box, which runs from y + height - line
  // height to y + height; an item without area is never hit.
  bool PtInItem(int32_t px, int32_t py) const;

  Colour text_colour = kBlack;
  Colour link_colour = kBlue;
  Colour hover_colour = kRed;
  Colour background = kTransparent;
  Text href;
  bool hovered = false;
  NoticeFont font;
  Text align;

 protected:
  using atag::atag;
};

class aInVisTag : public atag {
 protected:
  using atag::atag;
};

class aInVisLNTag : public aInVisTag {
 public:
  LineBreak Breaks() const override { return LineBreak::kAfter; }

 protected:
  using aInVisTag::aInVisTag;
};

class aLNInVisTag : public aInVisTag {
 public:
  LineBreak Breaks() const override { return LineBreak::kBefore; }

 protected:
  using aInVisTag::aInVisTag;
};

// A class with no fields of its own.
template <class Base, ItemKind Kind>
class PlainItem : public Base {
 public:
  PlainItem() : Base(Kind) {}
};

// An end tag that closes the topmost open start of `Start`.
template <class Base, ItemKind Kind, ItemKind Start>
class EndTag : public Base {
 public:
  EndTag() : Base(Kind) {}
  std::optional<ItemKind> ClosedStart() const override { return Start; }
};

// A start tag without fields whose only effect is `Apply` while it is open.
template <class Base, ItemKind Kind, void (*Apply)(TCurrentState&)>
class StateTag : public Base {
 public:
  StateTag() : Base(Kind) {}
  bool PushesState() const override { return true; }
  void ApplyState(TCurrentState& state) const override { Apply(state); }
};

namespace state_effects {
void Indent(TCurrentState& state);
void Underline(TCurrentState& state);
void Bold(TCurrentState& state);
void StrikeOut(TCurrentState& state);
void Italic(TCurrentState& state);
void Sub(TCurrentState& state);
void Sup(TCurrentState& state);
void NumberList(TCurrentState& state);
void Select(TCurrentState& state);
}  // namespace state_effects

class aText : public aVisTag {
 public:
  explicit aText(TextView word_text) : aVisTag(ItemKind::kText) { tag_text = word_text; }
  const Text& word() const { return tag_text; }
  int32_t first_selected = -1;
  int32_t last_selected = -1;
  int32_t selected_left = 0;
  int32_t selected_right = 0;
  uint8_t script_position = kScriptNormal;
};

class aSpace : public aVisTag {
 public:
  aSpace() : aVisTag(ItemKind::kSpace) { tag_text = u" "; }
};

class aBodySTag : public aInVisTag {
 public:
  aBodySTag() : aInVisTag(ItemKind::kBodyStart) {}
  void ParseAttributes(const ParseContext&) override;
  bool PushesState() const override { return true; }
  void ApplyState(TCurrentState& state) const override;
  Colour background = kNoColour;
  Colour text = kBlack;
  Colour link = kBlue;
  Colour vlink = kRed;
  Colour alink = kPurple;
};
using aBodyETag = EndTag<aInVisTag, ItemKind::kBodyEnd, ItemKind::kBodyStart>;

class aFontSTag : public aInVisTag {
 public:
  aFontSTag() : aInVisTag(ItemKind::kFontStart) {}
  void ParseAttributes(const ParseContext&) override;
  bool PushesState() const override { return true; }
  void ApplyState(TCurrentState& state) const override;
  Text face = kDefaultFace;
  int32_t size = 9;
  Colour colour = kBlack;
};
using aFontETag = EndTag<aInVisTag, ItemKind::kFontEnd, ItemKind::kFontStart>;

using aBlockquoteSTag = StateTag<aLNInVisTag, ItemKind::kBlockquoteStart, state_effects::Indent>;
using aBlockquoteETag = EndTag<aInVisLNTag, ItemKind::kBlockquoteEnd, ItemKind::kBlockquoteStart>;

class aPSTag : public aLNInVisTag {
 public:
  aPSTag() : aLNInVisTag(ItemKind::kPStart) {}
  void ParseAttributes(const ParseContext&) override;
  bool PushesState() const override { return true; }
  void ApplyState(TCurrentState& state) const override;
  Text align;
  Colour background = kNoColour;
  int32_t band_top = 0;  // the painted band, when it has a bgcolor
  int32_t band_bottom = 0;
};
using aPETag = EndTag<aInVisLNTag, ItemKind::kPEnd, ItemKind::kPStart>;
using aBRTag = PlainItem<aInVisLNTag, ItemKind::kBreak>;

using aUSTag = StateTag<aInVisTag, ItemKind::kUStart, state_effects::Underline>;
using aUETag = EndTag<aInVisTag, ItemKind::kUEnd, ItemKind::kUStart>;
using aBSTag = StateTag<aInVisTag, ItemKind::kBStart, state_effects::Bold>;
using aBETag = EndTag<aInVisTag, ItemKind::kBEnd, ItemKind::kBStart>;
using aSSTag = StateTag<aInVisTag, ItemKind::kSStart, state_effects::StrikeOut>;
using aSETag = EndTag<aInVisTag, ItemKind::kSEnd, ItemKind::kSStart>;
using aISTag = StateTag<aInVisTag, ItemKind::kIStart, state_effects::Italic>;
using aIETag = EndTag<aInVisTag, ItemKind::kIEnd, ItemKind::kIStart>;

class aASTag : public aInVisTag {
 public:
  aASTag() : aInVisTag(ItemKind::kAStart) {}
  void ParseAttributes(const ParseContext&) override;
  bool PushesState() const override { return true; }
  void ApplyState(TCurrentState& state) const override;
  Text href;
};
using aAETag = EndTag<aInVisTag, ItemKind::kAEnd, ItemKind::kAStart>;

class aULSTag : public aInVisLNTag {
 public:
  aULSTag() : aInVisLNTag(ItemKind::kULStart) {}
  void ParseAttributes(const ParseContext&) override;
  bool PushesState() const override { return true; }
  void ApplyState(TCurrentState& state) const override;
  Text list_type;
};
using aULETag = EndTag<aInVisTag, ItemKind::kULEnd, ItemKind::kULStart>;
using aOLSTag = StateTag<aInVisLNTag, ItemKind::kOLStart, state_effects::NumberList>;
using aOLETag = EndTag<aInVisTag, ItemKind::kOLEnd, ItemKind::kOLStart>;

class aLISTag : public aVisTag {
 public:
  aLISTag() : aVisTag(ItemKind::kLIStart) {}
  bool PushesState() const override { return true; }
  void ApplyState(TCurrentState& state) const override { state_effects::Indent(state); }
  int32_t number = 0;  // set by the enclosing ordered list
  Text list_type;      // of the list it stood in when laid out; chooses the bullet
};
using aLIETag = EndTag<aInVisLNTag, ItemKind::kLIEnd, ItemKind::kLIStart>;

class aPicture : public aVisTag {
 public:
  aPicture() : aVisTag(ItemKind::kPicture) {}
  Text src;
  Text path;  // resolved file path or resource name
  Text scheme;
  bool found = false;  // a picture was read; otherwise the box stays empty
};

class aHorizontalRule : public aVisTag {
 public:
  aHorizontalRule() : aVisTag(ItemKind::kHorizontalRule) {}
  void ParseAttributes(const ParseContext& context) override;
  int32_t rule_width = 0;
  int32_t thickness = 4;
  bool noshade = false;
};

class aDynamicTag : public aInVisTag {
 public:
  aDynamicTag() : aInVisTag(ItemKind::kDynamic) {}
  void ParseAttributes(const ParseContext&) override;
  Text id;
};

class aFormSTag : public aLNInVisTag {
 public:
  aFormSTag() : aLNInVisTag(ItemKind::kFormStart) {}
  void ParseAttributes(const ParseContext&) override;
  bool PushesState() const override { return true; }
  void ApplyState(TCurrentState& state) const override;
  Text name;
  Text method;
  Text action;
};
using aFormETag = EndTag<aInVisLNTag, ItemKind::kFormEnd, ItemKind::kFormStart>;

class aFormElement : public aVisTag {
 public:
  aFormElement() : aVisTag(ItemKind::kFormElement) {}
  void ParseAttributes(const ParseContext&) override;
  Text form_name;
  Text form_method;
  Text form_action;
  Text name;
  Text type;
  Text value;
  bool checked = false;
};

class aUserDefined : public aVisTag {
 public:
  aUserDefined() : aVisTag(ItemKind::kUserDefined) {}
  void ParseAttributes(const ParseContext&) override;
  Text variable1;
  Text variable2;
  Text variable3;
  Text id;
  Text type;
};

using aSelectionSTag = StateTag<aInVisTag, ItemKind::kSelectionStart, state_effects::Select>;
using aSelectionETag = EndTag<aInVisTag, ItemKind::kSelectionEnd, ItemKind::kSelectionStart>;
using aSubSTag = StateTag<aInVisTag, ItemKind::kSubStart, state_effects::Sub>;
using aSubETag = EndTag<aInVisTag, ItemKind::kSubEnd, ItemKind::kSubStart>;
using aSupSTag = StateTag<aInVisTag, ItemKind::kSupStart, state_effects::Sup>;
using aSupETag = EndTag<aInVisTag, ItemKind::kSupEnd, ItemKind::kSupStart>;

class aTableSTag : public aLNInVisTag {
 public:
  aTableSTag() : aLNInVisTag(ItemKind::kTableStart) {}
  void ParseAttributes(const ParseContext& context) override;
  int32_t table_width = 0;
};
using aTableETag = PlainItem<aInVisLNTag, ItemKind::kTableEnd>;

class aTRSTag : public aInVisTag {
 public:
  aTRSTag() : aInVisTag(ItemKind::kTRStart) {}
  int32_t cell_count = 0;
  int32_t row_index = -1;
};
using aTRETag = PlainItem<aLNInVisTag, ItemKind::kTREnd>;

class aTDSTag : public aVisTag {
 public:
  aTDSTag() : aTDSTag(ItemKind::kTDStart) {}
  void ParseAttributes(const ParseContext&) override;
  int32_t child_index = -1;
  int32_t column_index = -1;
  int32_t row_index = -1;
  Text cell_html;  // the cell's content, laid out by a renderer of its own

 protected:
  explicit aTDSTag(ItemKind kind) : aVisTag(kind) {}
};

class aTHSTag : public aTDSTag {
 public:
  aTHSTag() : aTDSTag(ItemKind::kTHStart) {}
};

class aTDETag : public aInVisTag {
 public:
  aTDETag() : aTDETag(ItemKind::kTDEnd) {}

 protected:
  explicit aTDETag(ItemKind kind) : aInVisTag(kind) {}
};

class aTHETag : public aTDETag {
 public:
  aTHETag() : aTDETag(ItemKind::kTHEnd) {}
};

}  // namespace notice
