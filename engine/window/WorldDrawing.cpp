/*
 * Draws the world for one camera by turning each renderer into meshes, quads or ribbons for the
 * DrawDevice. Draw stores the camera, eye and frustum, splits the renderers into opaque and
 * blended queues, and sends them through DrawRenderer with the projected shadows in between. Run
 * plays a command buffer through the same DrawRenderer without setting a view, so it relies on
 * what the last Draw stored. Look turns a material into draw state for all of them; sprites,
 * ribbons and particles then override parts of it. The queues and ribbon_ are scratch storage,
 * refilled on each use.
 */
#include "engine/window/WorldDrawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/window/DrawDevice.h"
#include "engine/window/MeshLibrary.h"
#include "engine/window/SceneContents.h"
#include "engine/window/TextureCache.h"
#include "engine/window/TrailHistory.h"

namespace engine {
namespace {

constexpr Color kNoMaterial{0.72f, 0.72f, 0.74f, 1};  // a renderer without a material: plain grey
constexpr Color kShadow{0, 0, 0, 0.45f};
constexpr int kParticlesShown = 6;
constexpr float kParticleSpan = 0.05f;  // a particle's half size at most, per metre away from the eye

// Ignores letter case. The casts matter because tolower is undefined for negative char values.
bool Contains(std::string_view text, std::string_view part) {
  return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         }) != text.end();
}

// Layer n is bit n of the mask, so layer 3 is seen when bit 8 is set.
bool Seen(const Camera& camera, const Component& c) {
  return (camera.cullingMask & (1 << c.gameObject()->layer())) != 0;
}

// The box a shape fills in its own space, for culling.
Bounds ShapeBounds(MeshLibrary::Shape shape) {
  // These boxes must enclose the meshes MeshLibrary holds, or DrawShape would cull shapes that are
  // still partly in view.
  switch (shape) {
    case MeshLibrary::Shape::Capsule:
    case MeshLibrary::Shape::Cylinder:
      return {Vector3::zero, {1, 2, 1}};
    case MeshLibrary::Shape::Plane:
      return {Vector3::zero, {10, 0, 10}};
    case MeshLibrary::Shape::Quad:
      return {Vector3::zero, {1, 1, 0}};
    default:
      return {Vector3::zero, {1, 1, 1}};
  }
}

// A skinned renderer holds its mesh itself, the others take it from a MeshFilter on the same
// object. Null is a valid answer, which MeshLibrary::For accepts.
const Mesh* MeshOf(const Renderer& renderer) {
  if (auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) return skinned->sharedMesh.get();
  const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh.get() : nullptr;
}

bool IsShape(const Renderer& renderer) {
  return dynamic_cast<const MeshRenderer*>(&renderer) || dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
}

// The world box of what is drawn: a shape's as drawn, other renderers' their own.
Bounds DrawnBounds(const Renderer& renderer) {
  if (!IsShape(renderer)) return renderer.bounds();
  const MeshLibrary::Choice choice = MeshLibrary::For(MeshOf(renderer));
  // Right to left: fit takes the shape into the mesh's space, then the object's matrix takes it
  // into the world. DrawShape builds its model matrix the same way, so box and drawing agree.
  return ShapeBounds(choice.shape).Transformed(renderer.transform()->localToWorldMatrix() * choice.fit);
}

// A stable pseudo-random value in 0..1 for particle `k` of a system.
float Scatter(int seed, int k) {
  // The remainder keeps the sine's argument small: with a huge id, a float would lose the
  // differences between neighbouring values of k.
  float v = std::sin(static_cast<float>(seed % 9973) * 12.9898f + static_cast<float>(k) * 78.233f) * 43758.5453f;
  // floor rounds down for negative values too, so -0.3 becomes 0.7 and the result does not go
  // below 0.
  return v - std::floor(v);
}

}  // namespace

WorldDrawing::WorldDrawing(DrawDevice& device, TextureCache& textures, MeshLibrary& meshes, const TrailHistory& trails)
    : device_(device), textures_(textures), meshes_(meshes), trails_(trails) {}

