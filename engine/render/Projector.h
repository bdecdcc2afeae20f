#pragma once
// Projects its material's texture along its forward axis onto what lies in
// its frustum (projected shadows), except objects on `ignoreLayers`.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Projector : public Behaviour {
 public:
  bool orthographic = false;
  float orthographicSize = 10;  // half the height of the projected box, in world units
  float fieldOfView = 60;       // degrees, vertical
  float aspectRatio = 1;
  float nearClipPlane = 0.1f, farClipPlane = 100;
  int ignoreLayers = 0;  // layer mask
  std::shared_ptr<Material> material;

  void Reflect(Fields& fields) override;
};

}  // namespace engine
