/*
 * Holds a text's settings, measures it for layout and builds its mesh. The preferred sizes use
 * TextGenerator::BreakLines, and OnPopulateMesh uses the generator's Populate, which breaks lines
 * with the same function. When wrapping, both take their width from GetPixelAdjustedRect, so the
 * preferred height counts the same lines the mesh is laid out from.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::SetText(std::string text) { SetMeshField(text_, std::move(text)); }
// A negative size is held at 0.
void Text::SetFontSize(int size) { SetMeshField(fontSize_, std::max(size, 0)); }
void Text::SetAlignment(TextAnchor a) { SetMeshField(alignment_, a); }
void Text::SetLineSpacing(float spacing) { SetMeshField(lineSpacing_, spacing); }
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) { SetMeshField(horizontalOverflow_, mode); }
void Text::SetVerticalOverflow(VerticalWrapMode mode) { SetMeshField(verticalOverflow_, mode); }

float Text::lineHeight() const { return Font::Default().LineHeight(fontSize_) * lineSpacing_; }

std::vector<TextLine> Text::Layout(float maxWidth) const {
  return TextGenerator::BreakLines(text_, fontSize_, maxWidth);
}

TextGenerationSettings Text::GetGenerationSettings(const Vector2& extents) const {
  TextGenerationSettings settings;
  settings.fontSize = fontSize_;
  settings.lineSpacing = lineSpacing_;
  settings.textAnchor = alignment_;
  settings.horizontalOverflow = horizontalOverflow_;
  settings.verticalOverflow = verticalOverflow_;
  settings.generationExtents = extents;
  // Without a RectTransform the pivot stays at its default, the centre. scaleFactor is left at 1,
  // so positions come out in the rect's local units.
  if (const RectTransform* rt = rectTransform()) settings.pivot = rt->pivot();
  return settings;
}

float Text::WrapWidth() const {
  // An infinite width leaves only explicit line breaks to split the text.
  return horizontalOverflow_ == HorizontalWrapMode::Wrap ? GetPixelAdjustedRect().width : Mathf::Infinity;
}

float Text::preferredWidth() const {
  float widest = 0;
  for (const TextLine& line : Layout(Mathf::Infinity)) widest = std::max(widest, line.width);
  return widest;
}

// Three lines at a line height of 24 give 72; an empty text has no lines and gives 0.
float Text::preferredHeight() const { return static_cast<float>(Layout(WrapWidth()).size()) * lineHeight(); }

void Text::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  generator_.Populate(text_, GetGenerationSettings(GetPixelAdjustedRect().size()));
  Font& font = Font::Default();
  std::string_view text = text_;
  std::size_t at = 0;
  glyphCodes_.clear();
  for (const UICharInfo& c : generator_.characters()) {
    // The generator has one entry per code point, hidden ones included, so the text must be read
    // on for every entry before any is skipped. Otherwise later glyphs would be paired with the
    // wrong positions.
    const char32_t code = NextCodePoint(text, at);
    const GlyphMetrics& g = font.Glyph(code, fontSize_);
    if (!c.visible || g.width <= 0 || g.height <= 0) continue;
    // Pushed only together with a quad, so element k names the glyph of quad k.
    glyphCodes_.push_back(code);
    // x0 is the left edge and y1 the top: cursor (10, 20), bearings 1 and 9 and a 6 by 10 glyph
    // give x 11 to 17 and y 19 to 29.
    float x0 = c.cursorPos.x + g.bearingX, y1 = c.cursorPos.y + g.bearingY;
    vh.AddUIVertexQuad({UIVertex{Vector3(x0, y1 - g.height), color(), {}}, UIVertex{Vector3(x0, y1), color(), {}},
                        UIVertex{Vector3(x0 + g.width, y1), color(), {}},
                        UIVertex{Vector3(x0 + g.width, y1 - g.height), color(), {}}});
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
