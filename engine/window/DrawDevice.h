#pragma once
// The GL side of drawing: short programs for plain pictures and plain colours, one with the
// material effects (glyphs, blobs, light, dissolve, clipping), the state it was
// last set to, a stream of batched vertices (consecutive draws of equal state
// become one GL draw), and meshes drawn whole from their own buffers. Needs
// the window's context to be current.

#include <cstdint>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Rect.h"
#include "engine/window/DrawState.h"

namespace engine {

// Vertices and triangles in buffers of their own (a primitive shape).
struct GpuMesh {
  std::uint32_t vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
  int indexCount = 0;
};

class DrawDevice {
 public:
  DrawDevice();
  ~DrawDevice();
  DrawDevice(const DrawDevice&) = delete;
  DrawDevice& operator=(const DrawDevice&) = delete;

  // Sets the view for the draws that follow (flushing what is batched).
  void SetView(const glm::mat4& viewProjection);
  void SetAmbient(const Color& ambient);

  // Room for `vertexCount` vertices and `indexCount` indices of one draw; the returned base is the
  // index of the first vertex (indices written must add it).
  struct Room {
    GpuVertex* vertices;
    std::uint32_t* indices;
    std::uint32_t base;
  };
  Room Reserve(const DrawState& state, std::size_t vertexCount, std::size_t indexCount);
  // A quad through four corners in order round it, its texture spanning `uv`.
  void AddQuad(const DrawState& state, const Vector3 (&corners)[4], const Color& color, const Rect& uv);
  void DrawMesh(const GpuMesh& mesh, const glm::mat4& model, const DrawState& state);
  // Sends what is batched.
  void Flush();
  // Clears the bound target's parts inside the scissor rectangle (the whole target without one).
  void Clear(bool color, const Color& background, bool depth, bool stencil);

  GpuMesh Upload(std::span<const GpuVertex> vertices, std::span<const std::uint32_t> indices);
  static void Release(GpuMesh& mesh);

  std::uint32_t whiteTexture() const { return white_; }
  // Draws since the last call, for the benchmark's counts.
  int TakeDrawCount();

 private:
  void Apply(const DrawState& state, const glm::mat4& model);
  void SetupVertexArray(std::uint32_t vertexArray, std::uint32_t vertexBuffer, std::uint32_t indexBuffer);

  struct Uniforms {
    int viewProjection, model, texture, mode, color, lit, ambient, threshold, clip, clipOn;  // -1 where absent
  };
  struct Program {
    std::uint32_t name = 0;
    Uniforms uniforms{};
  };
  enum : int { kEffects = 0, kPlain = 1, kColour = 2, kLit = 3 };
  Program programs_[4];
  int appliedProgram_ = -1;
  std::uint32_t streamArray_ = 0, streamVertices_ = 0, streamIndices_ = 0, white_ = 0;
  std::size_t streamVertexCapacity_ = 0, streamIndexCapacity_ = 0;

  std::vector<GpuVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  DrawState batchState_;
  bool haveBatch_ = false;

  DrawState applied_;
  bool appliedValid_ = false;
  glm::mat4 appliedModel_{1.0f};
  int drawCount_ = 0;
};

}  // namespace engine
