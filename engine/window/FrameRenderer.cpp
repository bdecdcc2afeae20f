/*
 * Draws a whole frame into a framebuffer of its own, which Present then copies to the window and
 * ReadPixels copies to memory; both therefore come after Draw. Draw gathers the scene, then draws
 * the cameras in order, the overlay canvases and the bands round the safe area. Positions are in
 * Screen pixels until the letterbox maps them into the window's size. FindCover looks for a canvas
 * item that hides everything beneath it, so that hidden cameras and items are skipped.
 */
#include "engine/window/FrameRenderer.h"

#include <epoxy/gl.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/window/DecodedMedia.h"

namespace engine {
namespace {
constexpr Color kSky{0.55f, 0.72f, 0.88f, 1};  // a camera clearing to its skybox sees a plain sky
constexpr long kSweepFrames = 300;             // how often textures of assets that are gone are dropped
}  // namespace

FrameRenderer::FrameRenderer(const std::string& fontPath)
    : glyphs_(fontPath),
      meshes_(device_),
      world_(device_, textures_, meshes_, trails_),
      canvases_(device_, textures_, glyphs_) {}

FrameRenderer::~FrameRenderer() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteTextures(1, &color_);
  if (depthStencil_) glDeleteRenderbuffers(1, &depthStencil_);
}

// The names are made once, on the first call; a later change of size only gives the texture and
// the renderbuffer new storage. An unchanged size returns at once.
void FrameRenderer::Resize(int width, int height) {
  if (width == width_ && height == height_ && framebuffer_) return;
  width_ = width;
  height_ = height;
  if (!framebuffer_) {
    glGenFramebuffers(1, &framebuffer_);
    glGenTextures(1, &color_);
    glGenRenderbuffers(1, &depthStencil_);
  }
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
}

void FrameRenderer::Draw(Engine& engine, int width, int height) {
  if (++frames_ % kSweepFrames == 0) {
    textures_.Sweep();
    DecodedMedia::Sweep();
  }
  glyphs_.BeginFrame();
  textures_.BeginFrame();
  // A window without area, for instance a minimised one, still gets a 1 by 1 target.
  Resize(std::max(width, 1), std::max(height, 1));
  letterbox_ = Letterbox::Fit(Screen::width, Screen::height, width_, height_);
  contents_.Gather(engine);
  trails_.Record(contents_.renderers, Time::time);
  canvases_.Collect();

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
  // glClear is bounded by the scissor rectangle, not by the viewport. With the scissor off, the
  // bars outside the letterbox turn black too.
  glDisable(GL_SCISSOR_TEST);
  device_.Clear(true, Color::black, true, true);
  const Color ambient = RenderSettings::ambientLight * RenderSettings::ambientIntensity;
  device_.SetAmbient(ambient);
  // One unit is one Screen pixel, with the origin at the bottom left.
  const glm::mat4 overlay = glm::ortho(0.0f, static_cast<float>(Screen::width), 0.0f,
                                       static_cast<float>(Screen::height), -10000.0f, 10000.0f);
  const Cover cover = FindCover(overlay);
  const std::vector<Camera*>& cameras = contents_.cameras;
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    // Cameras before the covering one are hidden and skipped, except those that draw into a
    // texture. With three screen cameras and the cover in camera 1, camera 0 is skipped, camera 1
    // starts at the covering item and camera 2 draws in full. A cover in the overlay has the index
    // cameras.size(), which skips every screen camera.
    if (cameras[i]->targetTexture || i >= cover.camera) {
      DrawCamera(*cameras[i], i == cover.camera ? cover.item : std::nullopt);
    }
  }

  // A camera with a target texture may have left that texture's framebuffer bound.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  const Rect screen =
      letterbox_.ScreenToViewport(Rect(0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)));
  glViewport(static_cast<GLint>(screen.x), static_cast<GLint>(screen.y), static_cast<GLsizei>(screen.width + 0.5f),
             static_cast<GLsizei>(screen.height + 0.5f));
  // Only the stencil is cleared: the overlay must not meet values the cameras' canvases left, and
  // their picture has to stay.
  device_.Clear(false, Color::black, false, true);
  canvases_.Draw(nullptr, overlay, letterbox_.scale, cover.camera == cameras.size() ? cover.item.value_or(0) : 0);
  DrawSafeAreaBands();
  // Must come before the framebuffer is unbound, or the batched bands would be drawn into the
  // window's own.
  device_.Flush();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Searches from the top of the picture down: the overlay first, then the cameras from the last
// drawn to the first, so the first hit hides the most.
FrameRenderer::Cover FrameRenderer::FindCover(const glm::mat4& overlay) {
  const std::vector<Camera*>& cameras = contents_.cameras;
  // The size of one Screen pixel in clip space, which is 2 wide: about 0.00104 for a longer side
  // of 1920. The 1 in the maximum keeps the division from meeting zero.
  const float pixel = 2.0f / static_cast<float>(std::max({Screen::width, Screen::height, 1}));
  if (auto item = canvases_.FindCover(nullptr, overlay, pixel)) return {cameras.size(), item};
  const Rect whole(0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height));
  // The index is unsigned, so it is tested before it is lowered: the body sees size - 1 down to 0,
  // and an empty list is never entered.
  for (std::size_t i = cameras.size(); i-- > 0;) {
    const Camera& camera = *cameras[i];
    const Rect r = camera.pixelRect();
    // Only a camera that fills the screen, to within half a pixel on each measure, can hide the
    // ones below it.
    if (camera.targetTexture || std::abs(r.x - whole.x) > 0.5f || std::abs(r.y - whole.y) > 0.5f ||
        std::abs(r.width - whole.width) > 0.5f || std::abs(r.height - whole.height) > 0.5f) {
      continue;
    }
    const glm::mat4 view = camera.projectionMatrix() * camera.worldToCameraMatrix();
    if (auto item = canvases_.FindCover(&camera, view, pixel)) return {i, item};
  }
  return {};
}

