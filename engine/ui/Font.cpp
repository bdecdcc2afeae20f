/*
 * Measures text by the advance and box of each character, without hinting. Text is decoded from
 * UTF-8 one code point at a time, and each glyph is looked up by size and character, going to
 * FreeType only on a miss. When a face or glyph cannot be loaded, estimates in proportion to the
 * size are cached in its place, so measuring still gives a usable width.
 */
#include "engine/ui/Font.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Debug.h"

namespace engine {
namespace {
constexpr float kFallbackAdvance = 0.6f;  // em, when the font is missing
// FreeType gives these metrics in 1/64 pixel: 672 becomes 10.5.
float FromFixed(FT_Pos v) { return static_cast<float>(v) / 64.0f; }
}  // namespace

Font& Font::Default() {
  static Font font(kDefaultPath);
  return font;
}

Font::Font(const std::string& path) : faces_(path) {
  if (!faces_.started()) {
    Debug::LogError("Font: FreeType could not start; text is measured at " + std::to_string(kFallbackAdvance) +
                    " em per glyph");
  } else if (!faces_.loaded()) {
    Debug::LogError("Font: cannot load " + path + "; text is measured at " + std::to_string(kFallbackAdvance) +
                    " em per glyph");
  }
}

const GlyphMetrics& Font::Glyph(char32_t c, int size) {
  // The size fills the upper 32 bits and the character the lower, so no two pairs share a key.
  std::uint64_t key = (static_cast<std::uint64_t>(size) << 32) | c;
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  GlyphMetrics m;
  if (auto* face = static_cast<FT_Face>(faces_.Load(c, size, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))) {
    const FT_Glyph_Metrics& g = face->glyph->metrics;
    m = {FromFixed(g.horiAdvance), FromFixed(g.horiBearingX), FromFixed(g.horiBearingY), FromFixed(g.width),
         FromFixed(g.height)};
  } else {
    float em = static_cast<float>(std::max(size, 0));
    m = {em * kFallbackAdvance, 0, em * 0.8f, em * kFallbackAdvance, em * 0.8f};
  }
  // Entries of an unordered_map stay put when it grows, so the returned reference outlives later
  // lookups.
  return glyphs_.emplace(key, m).first->second;
}

float Font::LineHeight(int size) {
  auto it = lineMetrics_.find(size);
  if (it == lineMetrics_.end()) {
    std::pair<float, float> metrics{size * 1.17f, size * 0.93f};
    if (auto* face = static_cast<FT_Face>(faces_.Main(size))) {
      const FT_Size_Metrics& s = face->size->metrics;
      metrics = {FromFixed(s.height), FromFixed(s.ascender)};
    }
    it = lineMetrics_.emplace(size, metrics).first;
  }
  return it->second.first;
}

float Font::Ascender(int size) {
  // Fills the cache entry; without it the lookup below would insert zeros.
  LineHeight(size);
  return lineMetrics_[size].second;
}

float Font::MeasureLine(std::string_view utf8, int size) {
  float width = 0;
  for (std::size_t at = 0; at < utf8.size();) width += Glyph(NextCodePoint(utf8, at), size).advance;
  return width;
}

char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  // The lead byte's top bits tell how many bytes follow. E4 B8 AD has two: 4, 38 and 2D (hex) join
  // to U+4E2D.
  int extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || at + static_cast<std::size_t>(extra) >= text.size()) {
    ++at;
    return U'\uFFFD';
  }
  char32_t c = lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    unsigned char b = byte(at + static_cast<std::size_t>(i));
    if ((b >> 6) != 0x2) {
      // Stops at the byte that broke the sequence, so a plain letter there is still decoded next.
      at += static_cast<std::size_t>(i);
      return U'\uFFFD';
    }
    c = (c << 6) | (b & 0x3F);
  }
  at += static_cast<std::size_t>(extra) + 1;
  return c;
}

}  // namespace engine
