#pragma once
// Glyph metrics of the bundled font (DejaVu Sans), read with FreeType; the
// characters it lacks (Chinese) are measured in the fallback face that draws
// them (see FontFaces). Sizes are in pixels of the canvas. Metrics are cached
// per size and character; the first use of a size loads nothing more than its
// glyphs. Without the font file every glyph measures 0.6 em wide (logged once).

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ui/FontFaces.h"

namespace engine {

struct GlyphMetrics {
  float advance = 0;   // pen movement
  float bearingX = 0;  // left edge from the pen
  float bearingY = 0;  // top edge above the baseline
  float width = 0, height = 0;
};

class Font {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // The bundled font, loaded on first use.
  static Font& Default();

  explicit Font(const std::string& path);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool loaded() const { return faces_.loaded(); }
  const GlyphMetrics& Glyph(char32_t c, int size);
  float LineHeight(int size);
  float Ascender(int size);
  // Width of a single line of UTF-8 text.
  float MeasureLine(std::string_view utf8, int size);

 private:
  FontFaces faces_;
  std::unordered_map<std::uint64_t, GlyphMetrics> glyphs_;
  std::unordered_map<int, std::pair<float, float>> lineMetrics_;  // size -> (line height, ascender)
};

// Decodes UTF-8; a broken sequence gives U+FFFD and moves on.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

}  // namespace engine