// Works from words in the shader's name and from the properties the material has, as no shader of
// the material itself is run. Looking up the texture may upload it and marks it as sampled in this
// frame.
DrawState WorldDrawing::Look(const Material* material) {
  DrawState s;
  s.depthTest = true;
  if (!material) {
    s.color = kNoMaterial;
    s.lit = true;
    s.blend = false;
    s.depthWrite = true;
    return s;
  }
  const std::string_view shader = material->shaderName;
  // Returns before colour and texture are read, so a silhouette keeps DrawState's own defaults for
  // them.
  if (Contains(shader, "ShadowCaster")) {  // silhouettes for projected shadows
    s.blend = false;
    s.depthWrite = true;
    return s;
  }
  // _Color wins over _TintColor when a material has both.
  s.color = material->HasProperty("_Color")       ? material->GetColor("_Color")
            : material->HasProperty("_TintColor") ? material->GetColor("_TintColor")
                                                  : Color::white;
  s.texture = textures_.TextureFor(material->GetTexture("_MainTex"));
  if (material->HasProperty("_Threshold")) s.threshold = material->GetFloat("_Threshold");
  // _MinX alone decides whether there is a clip rectangle; the other three sides are then read
  // without a check.
  if (material->HasProperty("_MinX")) {
    s.clip = true;
    s.clipRect = {material->GetFloat("_MinX"), material->GetFloat("_MinY"), material->GetFloat("_MaxX"),
                  material->GetFloat("_MaxY")};
  }
  s.lit = !(Contains(shader, "Unlit") || Contains(shader, "UI/") || Contains(shader, "Sprite") ||
            Contains(shader, "Particle") || Contains(shader, "Projector"));
  // An alpha below 0.999 blends whatever the shader is called, so an otherwise opaque material
  // faded to 0.5 moves to the blended queue.
  s.blend = s.color.a < 0.999f || Contains(shader, "Transparent") || Contains(shader, "Particle") ||
            Contains(shader, "Sprite") || Contains(shader, "Additive") || Contains(shader, "Fade");
  // A blended surface must not fill the depth, or it would hide what is drawn behind it later.
  s.depthWrite = !s.blend;
  return s;
}

// Decides the queue. Renderers that are not shapes are always blended, because their draw methods
// force blending whatever the material says; a shape without a material is opaque, as in Look.
bool WorldDrawing::IsBlended(const Renderer& renderer) {
  if (!IsShape(renderer)) return true;
  const std::shared_ptr<Material> material = renderer.sharedMaterial();
  return material && Look(material.get()).blend;
}

void WorldDrawing::Draw(const Camera& camera, const SceneContents& contents) {
  // These three come first: culling, ribbons, particles and shadow blobs all read them.
  camera_ = &camera;
  eye_ = camera.transform()->position();
  frustum_ = GeometryUtility::CalculateFrustumPlanes(camera);
  device_.SetView(camera.projectionMatrix() * camera.worldToCameraMatrix());
  opaque_.clear();
  blended_.clear();
  for (const Renderer* renderer : contents.renderers) {
    if (!Seen(camera, *renderer)) continue;
    if (IsBlended(*renderer)) {
      // Squared distances sort in the same order as true ones and save the root.
      blended_.push_back({renderer, (renderer->transform()->position() - eye_).sqrMagnitude()});
    } else {
      const Bounds box = DrawnBounds(*renderer);
      // Measures to the nearest point of the box, not its centre, so a large floor under the eye
      // counts as near. Clamping the eye to the box gives that point: for a box from 3 to 5 on an
      // axis and the eye at 0 it is 3, and an eye inside the box gives distance 0.
      opaque_.push_back({renderer, (Vector3::Max(box.min(), Vector3::Min(eye_, box.max())) - eye_).sqrMagnitude()});
    }
  }
  // Near to far: what stands in front fills the depth first, so the pixels it hides are never shaded.
  std::sort(opaque_.begin(), opaque_.end(), [](const Queued& a, const Queued& b) { return a.distance < b.distance; });
  for (const Queued& q : opaque_) DrawRenderer(*q.renderer, nullptr);
  // The blobs need the depth of the opaque things to be hidden by them, and must come before the
  // blended ones, which write no depth. Cameras that draw into textures get no blobs.
  if (!camera.targetTexture) DrawShadowBlobs(contents);
  std::stable_sort(blended_.begin(), blended_.end(), [](const Queued& a, const Queued& b) {
    // Sorting order outranks distance: order 1 is drawn after order 0 even when it is farther
    // away. Within one order it goes far to near, so nearer layers blend over farther ones, and
    // the stable sort keeps exact ties in the order of the scene walk.
    if (a.renderer->sortingOrder != b.renderer->sortingOrder)
      return a.renderer->sortingOrder < b.renderer->sortingOrder;
    return a.distance > b.distance;
  });
  for (const Queued& q : blended_) DrawRenderer(*q.renderer, nullptr);
  device_.Flush();
}

