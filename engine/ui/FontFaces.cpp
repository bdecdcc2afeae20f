/*
 * Owns the FreeType library and up to two faces, and picks the one to draw each character with.
 * Load asks the main face first and opens the fallback when a character is missing, then selects
 * the pixel size and fills that face's glyph slot. The slot is shared, so a later load on the same
 * face overwrites the earlier glyph.
 */
#include "engine/ui/FontFaces.h"

#include <set>
#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Debug.h"

namespace engine {
namespace {
FT_Face AsFace(void* face) { return static_cast<FT_Face>(face); }

// Every face (the metrics' and the window's) tries the same file: it is reported once.
void ReportMissingFallback(const std::string& path) {
  static std::set<std::string> reported;
  if (!reported.insert(path).second) return;
  Debug::LogWarning("Font: no fallback font at " + path +
                    "; characters the bundled font lacks are drawn as its missing-glyph box");
}
}  // namespace

FontFaces::FontFaces(const std::string& path, std::string fallbackPath) : fallbackPath_(std::move(fallbackPath)) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return;
  library_ = library;
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) == 0) main_.face = face;
}

FontFaces::~FontFaces() {
  // Faces belong to the library and must be released before it.
  for (Face* f : {&main_, &fallback_}) {
    if (f->face) FT_Done_Face(AsFace(f->face));
  }
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

bool FontFaces::Select(Face& face, int size) {
  if (!face.face || size <= 0) return false;
  // Setting the size is skipped when it is already selected, which is the usual case along a line
  // of text.
  if (size == face.size) return true;
  if (FT_Set_Pixel_Sizes(AsFace(face.face), 0, static_cast<FT_UInt>(size)) != 0) return false;
  face.size = size;
  return true;
}

FontFaces::Face* FontFaces::Fallback() {
  if (!fallbackTried_) {
    // Set before the attempt, so a missing file is not opened again for each character.
    fallbackTried_ = true;
    FT_Face face = nullptr;
    if (FT_New_Face(static_cast<FT_Library>(library_), fallbackPath_.c_str(), 0, &face) == 0) {
      fallback_.face = face;
    } else {
      ReportMissingFallback(fallbackPath_);
    }
  }
  return fallback_.face ? &fallback_ : nullptr;
}

void* FontFaces::Main(int size) { return Select(main_, size) ? main_.face : nullptr; }

void* FontFaces::Load(char32_t c, int size, std::int32_t loadFlags) {
  if (!main_.face) return nullptr;
  Face* face = &main_;
  FT_UInt index = FT_Get_Char_Index(AsFace(main_.face), c);
  // Index 0 is FreeType's missing glyph. If the fallback lacks the character too, face and index
  // stay as they are and the main font's box is loaded.
  if (index == 0) {
    if (Face* fallback = Fallback()) {
      if (FT_UInt other = FT_Get_Char_Index(AsFace(fallback->face), c); other != 0) {
        face = fallback;
        index = other;
      }
    }
  }
  if (!Select(*face, size) || FT_Load_Glyph(AsFace(face->face), index, loadFlags) != 0) return nullptr;
  return face->face;
}

}  // namespace engine
