/*
 * Hands the mask rectangle's bounds to the sprite materials once, in Start, so a rectangle that
 * moves later is not followed.
 */
#include "combat/effects/ParticleSystemMask.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void ParticleSystemMask::Start() {
  if (!_maskRectTran) {
    engine::Debug::LogWarning("ParticleSystemMask on " + gameObject()->name() + " has no mask rectangle");
    return;
  }
  // Bottom left, top left, top right, bottom right.
  const auto corners = _maskRectTran->GetWorldCorners();
  for (const auto& venom : _venoms) {
    if (!venom) continue;
    for (auto* sprite : venom->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      // Writing to the shared material gives the same bounds to every sprite that uses it,
      // including ones outside `_venoms`.
      auto material = sprite->sharedMaterial();
      if (!material) continue;
      // Corners 0 and 2 lie diagonally opposite, so these two hold both minima and both maxima.
      material->SetFloat("_MinX", corners[0].x);
      material->SetFloat("_MinY", corners[0].y);
      material->SetFloat("_MaxX", corners[2].x);
      material->SetFloat("_MaxY", corners[2].y);
    }
  }
}
