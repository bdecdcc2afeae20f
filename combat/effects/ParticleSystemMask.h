#pragma once
// Clips the sprites below `_venoms` to the interface rectangle `_maskRectTran`:
// on the first frame the rectangle's world corners go to their shared
// materials as "_MinX", "_MinY", "_MaxX" and "_MaxY", which the clipping shader
// reads. `_particlesSystems` is authored but not read.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

class ParticleSystemMask : public engine::Behaviour {
 public:
  void Start() override;

  void Reflect(engine::Fields& f) override {
    f("_maskRectTran", _maskRectTran);
    f("_venoms", _venoms);
    f("_particlesSystems", _particlesSystems);
  }

  engine::Ref<engine::RectTransform> _maskRectTran;
  std::vector<engine::Ref<engine::Transform>> _venoms;
  std::vector<engine::Ref<engine::ParticleSystem>> _particlesSystems;
};
