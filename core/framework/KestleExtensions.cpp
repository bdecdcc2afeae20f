/*
 * Resets the placement of transforms after they are put under a parent.
 */
#include "core/framework/KestleExtensions.h"

#include "engine/core/Debug.h"
#include "engine/ui/RectTransform.h"

void KestleExtensions::SetTransformOrigin(engine::Transform* transform) {
  if (!transform) return;
  transform->SetLocalPosition(engine::Vector3::zero);
  transform->SetLocalRotation(engine::Quaternion::identity);
  transform->SetLocalScale(engine::Vector3::one);
}

void KestleExtensions::SetUIStretch(engine::Transform* transform) {
  // The cast also yields null for a null transform, so both cases end in the error below, which
  // must not ask a null transform for its name.
  auto* rect = dynamic_cast<engine::RectTransform*>(transform);
  if (!rect) {
    engine::Debug::LogError("SetUIStretch needs a RectTransform: " + (transform ? transform->name() : std::string("null")));
    return;
  }
  rect->SetOffsetMin(engine::Vector2::zero);
  rect->SetOffsetMax(engine::Vector2::zero);
}
