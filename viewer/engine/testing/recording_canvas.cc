/*
 * Implements the recording canvas: each drawing method appends one CanvasCall to calls_ in call
 * order and fills only the fields its op uses, while Measure forwards to the fixed-width measurer,
 * so layout behaves as it does with that measurer. CallStrings and Count only read the recorded
 * list, and Clear empties it between paints.
 */
#include "viewer/engine/testing/recording_canvas.h"

#include <algorithm>

#include "common/cp932.h"

namespace ruv {
std::string CanvasCall::ToString() const {
  switch (op) {
    case Op::kFill:
      return "fill " + FormatRect(rect) + " " + FormatColour(colour);
    case Op::kLine:
      // The endpoints print in rectangle form, so a line from (8,2) to (292,2) reads
      // "(8,2)-(292,2)".
      return "line " + FormatRect({from.x, from.y, to.x, to.y}) + " " + FormatColour(colour);
    case Op::kText:
      // Drawn text is stored as CP932 and converted to UTF-8 only here; image names are printed as
      // stored.
      return "text " + FormatRect(rect) + " " + DescribePageFont(font) + " " +
             FormatColour(colour) + " \"" + cp932::ToUtf8(text) + "\"";
    case Op::kImage:
      return "image " + FormatRect(rect) + " \"" + text + "\"";
    case Op::kPushClip:
      return "clip " + FormatRect(rect);
    case Op::kPopClip:
      return "unclip";
  }
  // Reached only for a value outside the enum.
  return "?";
}

PageSize RecordingCanvas::Measure(PageFontHandle font, std::string_view text) const {
  return measurer_.Measure(font, text);
}

void RecordingCanvas::FillRect(const PageRect& rect, ColourRef colour) {
  calls_.push_back({.op = CanvasCall::Op::kFill, .rect = rect, .colour = colour});
}

void RecordingCanvas::DrawLine(PagePoint from, PagePoint to, ColourRef colour) {
  calls_.push_back({.op = CanvasCall::Op::kLine, .from = from, .to = to, .colour = colour});
}

void RecordingCanvas::DrawText(const PageRect& box, PageFontHandle font, ColourRef colour,
                               std::string_view text) {
  calls_.push_back({.op = CanvasCall::Op::kText,
                    .rect = box,
                    .colour = colour,
                    .font = font,
                    .text = std::string(text)});
}

void RecordingCanvas::DrawImage(const PageRect& rect, std::string_view image) {
  calls_.push_back({.op = CanvasCall::Op::kImage, .rect = rect, .text = std::string(image)});
}

void RecordingCanvas::PushClip(const PageRect& rect) {
  calls_.push_back({.op = CanvasCall::Op::kPushClip, .rect = rect});
}

void RecordingCanvas::PopClip() { calls_.push_back({.op = CanvasCall::Op::kPopClip}); }

std::vector<std::string> RecordingCanvas::CallStrings() const {
  std::vector<std::string> out;
  // One string per call, in recording order.
  out.reserve(calls_.size());
  for (const CanvasCall& call : calls_) out.push_back(call.ToString());
  return out;
}

size_t RecordingCanvas::Count(CanvasCall::Op op) const {
  return size_t(std::count_if(calls_.begin(), calls_.end(),
                              [op](const CanvasCall& c) { return c.op == op; }));
}

}  // namespace ruv
