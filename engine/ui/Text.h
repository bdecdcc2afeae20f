#pragma once
// A text in the bundled font: content, size in canvas pixels, colour,
// alignment inside the rect, and wrapping at the rect's width. The preferred
// width is the widest line unwrapped; the preferred height is the lines it
// takes when wrapped in the current width. The mesh holds one quad per
// visible glyph (glyph boxes; a front end maps them to its glyph atlas).

#include <string>
#include <vector>

#include "engine/ui/LayoutInput.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

class Text : public MaskableGraphic, public LayoutInput {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode mode);

  float preferredWidth() const override;
  float preferredHeight() const override;
  // Height of one line, spacing included.
  float lineHeight() const;
  // The lines the text breaks into within `maxWidth` (explicit line breaks always break).
  std::vector<TextLine> Layout(float maxWidth) const;
  // This text's layout settings for a rect of `extents`, at scale 1 (see TextGenerator).
  TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;
  // The character of each glyph quad of the mesh, in mesh order, for a front end's glyph atlas.
  const std::vector<char32_t>& glyphCodes() const { return glyphCodes_; }

  void Reflect(Fields& fields) override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  float WrapWidth() const;

  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  std::vector<char32_t> glyphCodes_;
  TextGenerator generator_;  // kept between rebuilds to save allocations
};

}  // namespace engine
