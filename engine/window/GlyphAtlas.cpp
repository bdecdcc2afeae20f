/*
 * Draws glyphs on first use into one shared texture and remembers where each outline lies in it.
 * Find looks in the map, and on a miss renders the glyph, has Place reserve room on a shelf,
 * uploads the picture and stores its box. Once a glyph finds no room, full_ turns further misses
 * away until BeginFrame empties the map and the shelves.
 */
#include "engine/window/GlyphAtlas.h"

#include <algorithm>

#include <epoxy/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Debug.h"

namespace engine {
namespace {
constexpr int kPadding = 1;  // empty pixels around each glyph, so filtering does not bleed
// FreeType's 26.6 fixed point: 96 is 1.5 pixels.
float FromFixed(FT_Pos v) { return static_cast<float>(v) / 64.0f; }
}  // namespace

GlyphAtlas::GlyphAtlas(const std::string& fontPath) : faces_(fontPath) {
  if (!faces_.loaded()) {
    Debug::LogWarning("window: font " + fontPath + " is missing; texts are drawn as plain boxes");
    return;
  }
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  std::vector<std::uint8_t> empty(static_cast<std::size_t>(kSize) * kSize, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlyphAtlas::~GlyphAtlas() {
  if (texture_) glDeleteTextures(1, &texture_);
}

void GlyphAtlas::BeginFrame() {
  if (!full_) return;
  // This ends the life of every pointer Find has returned, and later glyphs overwrite the old
  // pictures, so it must not run between a Find and the draw that uses its box.
  glyphs_.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  full_ = false;
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
  if (width + kPadding > kSize || height + kPadding > kSize) return false;
  // Shelves fill left to right and stack upwards, each as high as its tallest glyph. With shelfX_
  // at 2040 a glyph 10 wide needs 11 and passes 2048, so it opens a new shelf.
  if (shelfX_ + width + kPadding > kSize) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + height + kPadding > kSize) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += width + kPadding;
  shelfHeight_ = std::max(shelfHeight_, height + kPadding);
  return true;
}

const Rect* GlyphAtlas::Find(char32_t c, int pixelSize) {
  if (!faces_.loaded() || pixelSize <= 0) return nullptr;
  // The size fills the upper 32 bits and the character the lower, so one character at two sizes
  // gets two pictures.
  const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | c;
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second.width > 0 ? &it->second : nullptr;
  if (full_) return nullptr;
  Rect box;
  // Outlines only, as the text's layout measured them.
  if (auto* face =
          static_cast<FT_Face>(faces_.Load(c, pixelSize, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))) {
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int width = static_cast<int>(bitmap.width), rows = static_cast<int>(bitmap.rows);
    int x = 0, y = 0;
    if (width > 0 && rows > 0 && !Place(width, rows, x, y)) {
      full_ = true;  // this frame draws the rest as boxes; the next starts afresh
      return nullptr;
    }
    if (width > 0 && rows > 0) {
      // Bottom row first, as the texture counts rows.
      scratch_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows));
      for (int r = 0; r < rows; ++r) {
        const std::uint8_t* from = bitmap.buffer + static_cast<std::ptrdiff_t>(r) * bitmap.pitch;
        std::copy(from, from + width, scratch_.begin() + static_cast<std::ptrdiff_t>((rows - 1 - r) * width));
      }
      glBindTexture(GL_TEXTURE_2D, texture_);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, rows, GL_RED, GL_UNSIGNED_BYTE, scratch_.data());
      // The outline's box inside the picture, which reaches to whole pixels around it.
      const FT_Glyph_Metrics& m = slot->metrics;
      // A bearing of 1.25 pixels with bitmap_left 1 puts the outline 0.25 into the picture. Below,
      // a top bearing of 10.5 and height 12 end at -1.5, while a picture with top 11 and 13 rows
      // ends at -2, so the outline starts 0.5 above its bottom row.
      const float left = FromFixed(m.horiBearingX) - static_cast<float>(slot->bitmap_left);
      const float bottom =
          FromFixed(m.horiBearingY) - FromFixed(m.height) - static_cast<float>(slot->bitmap_top - rows);
      const auto size = static_cast<float>(kSize);
      box = Rect((static_cast<float>(x) + left) / size, (static_cast<float>(y) + bottom) / size,
                 FromFixed(m.width) / size, FromFixed(m.height) / size);
    }
  }
  // Glyphs without a picture, such as spaces, are stored too, as an empty box, so they are not
  // loaded again.
  auto [it, added] = glyphs_.emplace(key, box);
  return it->second.width > 0 ? &it->second : nullptr;
}

}  // namespace engine
