/*
 * Builds a small set of basic shapes once, uploads them, and picks one with a fitting matrix for a
 * given mesh. The constructor runs AddShape for each Shape value, which fills a Builder by hand,
 * through AddCube, or by turning a profile around the y axis in AddLathe. For then only chooses
 * among the uploaded shapes: by the mesh's name, or else a cube stretched over its bounds.
 */
#include "engine/window/MeshLibrary.h"

#include <cmath>
#include <string_view>
#include <vector>

#include <glm/ext/matrix_transform.hpp>

#include "engine/io/AsciiCase.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

struct Builder {
  std::vector<GpuVertex> vertices;
  std::vector<std::uint32_t> indices;

  std::uint32_t Vertex(const Vector3& p, const Vector3& n, const Vector2& uv) {
    vertices.push_back(MakeVertex(p, Color::white, uv, n));
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }
  // Corners go around the face so that (b - a) x (c - b) points along its normal. The shapes here
  // all keep this order; a reversed one would face the other way.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, c, d, a});
  }
};

void AddCube(Builder& b) {
  // Each face: its normal and the two axes across it.
  const Vector3 faces[6][3] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                               {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                               {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
  for (const auto& f : faces) {
    const Vector3 n = f[0], u = f[1], v = f[2];
    const Vector3 c = n * 0.5f;
    // This order needs v x u = n in the table above. For the +x face c is (0.5, 0, 0) and the
    // first corner (0.5, -0.5, -0.5).
    std::uint32_t first = b.Vertex(c - u * 0.5f - v * 0.5f, n, {0, 0});
    b.Vertex(c - u * 0.5f + v * 0.5f, n, {0, 1});
    b.Vertex(c + u * 0.5f + v * 0.5f, n, {1, 1});
    b.Vertex(c + u * 0.5f - v * 0.5f, n, {1, 0});
    b.Quad(first, first + 1, first + 2, first + 3);
  }
}

// A surface of revolution around y: `profile` gives (radius, height) from the bottom up.
void AddLathe(Builder& b, const std::vector<Vector2>& profile, int segments) {
  const auto first = static_cast<std::uint32_t>(b.vertices.size());
  for (std::size_t ring = 0; ring < profile.size(); ++ring) {
    // The normal from the slope of the profile around this ring.
    const Vector2 below = profile[ring == 0 ? 0 : ring - 1], above = profile[std::min(ring + 1, profile.size() - 1)];
    const Vector2 slope(above.x - below.x, above.y - below.y);
    // The last column repeats the first one's position with u = 1 instead of 0; sharing those
    // vertices would squeeze the whole texture backwards into the last segment.
    for (int s = 0; s <= segments; ++s) {
      const float angle = 2 * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
      const float cx = std::cos(angle), cz = std::sin(angle);
      const Vector3 p(profile[ring].x * cx, profile[ring].y, profile[ring].x * cz);
      // The slope turned by a quarter: a vertical wall, slope (0, 2), gives an outward normal, and
      // a bottom disc, slope (0.5, 0), one pointing down. Where the neighbouring points coincide
      // there is no slope, and the sign of the height picks up or down.
      Vector3 n(slope.y * cx, -slope.x, slope.y * cz);
      n = n.sqrMagnitude() > 0 ? n.normalized() : Vector3(0, profile[ring].y > 0 ? 1.0f : -1.0f, 0);
      b.Vertex(p, n, {static_cast<float>(s) / static_cast<float>(segments),
                      static_cast<float>(ring) / static_cast<float>(profile.size() - 1)});
    }
  }
  const auto columns = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t ring = 0; ring + 1 < profile.size(); ++ring) {
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      const std::uint32_t a = first + ring * columns + s;
      b.Quad(a, a + columns, a + columns + 1, a + 1);
    }
  }
}

std::vector<Vector2> Arc(float radius, float centreY, float fromDegrees, float toDegrees, int steps) {
  std::vector<Vector2> points;
  // Both ends are included, so 12 steps give 13 points; steps must be above 0.
  for (int i = 0; i <= steps; ++i) {
    const float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) *
                    Mathf::Deg2Rad;
    points.emplace_back(radius * std::cos(a), centreY + radius * std::sin(a));
  }
  return points;
}

