// The formatting in force at a point of the layout. The renderer keeps no
// tree: start tags are pushed on a stack when the layout reaches them and end
// tags pop the topmost open start of their kind; the state is always the
// defaults with every open tag applied, bottom first.
#pragma once

#include <cstdint>
#include <vector>

#include "downloader/notice/core/text.h"
#include "downloader/notice/core/values.h"

namespace notice {

class atag;
enum class ItemKind : uint8_t;

enum FontStyle : uint8_t { kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8 };

inline constexpr char16_t kDefaultFace[] = u"ＭＳ Ｐゴシック";

struct NoticeFont {
  Text face = kDefaultFace;
  int32_t size = 9;   // points
  uint8_t style = 0;  // FontStyle bits
  bool operator==(const NoticeFont&) const = default;
};

enum ScriptPosition : uint8_t { kScriptNormal = 0, kScriptSub = 1, kScriptSup = 2 };

class TCurrentState {
 public:
  // `renderer_background`, when given, is where an open body's bgcolor goes
  // too; it must outlive the state.
  explicit TCurrentState(Colour* renderer_background = nullptr)
      : renderer_background(renderer_background) {}

  NoticeFont font;
  bool visible = true;
  Colour background = kTransparent;
  int32_t indent = 0;
  Text href;
  Text align;
  Colour text_colour = kBlack;
  Colour hover_colour = kRed;
  Colour link_colour = kBlue;
  // Not touched by Reset: each keeps what the last tag that set it gave it.
  Text list_type;
  Text form_name;
  Text form_method;
  Text form_action;
  bool selected = false;
  uint8_t script_position = kScriptNormal;
  Colour* renderer_background;

  // Defaults, then every open tag applied bottom first.
  void Reset();
  // Opens `item` (it must outlive its place on the stack). Returns false and
  // changes nothing once kMaxOpenTags tags are open, which bounds the work of
  // hostile nesting.
  bool Push(const atag* item);
  // Closes the topmost open tag of `start_kind`; nothing when none is open.
  void Pop(ItemKind start_kind);
  // Forgets every open tag (a new parse).
  void Clear() { stack_.clear(); }
  const std::vector<const atag*>& stack() const { return stack_; }

  static constexpr size_t kMaxOpenTags = 256;

 private:
  std::vector<const atag*> stack_;
};

}  // namespace notice
