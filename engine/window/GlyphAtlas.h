#pragma once
// Glyph pictures of the bundled font, and of its fallback face for the
// characters it lacks, for the texts' glyph boxes: drawn by FreeType at the
// size they take on screen and packed into one one-channel texture. The atlas
// starts again empty at the next frame when it fills up. Without the font file
// there are no pictures: one log line names the file, and texts are drawn as
// plain boxes.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/ui/FontFaces.h"

namespace engine {

class GlyphAtlas {
 public:
  static constexpr int kSize = 2048;  // pixels on a side

  explicit GlyphAtlas(const std::string& fontPath);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  bool loaded() const { return faces_.loaded(); }
  // Where the glyph's box (its outline's extent, as the engine measures glyphs) lies in the
  // texture, in fractions of it; null when the glyph has no picture (or none fits this frame).
  const Rect* Find(char32_t c, int pixelSize);
  std::uint32_t texture() const { return texture_; }
  void BeginFrame();

 private:
  bool Place(int width, int height, int& x, int& y);

  FontFaces faces_;
  std::uint32_t texture_ = 0;
  std::unordered_map<std::uint64_t, Rect> glyphs_;  // (size, code) -> box; an empty rect has no picture
  std::vector<std::uint8_t> scratch_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  bool full_ = false;
};

}  // namespace engine
