#pragma once
// The shapes meshes are drawn with. The headless engine's meshes carry a name
// and bounds but no vertices, so a mesh named after a primitive ("Cube",
// "Sphere", "Capsule", "Cylinder", "Plane", "Quad", any letter case) is drawn
// as that primitive at its usual size, any other mesh as a box over its
// bounds, and a renderer without a mesh as a unit cube (the shape templates
// give as scaled cubes).

#include <array>

#include <glm/mat4x4.hpp>

#include "engine/window/DrawDevice.h"

namespace engine {

class Mesh;

class MeshLibrary {
 public:
  enum class Shape { Cube, Sphere, Capsule, Cylinder, Plane, Quad };
  static constexpr int kShapeCount = 6;

  explicit MeshLibrary(DrawDevice& device);
  ~MeshLibrary();
  MeshLibrary(const MeshLibrary&) = delete;
  MeshLibrary& operator=(const MeshLibrary&) = delete;

  const GpuMesh& Get(Shape shape) const { return meshes_[static_cast<std::size_t>(shape)]; }

  struct Choice {
    Shape shape;
    glm::mat4 fit;  // from the shape's space to the mesh's
  };
  static Choice For(const Mesh* mesh);

 private:
  std::array<GpuMesh, kShapeCount> meshes_{};
};

}  // namespace engine