// Plays the commands strictly in their recorded order, with no sorting and no layer check; shapes
// are still culled against the stored frustum.
void WorldDrawing::Run(const CommandBuffer& buffer) {
  for (const RenderCommand& command : buffer.commands()) {
    if (command.kind == RenderCommand::Kind::ClearRenderTarget) {
      device_.Clear(command.clearColor, command.backgroundColor, command.clearDepth, false);
    } else if (const Renderer* renderer = command.renderer.get()) {
      DrawRenderer(*renderer, command.material.get());
    }
  }
  device_.Flush();
}

// A replacement material stands in for the renderer's own, as command buffers ask for. A renderer
// of a kind not tested for here draws nothing.
void WorldDrawing::DrawRenderer(const Renderer& renderer, const Material* replacement) {
  const Material* material = replacement ? replacement : renderer.sharedMaterial().get();
  if (IsShape(renderer)) {
    DrawShape(renderer, material);
  } else if (dynamic_cast<const SpriteRenderer*>(&renderer)) {
    DrawSprite(renderer, material);
  } else if (dynamic_cast<const LineRenderer*>(&renderer)) {
    DrawLine(renderer, material);
  } else if (dynamic_cast<const TrailRenderer*>(&renderer)) {
    DrawTrail(renderer, material);
  } else if (dynamic_cast<const ParticleSystemRenderer*>(&renderer)) {
    DrawParticles(renderer, material);
  }
}

void WorldDrawing::DrawShape(const Renderer& renderer, const Material* material) {
  const MeshLibrary::Choice choice = MeshLibrary::For(MeshOf(renderer));
  const glm::mat4 model = renderer.transform()->localToWorldMatrix() * choice.fit;
  // The box is tested in world space after the full transform, so rotation and scale are taken
  // into account. Only shapes are culled here; the other kinds go to the device untested.
  if (!GeometryUtility::TestPlanesAABB(frustum_, ShapeBounds(choice.shape).Transformed(model))) return;
  device_.DrawMesh(meshes_.Get(choice.shape), model, Look(material));
}

