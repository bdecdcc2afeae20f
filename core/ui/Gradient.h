#pragma once
// A vertical colour gradient over a graphic's mesh: each vertex takes the
// colour between `bottomColor` at the lowest vertex and `topColor` at the
// highest, in place of the graphic's own. A mesh with no height takes
// `bottomColor`.

#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/MeshModifier.h"

class Gradient : public engine::BaseMeshEffect {
 public:
  engine::Color topColor = engine::Color::white;
  engine::Color bottomColor = engine::Color::black;

  void ModifyMesh(engine::VertexHelper& vh) override;
  void Reflect(engine::Fields& fields) override;

 private:
  std::vector<engine::UIVertex> stream_;  // kept between rebuilds to save allocations
};