void AddShape(Builder& b, MeshLibrary::Shape shape) {
  switch (shape) {
    case MeshLibrary::Shape::Cube:
      AddCube(b);
      break;
    case MeshLibrary::Shape::Sphere:
      AddLathe(b, Arc(0.5f, 0, -90, 90, 12), 20);
      break;
    case MeshLibrary::Shape::Capsule: {
      std::vector<Vector2> profile = Arc(0.5f, -0.5f, -90, 0, 6);
      // The straight side needs no points of its own: it is the band between the lower arc's last
      // ring at -0.5 and the upper arc's first at 0.5.
      for (const Vector2& p : Arc(0.5f, 0.5f, 0, 90, 6)) profile.push_back(p);
      AddLathe(b, profile, 20);
      break;
    }
    case MeshLibrary::Shape::Cylinder:
      // The rim points are doubled to keep the edges sharp. Of the two at (0.5, -1), the first
      // sees only the disc's slope and points down, the second only the wall's and points outward.
      AddLathe(b, {{0, -1}, {0.5f, -1}, {0.5f, -1}, {0.5f, 1}, {0.5f, 1}, {0, 1}}, 20);
      break;
    case MeshLibrary::Shape::Plane: {
      const Vector3 up(0, 1, 0);
      std::uint32_t first = b.Vertex({-5, 0, -5}, up, {0, 0});
      b.Vertex({-5, 0, 5}, up, {0, 1});
      b.Vertex({5, 0, 5}, up, {1, 1});
      b.Vertex({5, 0, -5}, up, {1, 0});
      b.Quad(first, first + 1, first + 2, first + 3);
      break;
    }
    case MeshLibrary::Shape::Quad: {
      const Vector3 back(0, 0, -1);
      std::uint32_t first = b.Vertex({-0.5f, -0.5f, 0}, back, {0, 0});
      b.Vertex({-0.5f, 0.5f, 0}, back, {0, 1});
      b.Vertex({0.5f, 0.5f, 0}, back, {1, 1});
      b.Vertex({0.5f, -0.5f, 0}, back, {1, 0});
      b.Quad(first, first + 1, first + 2, first + 3);
      break;
    }
  }
}

}  // namespace

MeshLibrary::MeshLibrary(DrawDevice& device) {
  for (int i = 0; i < kShapeCount; ++i) {
    Builder b;
    AddShape(b, static_cast<Shape>(i));
    meshes_[static_cast<std::size_t>(i)] = device.Upload(b.vertices, b.indices);
  }
}

MeshLibrary::~MeshLibrary() {
  for (GpuMesh& mesh : meshes_) DrawDevice::Release(mesh);
}

MeshLibrary::Choice MeshLibrary::For(const Mesh* mesh) {
  if (!mesh) return {Shape::Cube, glm::mat4(1.0f)};
  static constexpr std::string_view kNames[kShapeCount] = {"cube", "sphere", "capsule", "cylinder", "plane", "quad"};
  for (int i = 0; i < kShapeCount; ++i) {
    // The index is cast to Shape, so kNames must keep the enum's order. A mesh matched by name
    // ignores its bounds.
    if (EqualsIgnoreCaseAscii(mesh->name(), kNames[i])) return {static_cast<Shape>(i), glm::mat4(1.0f)};
  }
  const Vector3 size = mesh->bounds.size();
  if (size.x <= 0 && size.y <= 0 && size.z <= 0) return {Shape::Cube, glm::mat4(1.0f)};
  // The unit cube is scaled first, then moved. Bounds of size (2, 2, 0) around (0, 1, 0) take the
  // corner (0.5, 0.5, 0.5) to (1, 2, 0.0005); the 0.001 minimum keeps the matrix of a flat mesh
  // invertible.
  const glm::mat4 fit = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(mesh->bounds.center)),
                                   glm::max(glm::vec3(size), glm::vec3(0.001f)));
  return {Shape::Cube, fit};
}

}  // namespace engine
