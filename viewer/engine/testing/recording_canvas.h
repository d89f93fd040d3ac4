// A page canvas that draws nothing and records every call, for tests and
// benchmarks: which calls a paint makes, in order, with their arguments.
// It measures text with a FixedWidthMeasurer.
#pragma once

#include <string>
#include <vector>

#include "viewer/engine/page/fixed_width_measurer.h"
#include "viewer/engine/page/page_canvas.h"

namespace ruv {

struct CanvasCall {
  enum class Op { kFill, kLine, kText, kImage, kPushClip, kPopClip };
  Op op = Op::kFill;
  PageRect rect;       // fill, text box, image, clip
  PagePoint from, to;  // line
  ColourRef colour = 0;
  PageFontHandle font = nullptr;
  std::string text;  // text (CP932) or image name

  // One readable line, e.g. `fill (0,0)-(10,10) F6F6F6`,
  // `line (8,2)-(292,2) C0C0C0`, `text (8,2)-(22,14) fixed Gothic 9pt 2A2A2A "ab"`,
  // `clip (10,4)-(110,20)`, `unclip`, `image (0,0)-(5,5) "name"`.
  std::string ToString() const;
};

class RecordingCanvas : public PageCanvas {
 public:
  explicit RecordingCanvas(FixedWidthMeasurer measurer = {}) : measurer_(measurer) {}

  PageSize Measure(PageFontHandle font, std::string_view text) const override;
  void FillRect(const PageRect& rect, ColourRef colour) override;
  void DrawLine(PagePoint from, PagePoint to, ColourRef colour) override;
  void DrawText(const PageRect& box, PageFontHandle font, ColourRef colour,
                std::string_view text) override;
  void DrawImage(const PageRect& rect, std::string_view image) override;
  void PushClip(const PageRect& rect) override;
  void PopClip() override;

  const std::vector<CanvasCall>& calls() const { return calls_; }
  std::vector<std::string> CallStrings() const;
  size_t Count(CanvasCall::Op op) const;
  void Clear() { calls_.clear(); }

 private:
  FixedWidthMeasurer measurer_;
  std::vector<CanvasCall> calls_;
};

}  // namespace ruv
