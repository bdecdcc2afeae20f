#pragma once
// The FreeType faces text is drawn with: the bundled font, and for the characters it has no
// glyph for (Chinese labels and texts) a fallback face, opened the first time one is asked for.
// Without the fallback file those characters keep the bundled font's missing-glyph box, and one
// log line names the file. Faces are FT_Face, kept opaque so callers need no FreeType headers.

#include <cstdint>
#include <string>

namespace engine {

class FontFaces {
 public:
  static constexpr const char* kFallbackPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

  explicit FontFaces(const std::string& path, std::string fallbackPath = kFallbackPath);
  ~FontFaces();
  FontFaces(const FontFaces&) = delete;
  FontFaces& operator=(const FontFaces&) = delete;

  bool started() const { return library_ != nullptr; }   // FreeType itself
  bool loaded() const { return main_.face != nullptr; }  // the bundled font
  // The bundled font's face at `size` pixels, for line metrics; null without it.
  void* Main(int size);
  // Loads the glyph of `c` at `size` pixels with FreeType's `loadFlags` into the glyph slot of the
  // face that has it (the bundled font's missing-glyph box when neither has); that face, or null.
  void* Load(char32_t c, int size, std::int32_t loadFlags);

 private:
  struct Face {
    void* face = nullptr;
    int size = 0;  // the pixel size selected now
  };
  bool Select(Face& face, int size);
  Face* Fallback();

  void* library_ = nullptr;  // FT_Library
  Face main_, fallback_;
  std::string fallbackPath_;
  bool fallbackTried_ = false;
};

}  // namespace engine
