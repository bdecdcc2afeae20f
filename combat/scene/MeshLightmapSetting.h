#pragma once
// The baked-light assignment of an object's renderers, captured when the
// scene was authored: when the scene starts it marks the object and all below
// it static, gives each listed renderer its lightmap and the part of it, and
// then removes itself. The three lists run in step; extra entries of a longer
// list are ignored.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

class MeshLightmapSetting : public engine::Behaviour {
 public:
  void Start() override;

  void Reflect(engine::Fields& f) override {
    f("renders", renders);
    f("lightmapIndex", lightmapIndex);
    f("lightmapScaleOffset", lightmapScaleOffset);
  }

  std::vector<engine::Ref<engine::Renderer>> renders;
  std::vector<int> lightmapIndex;
  std::vector<engine::Vector4> lightmapScaleOffset;  // (scale x, scale y, offset x, offset y)
};
