// Attribute reading and state effects of the item classes.
#include "downloader/notice/core/items.h"

#include <array>

namespace notice {
namespace {

// Sets `field` from the attribute `name` when the tag carries it.
template <class Convert>
void ReadIf(const AttributeList& attributes, TextView name, auto& field, Convert convert) {
  // Set never keeps an empty value, so a found attribute always has text to convert; an absent one
  // leaves the field's default.
  if (const Text* value = attributes.Find(name)) field = convert(*value);
}
Text Same(const Text& value) { return value; }

// Indexed by ItemKind's value; the static_assert below fails the build when a kind is added
// without a name.
constexpr std::array<const char*, 48> kClassNames{
    "aText",          "aSpace",          "aBodySTag",       "aBodyETag",       "aFontSTag",
    "aFontETag",      "aBlockquoteSTag", "aBlockquoteETag", "aPSTag",          "aPETag",
    "aBRTag",         "aUSTag",          "aUETag",          "aBSTag",          "aBETag",
    "aSSTag",         "aSETag",          "aISTag",          "aIETag",          "aASTag",
    "aAETag",         "aULSTag",         "aULETag",         "aOLSTag",         "aOLETag",
    "aLISTag",        "aLIETag",         "aPicture",        "aHorizontalRule", "aDynamicTag",
    "aFormSTag",      "aFormETag",       "aFormElement",    "aUserDefined",    "aSelectionSTag",
    "aSelectionETag", "aSubSTag",        "aSubETag",        "aSupSTag",        "aSupETag",
    "aTableSTag",     "aTableETag",      "aTRSTag",         "aTRETag",         "aTDSTag",
    "aTDETag",        "aTHSTag",         "aTHETag"};
static_assert(kClassNames.size() == size_t(ItemKind::kTHEnd) + 1);

}  // namespace

const char* ItemClassName(ItemKind kind) { return kClassNames[size_t(kind)]; }

// Only the item's last line is hit: from y + height - line_height to y + height, both edges
// included; with y 10, height 30 and line_height 12 that is py 28 to 40. Items with no width or
// height are never hit.
bool aVisTag::PtInItem(int32_t px, int32_t py) const {
  if (width <= 0 || height <= 0) return false;
  return x <= px && px <= x + width && y + height - line_height <= py && py <= y + height;
}

namespace state_effects {
// Reset reapplies every open tag, so nesting adds up: two open blockquotes give an indent of 100.
void Indent(TCurrentState& state) { state.indent += 50; }
// Style bits are OR-ed, so with two b tags open, closing one keeps bold while the other stays
// open.
void Underline(TCurrentState& state) { state.font.style |= kUnderline; }
void Bold(TCurrentState& state) { state.font.style |= kBold; }
void StrikeOut(TCurrentState& state) { state.font.style |= kStrikeOut; }
void Italic(TCurrentState& state) { state.font.style |= kItalic; }
// The last open sub or sup wins, since tags apply bottom first.
void Sub(TCurrentState& state) { state.script_position = kScriptSub; }
void Sup(TCurrentState& state) { state.script_position = kScriptSup; }
// list_type is left alone by Reset, so this value stays after the tag closes until another tag
// sets it.
void NumberList(TCurrentState& state) { state.list_type = u"number"; }
void Select(TCurrentState& state) { state.selected = true; }
}  // namespace state_effects

// Only the fields are read here; ApplyState checks Has again, so a missing attribute leaves the
// state's value unchanged.
void aBodySTag::ParseAttributes(const ParseContext&) {
  ReadIf(attributes, u"bgcolor", background, ColorValue);
  ReadIf(attributes, u"text", text, ColorValue);
  ReadIf(attributes, u"link", link, ColorValue);
  ReadIf(attributes, u"vlink", vlink, ColorValue);
  ReadIf(attributes, u"alink", alink, ColorValue);
}

void aBodySTag::ApplyState(TCurrentState& state) const {
  if (attributes.Has(u"text")) state.text_colour = text;
  if (attributes.Has(u"link")) state.link_colour = link;
  // vlink is what sets the hover colour.
  if (attributes.Has(u"vlink")) state.hover_colour = vlink;
  if (attributes.Has(u"bgcolor")) {
    state.background = background;
    // Reset does not write the renderer's background, so the body's colour stays there even after
    // the body closes.
    if (state.renderer_background) *state.renderer_background = background;
  }
}

void aFontSTag::ParseAttributes(const ParseContext&) {
  ReadIf(attributes, u"face", face, Same);
  // `name` is read after `face`, so with both present the value of `name` wins.
  ReadIf(attributes, u"name", face, Same);
  ReadIf(attributes, u"color", colour, ColorValue);
  ReadIf(attributes, u"size", size, FontSizeValue);
}

void aFontSTag::ApplyState(TCurrentState& state) const {
  if (attributes.Has(u"color")) state.text_colour = colour;
  if (attributes.Has(u"name") || attributes.Has(u"face")) state.font.face = face;
  if (attributes.Has(u"size")) state.font.size = size;
}

void aPSTag::ParseAttributes(const ParseContext&) {
  ReadIf(attributes, u"align", align, Same);
  ReadIf(attributes, u"bgcolor", background, ColorValue);
}

void aPSTag::ApplyState(TCurrentState& state) const {
  if (attributes.Has(u"bgcolor")) state.background = background;
  if (attributes.Has(u"align")) state.align = align;
}

void aASTag::ParseAttributes(const ParseContext&) { ReadIf(attributes, u"href", href, Same); }
// Applied with no Has check, so an inner a always replaces the href of an outer one.
void aASTag::ApplyState(TCurrentState& state) const { state.href = href; }

void aULSTag::ParseAttributes(const ParseContext&) { ReadIf(attributes, u"type", list_type, Same); }
// Likewise with no check, so a ul without a type still replaces list_type.
void aULSTag::ApplyState(TCurrentState& state) const { state.list_type = list_type; }

void aHorizontalRule::ParseAttributes(const ParseContext& context) {
  ReadIf(attributes, u"size", thickness, [](const Text& v) { return ReadIntegerOr(v, 4); });
  // Computed even when the attribute is absent, with empty text, and the layout width as both base
  // and fallback.
  rule_width = SizeValue(context.layout_width, attributes.Value(u"width"), context.layout_width);
  // Only its presence counts; a bare `noshade` reaches here with the value "true" from
  // ParseAttributeList.
  noshade = attributes.Has(u"noshade");
}

void aDynamicTag::ParseAttributes(const ParseContext&) { ReadIf(attributes, u"id", id, Same); }

void aFormSTag::ParseAttributes(const ParseContext&) {
  ReadIf(attributes, u"name", name, Same);
  ReadIf(attributes, u"method", method, Same);
  ReadIf(attributes, u"action", action, Same);
}

void aFormSTag::ApplyState(TCurrentState& state) const {
  // All three are copied whether or not the tag carried them, and Reset leaves these fields alone,
  // so they remain after the form closes.
  state.form_name = name;
  state.form_method = method;
  state.form_action = action;
}

void aFormElement::ParseAttributes(const ParseContext&) {
  ReadIf(attributes, u"name", name, Same);
  ReadIf(attributes, u"type", type, Same);
  ReadIf(attributes, u"value", value, Same);
  // Presence alone decides, whatever value `checked` carries.
  checked = attributes.Has(u"checked");
}

void aUserDefined::ParseAttributes(const ParseContext&) {
  ReadIf(attributes, u"id", id, Same);
  ReadIf(attributes, u"type", type, Same);
  ReadIf(attributes, u"var1", variable1, Same);
  ReadIf(attributes, u"var2", variable2, Same);
  ReadIf(attributes, u"var3", variable3, Same);
}

void aTableSTag::ParseAttributes(const ParseContext& context) {
  // Set first so that a table without a width takes the whole layout width; a given width is read
  // against it.
  table_width = context.layout_width;
  ReadIf(attributes, u"width", table_width,
         [&](const Text& v) { return SizeValue(context.layout_width, v, context.layout_width); });
}

void aTDSTag::ParseAttributes(const ParseContext&) {
  ReadIf(attributes, u"bgcolor", background, ColorValue);
}

}  // namespace notice