void FrameRenderer::DrawCamera(const Camera& camera, std::optional<std::size_t> cover) {
  Rect viewport = camera.pixelRect();
  if (camera.targetTexture) {
    // A texture nothing showed last frame (the game's shadow maps: the window draws blobs) is not worth its pixels.
    if (!textures_.ShownLately(camera.targetTexture)) return;
    const std::uint32_t target = textures_.FramebufferFor(camera.targetTexture);
    if (!target) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Only the screen's cameras go through the letterbox; a target texture takes the camera's
    // rectangle as it is.
    viewport = letterbox_.ScreenToViewport(viewport);
  }
  const auto x = static_cast<GLint>(viewport.x), y = static_cast<GLint>(viewport.y);
  const auto w = static_cast<GLsizei>(viewport.width + 0.5f), h = static_cast<GLsizei>(viewport.height + 0.5f);
  if (w <= 0 || h <= 0) return;
  glViewport(x, y, w, h);
  // The scissor keeps the clear below inside this camera's rectangle, so cameras sharing the
  // screen do not wipe each other.
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  switch (camera.clearFlags) {
    case CameraClearFlags::Skybox:
      device_.Clear(true, kSky, true, true);
      break;
    case CameraClearFlags::SolidColor:
      device_.Clear(true, camera.backgroundColor, true, true);
      break;
    case CameraClearFlags::Depth:
      // Keeps the colours of the cameras before it but starts with fresh depth, so its objects
      // appear on top of theirs.
      device_.Clear(false, Color::black, true, true);
      break;
    case CameraClearFlags::Nothing:
      device_.Clear(false, Color::black, false, true);
      break;
  }
  // With a cover, the world and the command buffers would be hidden, so only the canvases are
  // drawn, from the covering item on. Without one, the command buffers run after the world in
  // order of their event.
  if (!cover) {
    world_.Draw(camera, contents_);
    for (int e = 0; e <= static_cast<int>(CameraEvent::AfterEverything); ++e) {
      for (const auto& buffer : camera.GetCommandBuffers(static_cast<CameraEvent>(e))) world_.Run(*buffer);
    }
  }
  canvases_.Draw(&camera, camera.projectionMatrix() * camera.worldToCameraMatrix(), letterbox_.scale,
                 cover.value_or(0));
  // The batch has to go out while this camera's viewport, scissor and target are still set.
  device_.Flush();
  glDisable(GL_SCISSOR_TEST);
}

// The corners are in Screen pixels, so the overlay's view must still be the device's. On a 1080 by
// 2400 screen whose safe area spans the full width from y 100 to 2300, the bands are 0 to 100 and
// 2300 to 2400; the side bands have no width and are skipped.
void FrameRenderer::DrawSafeAreaBands() {
  const auto w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
  const Rect safe = Screen::safeArea;
  const Rect bands[4] = {Rect::MinMax(0, 0, w, safe.yMin()), Rect::MinMax(0, safe.yMax(), w, h),
                         Rect::MinMax(0, 0, safe.xMin(), h), Rect::MinMax(safe.xMax(), 0, w, h)};
  DrawState state;
  for (const Rect& band : bands) {
    if (band.width <= 0 || band.height <= 0) continue;
    const Vector3 corners[4] = {{band.xMin(), band.yMin(), 0},
                                {band.xMin(), band.yMax(), 0},
                                {band.xMax(), band.yMax(), 0},
                                {band.xMax(), band.yMin(), 0}};
    device_.AddQuad(state, corners, Color::black, Rect(0, 0, 1, 1));
  }
}

// Both rectangles have the same size, so pixels are copied one to one. The scissor would limit the
// copy, and Draw leaves it off.
void FrameRenderer::Present() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Returns tightly packed RGB with the top row first. Before the first Resize there is no
// framebuffer and the result is empty.
std::vector<std::uint8_t> FrameRenderer::ReadPixels(int& width, int& height) const {
  width = width_;
  height = height_;
  if (!framebuffer_) return {};
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3);
  for (int y = 0; y < height_; ++y) {
    // GL delivers the bottom row first, so the rows are taken in reverse: with a height of 3,
    // output row 0 reads row 2.
    const std::uint8_t* from = &rgba[static_cast<std::size_t>((height_ - 1 - y) * width_) * 4];
    std::uint8_t* to = &rgb[static_cast<std::size_t>(y * width_) * 3];
    for (int x = 0; x < width_; ++x) {
      to[x * 3] = from[x * 4];
      to[x * 3 + 1] = from[x * 4 + 1];
      to[x * 3 + 2] = from[x * 4 + 2];
    }
  }
  return rgb;
}

}  // namespace engine
