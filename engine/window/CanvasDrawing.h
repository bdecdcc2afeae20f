#pragma once
// Draws the canvases. Each root canvas, and each canvas below one that sorts
// on its own, is a group: overlay groups draw over everything in sorting
// order, camera groups after their camera's world. A group's graphics draw in
// hierarchy order with their meshes and colours (the tint and the alpha of
// the canvas groups above them), their texture (an image's sprite, a raw
// image's texture, a text's glyphs, else the material's "_MainTex") and the
// stencil their material records for masks; once the objects below a mask
// are drawn, its graphic draws again with the unmask material, clearing its
// bit.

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

  // The groups of this frame, in drawing order.
  void Collect();
  // Draws the groups `camera` shows (with its view set on the device), or with a null camera the
  // overlay groups in `overlayView` (screen pixels). `windowScale` is window pixels per screen pixel,
  // for the size glyphs are drawn at.
  void Draw(const Camera* camera, const glm::mat4& overlayView, float windowScale);

 private:
  struct Group {
    Canvas* canvas;
    Camera* camera;  // null: overlay
    int sortingOrder;
  };
  void DrawGroup(const Group& group);
  void Visit(Transform* t, float alpha, const Canvas* groupCanvas);
  void DrawGraphic(Graphic& graphic, const Material* material, float alpha);
  void DrawGlyphs(Text& text, const DrawState& state, const glm::mat4& m, const Color& multiply);
  // Screen pixels per unit of the graphic's rect, times the window's scale.
  float PixelsPerUnit(const Graphic& graphic) const;

  DrawDevice& device_;
  TextureCache& textures_;
  GlyphAtlas& glyphs_;
  std::vector<Group> groups_;
  const Group* current_ = nullptr;
  float windowScale_ = 1;
};

}  // namespace engine
