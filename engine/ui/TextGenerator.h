#pragma once
// The layout of a text in the bundled font: its lines, broken at spaces
// within the width (explicit line breaks always break), placed by the
// alignment in a rect of the given size around its pivot, and the cursor
// position of every character. Text draws from it; game code asks it where a
// character sits. Positions are in the rect's local units times the
// settings' scale factor (pixels when the scale factor is the canvas's).
//
//   TextGenerator generator;
//   generator.Populate(tip->text(), tip->GetGenerationSettings(tip->rectTransform()->rect().size()));
//   Vector2 at = generator.characters()[i].cursorPos / canvas->scaleFactor();

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextLine {
  std::size_t begin = 0, end = 0;  // bytes of the text
  float width = 0;                 // canvas pixels
};

struct TextGenerationSettings {
  int fontSize = 14;  // canvas pixels
  float lineSpacing = 1;
  TextAnchor textAnchor = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  Vector2 generationExtents;  // the rect's size
  Vector2 pivot{0.5f, 0.5f};
  float scaleFactor = 1;  // output units per rect unit
};

// One character of the text: its cursor (the pen on the line's baseline before the glyph) and its advance.
struct UICharInfo {
  Vector2 cursorPos;
  float charWidth = 0;
  bool visible = true;  // drawn: false for the breaks between lines and for lines cut off by the rect's height
};

class TextGenerator {
 public:
  // Lays out `text`: one character entry per code point, line breaks included.
  void Populate(std::string_view text, const TextGenerationSettings& settings);
  const std::vector<UICharInfo>& characters() const { return characters_; }
  // The lines drawn (within the height when truncating).
  const std::vector<TextLine>& lines() const { return lines_; }

  // The widest line of `text` unwrapped, times the scale factor.
  static float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
  static float LineHeight(const TextGenerationSettings& settings);
  // The lines `text` breaks into within `maxWidth`.
  static std::vector<TextLine> BreakLines(std::string_view text, int fontSize, float maxWidth);
  // The same into `lines`, reusing its room.
  static void BreakLines(std::string_view text, int fontSize, float maxWidth, std::vector<TextLine>& lines);

 private:
  std::vector<UICharInfo> characters_;
  std::vector<TextLine> lines_;
  std::vector<TextLine> allLines_;  // before truncation; kept to save allocations
};

}  // namespace engine
