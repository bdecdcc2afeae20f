#pragma once
// Geometry as the headless engine reads it: how many sub-meshes (one
// material each) and the local bounds. A front end adds the vertices.

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Bounds.h"

namespace engine {

class Mesh : public Asset {
 public:
  explicit Mesh(std::string name = {}, int subMeshCount_ = 1, Bounds bounds_ = {})
      : Asset(std::move(name)), subMeshCount(subMeshCount_), bounds(bounds_) {}

  int subMeshCount = 1;
  Bounds bounds;  // local units
};

}  // namespace engine
