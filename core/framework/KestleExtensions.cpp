#include "core/framework/KestleExtensions.h"

void KestleExtensions::SetTransformOrigin(engine::Transform* transform) {
  if (!transform) return;
  transform->SetLocalPosition(engine::Vector3::zero);
  transform->SetLocalRotation(engine::Quaternion::identity);
  transform->SetLocalScale(engine::Vector3::one);
}