void WorldDrawing::DrawSprite(const Renderer& renderer, const Material* material) {
  const auto& spriteRenderer = static_cast<const SpriteRenderer&>(renderer);
  const Sprite* sprite = spriteRenderer.sprite.get();
  if (!sprite) return;
  DrawState state = Look(material);
  // Overrides what Look chose, so a sprite is flat, blended and leaves the depth alone under any
  // material. Its picture comes from the sprite, not from the material's _MainTex.
  state.lit = false;
  state.blend = true;
  state.depthWrite = false;
  state.texture = textures_.TextureFor(sprite->texture);
  const Bounds box = sprite->bounds();
  const glm::mat4& m = renderer.transform()->localToWorldMatrix();
  auto at = [&](float x, float y) { return Vector3(glm::vec3(m * glm::vec4(x, y, 0, 1))); };
  const Vector3 lo = box.min(), hi = box.max();
  // Lower left, upper left, upper right, lower right. DrawParticles passes its corners in the same
  // order, which has to agree with how AddQuad lays out the uv rectangle.
  const Vector3 corners[4] = {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
  Rect uv(0, 0, 1, 1);
  // Without a texture of known size there is nothing to divide by, and the whole 0..1 range is
  // used.
  if (sprite->texture && sprite->texture->width > 0 && sprite->texture->height > 0) {
    const float w = static_cast<float>(sprite->texture->width), h = static_cast<float>(sprite->texture->height);
    // From pixels to fractions of the texture: a rect at x 64, 32 wide, in a texture 128 wide
    // starts at 0.5 and spans 0.25.
    uv = Rect(sprite->rect.x / w, sprite->rect.y / h, sprite->rect.width / w, sprite->rect.height / h);
  }
  device_.AddQuad(state, corners, spriteRenderer.color, uv);
}

void WorldDrawing::DrawLine(const Renderer& renderer, const Material* material) {
  const auto& line = static_cast<const LineRenderer&>(renderer);
  const std::vector<Vector3>& points = line.positions();
  if (points.size() < 2) return;
  const glm::mat4& m = renderer.transform()->localToWorldMatrix();
  ribbon_.clear();
  for (const Vector3& p : points) {
    // World-space points are taken as they are; the others follow the object's matrix.
    ribbon_.push_back(line.useWorldSpace ? p : Vector3(glm::vec3(m * glm::vec4(glm::vec3(p), 1))));
  }
  DrawRibbon(material, {line.startWidth, line.endWidth}, {line.startColor, line.endColor});
}

void WorldDrawing::DrawTrail(const Renderer& renderer, const Material* material) {
  const auto& trail = static_cast<const TrailRenderer&>(renderer);
  const std::vector<TrailHistory::Point>* points = trails_.Find(trail);
  if (!points) return;
  // From the object back along the points it left, fading out toward the oldest.
  ribbon_.clear();
  // Starting at the object keeps the ribbon attached to it, and puts startWidth and full opacity
  // at that end.
  ribbon_.push_back(trail.transform()->position());
  for (auto it = points->rbegin(); it != points->rend(); ++it) {
    // The newest point is often where the object is now; adding it again would make a segment
    // without length or direction.
    if ((it->position - ribbon_.back()).sqrMagnitude() > 1e-8f) ribbon_.push_back(it->position);
  }
  if (ribbon_.size() < 2) return;
  DrawRibbon(material, {trail.startWidth, trail.endWidth}, {Color::white, Color(1, 1, 1, 0)});
}

// Draws ribbon_ as a strip facing the eye. It must hold at least two points, which both callers
// check, because n - 1 is unsigned and would wrap round for an empty ribbon.
void WorldDrawing::DrawRibbon(const Material* material, const std::pair<float, float>& widths,
                              const std::pair<Color, Color>& colors) {
  DrawState state = Look(material);
  state.lit = false;
  state.blend = true;
  state.depthWrite = false;
  const std::vector<Vector3>& points = ribbon_;
  float total = 0;
  // The whole length is needed first, so that width and colour change with distance and not with
  // the number of points: points at 0, 1 and 4 get t 0, 0.25 and 1.
  for (std::size_t i = 1; i < points.size(); ++i) total += (points[i] - points[i - 1]).magnitude();
  const std::size_t n = points.size();
  // Two vertices per point and two triangles per segment: 3 points take 6 vertices and 12 indices.
  DrawDevice::Room room = device_.Reserve(state, n * 2, (n - 1) * 6);
  float along = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Vector3 p = points[i];
    if (i > 0) along += (p - points[i - 1]).magnitude();
    const float t = total > 0 ? along / total : 0;
    // An inner point takes the direction between its two neighbours, which smooths the bends; an
    // end point has only its one segment.
    const Vector3 direction = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
    // At right angles to both the ribbon and the line to the eye, so the flat side turns to the
    // viewer. When the ribbon points straight at the eye the product vanishes and cannot be
    // normalized, so the camera's right stands in.
    Vector3 side = Vector3::Cross(direction, eye_ - p);
    side = side.sqrMagnitude() > 1e-12f ? side.normalized() : camera_->transform()->right();
    const float half = Mathf::Lerp(widths.first, widths.second, t) * 0.5f;
    const Color color = Color::Lerp(colors.first, colors.second, t);
    room.vertices[i * 2] = MakeVertex(p - side * half, color, {t, 0});
    room.vertices[i * 2 + 1] = MakeVertex(p + side * half, color, {t, 1});
  }
  for (std::uint32_t i = 0; i + 1 < n; ++i) {
    // room.base shifts the indices to where the reserved vertices begin. With base 100 and i 1, a
    // is 102 and the triangles are 102, 103, 105 and 105, 104, 102.
    const std::uint32_t a = room.base + i * 2;
    const std::uint32_t quad[6] = {a, a + 1, a + 3, a + 3, a + 2, a};
    std::copy(quad, quad + 6, room.indices + i * 6);
  }
}

