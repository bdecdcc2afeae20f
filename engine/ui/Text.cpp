#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {
TextLine MakeLine(std::string_view text, std::size_t begin, std::size_t end, int size) {
  while (end > begin && text[end - 1] == ' ') --end;  // trailing spaces take no room
  return {begin, end, Font::Default().MeasureLine(text.substr(begin, end - begin), size)};
}

// Greedy breaking of one paragraph at spaces; a word longer than the width breaks between glyphs.
void BreakParagraph(std::string_view text, std::size_t begin, std::size_t end, float maxWidth, int size,
                    std::vector<TextLine>& out) {
  Font& font = Font::Default();
  std::size_t lineStart = begin, lastBreak = std::string_view::npos;
  float lineWidth = 0, widthBeforeBreak = 0;
  for (std::size_t at = begin; at < end;) {
    std::size_t here = at;
    char32_t c = NextCodePoint(text, at);
    float advance = font.Glyph(c, size).advance;
    if (c != U' ' && lineWidth > 0 && lineWidth + advance > maxWidth) {
      if (lastBreak != std::string_view::npos) {
        out.push_back(MakeLine(text, lineStart, lastBreak, size));
        lineStart = lastBreak;
        lineWidth -= widthBeforeBreak;
      } else {
        out.push_back(MakeLine(text, lineStart, here, size));
        lineStart = here;
        lineWidth = 0;
      }
      lastBreak = std::string_view::npos;
    }
    lineWidth += advance;
    if (c == U' ') {
      lastBreak = at;
      widthBeforeBreak = lineWidth;
    }
  }
  out.push_back(MakeLine(text, lineStart, end, size));
}
}  // namespace

void Text::SetText(std::string text) { SetMeshField(text_, std::move(text)); }
void Text::SetFontSize(int size) { SetMeshField(fontSize_, std::max(size, 0)); }
void Text::SetAlignment(TextAnchor a) { SetMeshField(alignment_, a); }
void Text::SetLineSpacing(float spacing) { SetMeshField(lineSpacing_, spacing); }
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) { SetMeshField(horizontalOverflow_, mode); }
void Text::SetVerticalOverflow(VerticalWrapMode mode) { SetMeshField(verticalOverflow_, mode); }

float Text::lineHeight() const { return Font::Default().LineHeight(fontSize_) * lineSpacing_; }

std::vector<TextLine> Text::Layout(float maxWidth) const {
  std::vector<TextLine> lines;
  if (text_.empty()) return lines;
  std::string_view text = text_;
  std::size_t begin = 0;
  while (true) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    BreakParagraph(text, begin, end, maxWidth, fontSize_, lines);
    if (end == text.size()) break;
    begin = end + 1;
  }
  return lines;
}

float Text::WrapWidth() const {
  return horizontalOverflow_ == HorizontalWrapMode::Wrap ? GetPixelAdjustedRect().width : Mathf::Infinity;
}

float Text::preferredWidth() const {
  float widest = 0;
  for (const TextLine& line : Layout(Mathf::Infinity)) widest = std::max(widest, line.width);
  return widest;
}

float Text::preferredHeight() const { return static_cast<float>(Layout(WrapWidth()).size()) * lineHeight(); }

void Text::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  Rect r = GetPixelAdjustedRect();
  std::vector<TextLine> lines = Layout(WrapWidth());
  float step = lineHeight();
  if (verticalOverflow_ == VerticalWrapMode::Truncate && step > 0) {
    lines.resize(std::min(lines.size(), static_cast<std::size_t>(std::max(0.0f, r.height / step + 1e-3f))));
  }
  int column = static_cast<int>(alignment_) % 3, row = static_cast<int>(alignment_) / 3;
  float block = static_cast<float>(lines.size()) * step;
  float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + block * 0.5f : r.yMin() + block;
  Font& font = Font::Default();
  float ascender = font.Ascender(fontSize_);
  std::string_view text = text_;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TextLine& line = lines[i];
    float pen = column == 0 ? r.xMin() : column == 1 ? r.center().x - line.width * 0.5f : r.xMax() - line.width;
    float baseline = top - static_cast<float>(i) * step - ascender;
    for (std::size_t at = line.begin; at < line.end;) {
      const GlyphMetrics& g = font.Glyph(NextCodePoint(text, at), fontSize_);
      if (g.width > 0 && g.height > 0) {
        float x0 = pen + g.bearingX, y1 = baseline + g.bearingY;
        vh.AddUIVertexQuad({UIVertex{Vector3(x0, y1 - g.height), color(), {}}, UIVertex{Vector3(x0, y1), color(), {}},
                            UIVertex{Vector3(x0 + g.width, y1), color(), {}},
                            UIVertex{Vector3(x0 + g.width, y1 - g.height), color(), {}}});
      }
      pen += g.advance;
    }
  }
}

void Text::Reflect(Fields& f) {
  MaskableGraphic::Reflect(f);
  f("text", text_);
  f("fontSize", fontSize_);
  f("alignment", alignment_);
  f("lineSpacing", lineSpacing_);
  f("horizontalOverflow", horizontalOverflow_);
  f("verticalOverflow", verticalOverflow_);
}

}  // namespace engine
