#pragma once
// Draws one frame of what the engine holds, into an offscreen picture of the
// window's size (kept, so the last frame can be read back for screenshots):
// the cameras in their order (those drawing into textures first, then by
// depth), each inside its viewport with its clear flags, its world, its
// command buffers and its camera canvases; then the overlay canvases; then
// black bands outside the screen's safe area, as a phone's notch and rounded
// corners hide it. The phone's screen is letterboxed into the window.
// Under a screen's opaque background nothing is drawn: not the cameras
// before it, nor its camera's world, nor the graphics before it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/window/CanvasDrawing.h"
#include "engine/window/DrawDevice.h"
#include "engine/window/GlyphAtlas.h"
#include "engine/window/Letterbox.h"
#include "engine/window/MeshLibrary.h"
#include "engine/window/SceneContents.h"
#include "engine/window/TextureCache.h"
#include "engine/window/TrailHistory.h"
#include "engine/window/WorldDrawing.h"

namespace engine {

class Camera;
class Engine;

class FrameRenderer {
 public:
  // Needs the window's context to be current. Texts are drawn in the font at `fontPath`.
  explicit FrameRenderer(const std::string& fontPath);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Draws the engine's state at `width` x `height` window pixels.
  void Draw(Engine& engine, int width, int height);
  // Copies the last frame to the window's own framebuffer.
  void Present() const;
  // The last frame: RGB rows, top row first.
  std::vector<std::uint8_t> ReadPixels(int& width, int& height) const;

  const Letterbox& letterbox() const { return letterbox_; }
  // What the last frame gathered (its audio sources feed the mixer).
  const SceneContents& contents() const { return contents_; }
  DrawDevice& device() { return device_; }

 private:
  void Resize(int width, int height);
  // The last opaque graphic over the whole screen: in the groups of `cameras[camera]` (the overlay's for one past
  // the last camera), at `item`; none when `item` is empty.
  struct Cover {
    std::size_t camera = 0;
    std::optional<std::size_t> item;
  };
  Cover FindCover(const glm::mat4& overlay);
  // Draws `camera`; with a cover in its groups only its clear and its graphics from the cover on.
  void DrawCamera(const Camera& camera, std::optional<std::size_t> cover);
  void DrawSafeAreaBands();

  DrawDevice device_;
  TextureCache textures_;
  GlyphAtlas glyphs_;
  MeshLibrary meshes_;
  TrailHistory trails_;
  WorldDrawing world_;
  CanvasDrawing canvases_;
  SceneContents contents_;
  Letterbox letterbox_;
  std::uint32_t framebuffer_ = 0, color_ = 0, depthStencil_ = 0;
  int width_ = 0, height_ = 0;
  long frames_ = 0;
};

}  // namespace engine
