/*
 * Converts points between world, viewport (0 to 1 across the camera's rectangle) and screen
 * pixels, and builds the matrices for rendering. Size flows from the target texture or screen
 * through pixelRect and aspect to HalfExtent, on which the projection and both world conversions
 * rest. In all three spaces of the point conversions, z carries the distance along the camera's
 * forward axis. The camera also keeps a list of command buffers, each tied to an event.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"

namespace engine {

Vector2 Camera::TargetSize() const {
  if (targetTexture) return {static_cast<float>(targetTexture->width), static_cast<float>(targetTexture->height)};
  return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

// The edges are clamped, not the width: x from -0.25 to 0.5 on a 1000 pixel target gives 0 to 500.
// Taking the larger edge turns a rectangle of negative size into an empty one.
Rect Camera::pixelRect() const {
  Vector2 size = TargetSize();
  float xMin = Mathf::Clamp01(rect.xMin()), xMax = Mathf::Clamp01(rect.xMax());
  float yMin = Mathf::Clamp01(rect.yMin()), yMax = Mathf::Clamp01(rect.yMax());
  return Rect::MinMax(xMin * size.x, yMin * size.y, std::max(xMin, xMax) * size.x, std::max(yMin, yMax) * size.y);
}

int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

float Camera::aspect() const {
  // An explicitly set aspect wins over the shape of the viewport.
  if (aspect_) return *aspect_;
  Rect pixels = pixelRect();
  // An empty viewport sees nothing; a square keeps the arithmetic finite.
  return pixels.height > 0 && pixels.width > 0 ? pixels.width / pixels.height : 1.0f;
}

// In perspective this is the half size at distance 1, to be multiplied by the distance: a vertical
// field of 60 degrees gives tan 30, about 0.577. In orthographic mode it is in world units and
// holds at every depth.
Vector2 Camera::HalfExtent() const {
  float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  return {halfHeight * aspect(), halfHeight};
}

glm::mat4 Camera::worldToCameraMatrix() const {
  const Transform* t = transform();
  // The rightmost factor acts first: move the camera to the origin, then undo its rotation. The
  // transform's scale is left out, so scaling the camera does not change the view.
  return glm::mat4_cast(glm::inverse(glm::quat(t->rotation()))) *
         glm::translate(glm::mat4(1.0f), -glm::vec3(t->position()));
}

glm::mat4 Camera::projectionMatrix() const {
  Vector2 half = HalfExtent();
  // Left-handed with depth from -1 to 1: points in front have positive z, as in the point
  // conversions.
  if (orthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
  return glm::perspectiveLH_NO(fieldOfView * Mathf::Deg2Rad, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Transform* t = transform();
  Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
  Vector2 half = HalfExtent();
  // Perspective: the view widens with distance, so x and y shrink by it.
  float spread = orthographic ? 1.0f : local.z;
  // With orthographic size 5 and aspect 2, half.x is 10, so a point 5 to the right lands at 0.5 +
  // 5 / 10 * 0.5 = 0.75.
  return {0.5f + local.x / (half.x * spread) * 0.5f, 0.5f + local.y / (half.y * spread) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  Vector2 half = HalfExtent();
  float spread = orthographic ? 1.0f : viewport.z;
  // Undoes WorldToViewportPoint: 0.75 becomes 0.5, times a half width of 10 gives 5. In
  // perspective a z of 0 puts every viewport point at the camera's own position.
  Vector3 local((viewport.x * 2 - 1) * half.x * spread, (viewport.y * 2 - 1) * half.y * spread, viewport.z);
  const Transform* t = transform();
  return t->position() + t->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  Rect pixels = pixelRect();
  // The offset matters when the camera covers only part of its target; z passes through unchanged.
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  Rect pixels = pixelRect();
  return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  // The ray starts on the near plane, not at the camera. In perspective this also gives a point
  // distinct from the camera position, from which the direction is taken; orthographic rays are
  // all parallel to forward.
  Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  const Transform* t = transform();
  Vector3 direction = orthographic ? t->forward() : (origin - t->position()).normalized();
  return {origin, direction};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer) {
  // A null buffer is ignored. Adding the same buffer twice keeps two entries.
  if (buffer) commandBuffers_.emplace_back(event, std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer) {
  // Compares pointers, not contents, and removes every matching entry for this event; the same
  // buffer under another event stays.
  std::erase_if(commandBuffers_, [&](const auto& entry) { return entry.first == event && entry.second == buffer; });
}

void Camera::RemoveCommandBuffers(CameraEvent event) {
  std::erase_if(commandBuffers_, [&](const auto& entry) { return entry.first == event; });
}

// Gives the buffers in the order they were added. The list is a copy, but the buffers in it are
// shared with the camera.
std::vector<std::shared_ptr<CommandBuffer>> Camera::GetCommandBuffers(CameraEvent event) const {
  std::vector<std::shared_ptr<CommandBuffer>> out;
  for (const auto& [at, buffer] : commandBuffers_) {
    if (at == event) out.push_back(buffer);
  }
  return out;
}

// Passes the camera's plain settings to the visitor; targetTexture, aspect_ and the command
// buffers are not among them.
void Camera::Reflect(Fields& f) {
  f("orthographic", orthographic);
  f("orthographicSize", orthographicSize);
  f("fieldOfView", fieldOfView);
  f("nearClipPlane", nearClipPlane);
  f("farClipPlane", farClipPlane);
  f("rect", rect);
  f("depth", depth);
  f("cullingMask", cullingMask);
  f("clearFlags", clearFlags);
  f("backgroundColor", backgroundColor);
  f("allowHDR", allowHDR);
  f("allowMSAA", allowMSAA);
}

}  // namespace engine
