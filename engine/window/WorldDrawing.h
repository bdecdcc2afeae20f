#pragma once
// Draws the world as one camera sees it: mesh renderers (lit shapes in their
// materials' colour and texture, the dissolve "_Threshold" eating them away),
// then, blended, projector shadows as dark blobs under what their shadow
// cameras draw, sprites, lines as ribbons facing the camera, trails as such
// ribbons through the points they left (fading to their ends), and particle
// systems as a few camera-facing quads while they live, in sorting order and
// then from far to near. Command buffers draw their renderers with their own
// materials.

#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/GeometryUtility.h"
#include "engine/window/DrawState.h"

namespace engine {

class Camera;
class CommandBuffer;
class DrawDevice;
class Material;
class MeshLibrary;
class Renderer;
class TextureCache;
class TrailHistory;
struct SceneContents;

class WorldDrawing {
 public:
  WorldDrawing(DrawDevice& device, TextureCache& textures, MeshLibrary& meshes, const TrailHistory& trails);

  // Sets the camera's view on the device, then draws what it sees of `contents`.
  void Draw(const Camera& camera, const SceneContents& contents);
  // The commands of `buffer`, with the view of the last Draw.
  void Run(const CommandBuffer& buffer);
  // The look of a material: colour ("_Color", else "_TintColor"), texture ("_MainTex"),
  // dissolve, clip rectangle ("_MinX".."_MaxY"), lighting and blending by its shader's name.
  DrawState Look(const Material* material);

 private:
  struct Queued {
    const Renderer* renderer;
    float distance;  // squared, from the camera: opaque ones are drawn near to far, blended ones far to near
  };
  void DrawRenderer(const Renderer& renderer, const Material* replacement);
  void DrawShape(const Renderer& renderer, const Material* material);
  void DrawSprite(const Renderer& renderer, const Material* material);
  void DrawLine(const Renderer& renderer, const Material* material);
  void DrawTrail(const Renderer& renderer, const Material* material);
  // A ribbon facing the camera through `ribbon_`, its widths and colours from its first point to its last.
  void DrawRibbon(const Material* material, const std::pair<float, float>& widths,
                  const std::pair<Color, Color>& colors);
  void DrawParticles(const Renderer& renderer, const Material* material);
  void DrawShadowBlobs(const SceneContents& contents);
  bool IsBlended(const Renderer& renderer);

  DrawDevice& device_;
  TextureCache& textures_;
  MeshLibrary& meshes_;
  const TrailHistory& trails_;
  const Camera* camera_ = nullptr;
  Vector3 eye_;
  std::array<Plane, 6> frustum_{};
  std::vector<Queued> opaque_;
  std::vector<Queued> blended_;
  std::vector<Vector3> ribbon_;  // the points of the ribbon being drawn
};

}  // namespace engine
