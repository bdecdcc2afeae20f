#pragma once
// What one draw needs beside its vertices: texture, colour, the material's
// effects, stencil, blending and depth. Draws of equal state are batched.

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// How the texture reads.
enum class TextureMode : std::int32_t {
  Picture = 0,  // multiplies the colour
  Coverage = 1, // a glyph: its red channel is the alpha
  Blob = 2,     // no texture: a round spot fading from its centre (shadows, particles)
};

// The stencil test of a draw, with the engine's numbering of comparisons and operations (as
// StencilMaterial records them in a material).
struct StencilState {
  bool enabled = false;
  int compare = 8;    // CompareFunction: 8 always
  int operation = 0;  // StencilOp on pass: 0 keep
  int reference = 0;
  int readMask = 255;
  int writeMask = 255;
  bool operator==(const StencilState&) const = default;
};

struct DrawState {
  std::uint32_t texture = 0;  // GL name; 0 draws white
  TextureMode mode = TextureMode::Picture;
  Color color = Color::white;
  bool lit = false;      // shaded by the sun and the ambient light
  float threshold = 0;   // dissolve: the share of the surface burnt away (0 none)
  bool clip = false;     // draws only inside `clipRect` (world x/y: min x, min y, max x, max y)
  Vector4 clipRect;
  StencilState stencil;
  int colorMask = 15;    // ColorWriteMask bits: 8 red, 4 green, 2 blue, 1 alpha
  bool blend = true;
  bool depthTest = false;
  bool depthWrite = false;
  bool cullBack = false;

  bool operator==(const DrawState& o) const {
    return texture == o.texture && mode == o.mode && color == o.color && lit == o.lit && threshold == o.threshold &&
           clip == o.clip && clipRect.x == o.clipRect.x && clipRect.y == o.clipRect.y && clipRect.z == o.clipRect.z &&
           clipRect.w == o.clipRect.w && stencil == o.stencil && colorMask == o.colorMask && blend == o.blend &&
           depthTest == o.depthTest && depthWrite == o.depthWrite && cullBack == o.cullBack;
  }
};

// One vertex as the program reads it.
struct GpuVertex {
  float position[3];
  std::uint8_t color[4];
  float uv[2];
  float normal[3];
};

inline GpuVertex MakeVertex(const Vector3& p, const Color& c, const Vector2& uv, const Vector3& n = {0, 0, -1}) {
  auto byte = [](float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
  return {{p.x, p.y, p.z}, {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}, {uv.x, uv.y}, {n.x, n.y, n.z}};
}

}  // namespace engine