// Stores no particles: each one's place, size and fade follow from the system's time and the
// renderer's id, so the same moment always gives the same picture for a given view.
void WorldDrawing::DrawParticles(const Renderer& renderer, const Material* material) {
  const ParticleSystem* system = renderer.GetComponent<ParticleSystem>();
  if (!system || !system->IsAlive()) return;
  DrawState state = Look(material);
  state.lit = false;
  state.blend = true;
  state.depthWrite = false;
  // Texture 0 means the material names none; one without pixels has the checkerboard's name and
  // keeps it.
  if (state.texture == 0) state.mode = TextureMode::Blob;
  const Transform* t = renderer.transform();
  const Vector3 centre = t->position(), scale = t->lossyScale();
  // The largest axis sets the size: scale 1 gives 0.3, and an object scaled to almost nothing
  // still gets 0.03.
  const float size = 0.3f * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z), 0.1f});
  const Vector3 right = camera_->transform()->right(), up = camera_->transform()->up();
  // The lower limit also keeps a lifetime of 0 from becoming a division by zero in the phase.
  const float life = std::max(system->main.startLifetime, 0.05f);
  const int seed = renderer.GetInstanceID();
  // Each shown particle is born in turn and drifts outwards, fading, over its life.
  for (int k = 0; k < kParticlesShown; ++k) {
    // The births are spread evenly over one life. With life 3 and time 1, particle 3 is at (1 +
    // 1.5) / 3, about 0.83 of its way.
    const float phase = std::fmod(system->time() + life * static_cast<float>(k) / kParticlesShown, life) / life;
    // The offsets 17 and 31 give each axis its own values, as k stays below 6. Sideways drift goes
    // both ways, vertical drift only up.
    const Vector3 drift(Scatter(seed, k) - 0.5f, Scatter(seed, k + 17) * 0.8f, Scatter(seed, k + 31) - 0.5f);
    const Vector3 p = centre + drift * (size * 3 * phase);
    // A wisp at the lens (a shell's smoke before the hand camera) would cover the screen, layer on layer.
    const float half = std::min(size * (0.6f + 0.6f * phase), kParticleSpan * (p - eye_).magnitude());
    // With size 0.3 and phase 1, half is 0.36 from 7.2 m outwards, but at 2 m the span limit
    // brings it down to 0.1.
    const Vector3 corners[4] = {p - right * half - up * half, p - right * half + up * half,
                                p + right * half + up * half, p + right * half - up * half};
    device_.AddQuad(state, corners, Color(1, 1, 1, 1 - phase), Rect(0, 0, 1, 1));
  }
}

// Stands in for projected shadow textures: a projector's camera is not rendered here, its command
// buffers only tell which renderers cast, and each of those gets a dark spot at its feet.
void WorldDrawing::DrawShadowBlobs(const SceneContents& contents) {
  DrawState state;
  state.mode = TextureMode::Blob;
  state.color = kShadow;
  state.depthTest = true;
  for (const Projector* projector : contents.projectors) {
    const Camera* shadowCamera = projector->GetComponent<Camera>();
    if (!projector->material || !shadowCamera) continue;
    // Visits the events by number, so AfterEverything has to stay the last value of CameraEvent.
    for (int e = 0; e <= static_cast<int>(CameraEvent::AfterEverything); ++e) {
      for (const auto& buffer : shadowCamera->GetCommandBuffers(static_cast<CameraEvent>(e))) {
        for (const RenderCommand& command : buffer->commands()) {
          const Renderer* caster = command.renderer.get();
          // The layer test uses the camera being drawn, not the shadow camera, so a caster hidden
          // from this view leaves no spot.
          if (command.kind != RenderCommand::Kind::DrawRenderer || !caster || !Seen(*camera_, *caster)) continue;
          const Bounds box = DrawnBounds(*caster);
          // Wider than the caster, but never under 0.3: a half width of 0.5 gives 0.8, while 0.1
          // would give 0.16 and becomes 0.3.
          const float rx = std::max(box.extents.x * 1.6f, 0.3f), rz = std::max(box.extents.z * 1.6f, 0.3f);
          const float y = box.min().y + 0.02f;  // just above the ground the caster stands on
          const Vector3 c(box.center.x, y, box.center.z);
          const Vector3 corners[4] = {c + Vector3(-rx, 0, -rz), c + Vector3(-rx, 0, rz), c + Vector3(rx, 0, rz),
                                      c + Vector3(rx, 0, -rz)};
          device_.AddQuad(state, corners, Color::white, Rect(0, 0, 1, 1));
        }
      }
    }
  }
}

}  // namespace engine
