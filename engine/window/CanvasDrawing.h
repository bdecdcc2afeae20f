#pragma once
// Draws the canvases. Each root canvas, and each canvas below one that sorts
// on its own, is a group: overlay groups draw over everything in sorting
// order, camera groups after their camera's world. A group's graphics draw in
// hierarchy order with their meshes and colours (the tint and the alpha of
// the canvas groups above them), their texture (an image's sprite, a raw
// image's texture, a text's glyphs, else the material's "_MainTex") and the
// stencil their material records for masks; once the objects below a mask
// are drawn, its graphic draws again with the unmask material, clearing its
// bit. A group's graphics are gathered once a frame, so the drawing can
// start at the last opaque picture that covers the screen (a screen's
// background): nothing before it would show.

#include <cstddef>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/window/DrawState.h"

namespace engine {

class Camera;
class Canvas;
class DrawDevice;
class GameObject;
class Graphic;
class GlyphAtlas;
class Material;
class Text;
class TextureCache;
class Transform;

class CanvasDrawing {
 public:
  CanvasDrawing(DrawDevice& device, TextureCache& textures, GlyphAtlas& glyphs);

  // The groups of this frame and their graphics, in drawing order.
  void Collect();
  // The last graphic of the groups `camera` shows (the overlay's with a null camera) whose opaque pixels fill
  // its whole view, seen through `view` (to clip space); `pixel` is the tolerance, in clip units.
  std::optional<std::size_t> FindCover(const Camera* camera, const glm::mat4& view, float pixel);
  // Draws the groups `camera` shows, or with a null camera the overlay groups, seen through `view`, from graphic
  // `from` on. `windowScale` is window pixels per screen pixel, for the size glyphs are drawn at.
  void Draw(const Camera* camera, const glm::mat4& view, float windowScale, std::size_t from = 0);

 private:
  struct Group {
    Canvas* canvas;
    Camera* camera;  // null: overlay
    int sortingOrder;
  };
  struct Item {
    Graphic* graphic;
    const Material* material;  // the unmask material of a mask's second draw; else null
    float alpha;               // of the canvas groups above
    std::size_t group;
  };
  void Visit(Transform* t, float alpha, std::size_t group);
  bool Covers(const Item& item, const glm::mat4& view, float pixel);
  void DrawGraphic(Graphic& graphic, const Material* material, float alpha);
  void DrawGlyphs(Text& text, const DrawState& state, const glm::mat4& m, const Color& multiply);
  // Screen pixels per unit of the graphic's rect, times the window's scale.
  float PixelsPerUnit(const Graphic& graphic) const;

  DrawDevice& device_;
  TextureCache& textures_;
  GlyphAtlas& glyphs_;
  std::vector<Group> groups_;
  std::vector<Item> items_;
  const Group* current_ = nullptr;
  float windowScale_ = 1;
};

}  // namespace engine
