#pragma once
// A camera: what part of the world is seen and where on the screen it goes.
//
// Coordinates, all exact (no rounding beyond float arithmetic):
// - camera space: left-handed like the world, origin at the camera, +X right,
//   +Y up, +Z along the view (the transform's forward); scale is ignored;
// - viewport: (0, 0) bottom-left to (1, 1) top-right of the camera's
//   viewport rect; z is the distance in front of the camera in world units;
// - screen: pixels with (0, 0) at the bottom-left of the screen (or of the
//   target texture); z as for the viewport.
// A perspective camera has a vertical field of view; an orthographic one
// sees `orthographicSize` world units above and below its centre. The width
// follows from the aspect ratio (the viewport's pixel width over its height
// unless set).

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/physics/Ray.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// Points of a camera's drawing at which command buffers run.
enum class CameraEvent {
  BeforeDepthTexture,
  AfterDepthTexture,
  BeforeForwardOpaque,
  AfterForwardOpaque,
  BeforeImageEffectsOpaque,
  AfterImageEffectsOpaque,
  BeforeSkybox,
  AfterSkybox,
  BeforeForwardAlpha,
  AfterForwardAlpha,
  BeforeImageEffects,
  AfterImageEffects,
  AfterEverything,
};

class Camera : public Behaviour {
 public:
  bool orthographic = false;
  float orthographicSize = 5;  // world units from the centre to the top edge
  float fieldOfView = 60;      // degrees, vertical
  float nearClipPlane = 0.3f;  // world units in front of the camera
  float farClipPlane = 1000;
  // Normalised part of the screen drawn to; a rect reaching past the screen is cut at its edges.
  Rect rect{0, 0, 1, 1};
  float depth = 0;       // cameras draw in increasing depth
  int cullingMask = -1;  // layers drawn, one bit per layer
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0};
  bool allowHDR = true;
  bool allowMSAA = true;
  // Drawn into this texture instead of the screen when set.
  std::shared_ptr<RenderTexture> targetTexture;

  // The viewport in pixels of the screen or the target texture.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // Width over height of the viewport in pixels, unless set.
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_.reset(); }

  // World to camera space (see above) and camera space to clip space
  // (x, y and z in -w..w inside the view volume).
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // Rays start on the near plane and run away from the camera (z of the point is ignored).
  Ray ViewportPointToRay(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector3& screen) const;

  // Command buffers run at their event, in the order they were added. A buffer may be added at several events.
  void AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer);
  void RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer);
  void RemoveCommandBuffers(CameraEvent event);
  void RemoveAllCommandBuffers() { commandBuffers_.clear(); }
  std::vector<std::shared_ptr<CommandBuffer>> GetCommandBuffers(CameraEvent event) const;
  int commandBufferCount() const { return static_cast<int>(commandBuffers_.size()); }

  void Reflect(Fields& fields) override;

 private:
  // Half the view's width and height: at one unit of distance (perspective) or in world units (orthographic).
  Vector2 HalfExtent() const;
  Vector2 TargetSize() const;

  std::optional<float> aspect_;
  std::vector<std::pair<CameraEvent, std::shared_ptr<CommandBuffer>>> commandBuffers_;
};

}  // namespace engine
