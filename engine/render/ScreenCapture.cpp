/*
 * Takes a frame from the registered source, or a black one, and encodes it as an 8-bit RGB PNG
 * with libpng. CaptureScreenshot checks the frame size, owns the file and reports failures;
 * WritePng only encodes and returns false on an error.
 */
#include "engine/render/ScreenCapture.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <string>

#include <png.h>

#include "engine/core/Debug.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

// Made on first use, so a source can be set even while other globals are still being initialised.
ScreenCapture::FrameSource& Source() {
  static ScreenCapture::FrameSource source;
  return source;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng reports errors by longjmp; nothing with a destructor lives between setjmp and the calls.
bool WritePng(std::FILE* file, int width, int height, const std::vector<std::uint8_t>& rgb) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // setjmp returns 0 at first; an error in a later libpng call jumps back here with a nonzero
  // value and takes the cleanup branch.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Rows are tightly packed: at width 4 a row is 12 bytes and row 2 begins at byte 24.
  const std::size_t stride = static_cast<std::size_t>(width) * 3;
  for (int y = 0; y < height; ++y) {
    png_write_row(png, const_cast<png_bytep>(rgb.data() + stride * static_cast<std::size_t>(y)));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

void ScreenCapture::SetFrameSource(FrameSource source) { Source() = std::move(source); }

bool ScreenCapture::CaptureScreenshot(const std::filesystem::path& file) {
  const int width = Screen::width, height = Screen::height;
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
  std::vector<std::uint8_t> rgb = Source() ? Source()() : std::vector<std::uint8_t>();
  // WritePng trusts the size and would read past a shorter buffer, so a frame that does not match,
  // such as one taken before a resize, becomes black.
  if (rgb.size() != bytes) rgb.assign(bytes, 0);
  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
  if (!out) {
    Debug::LogError("ScreenCapture: cannot write " + file.string());
    return false;
  }
  const bool written = WritePng(out.get(), width, height, rgb);
  // release() keeps the deleter from closing the file a second time. The close comes first in the
  // test so that it happens even when encoding failed, and its result counts because buffered data
  // may only reach the disk here.
  if (std::fclose(out.release()) != 0 || !written) {
    Debug::LogError("ScreenCapture: cannot write " + file.string());
    std::error_code ignored;
    std::filesystem::remove(file, ignored);  // no half-written picture is left behind
    return false;
  }
  return true;
}

}  // namespace engine
