/*
 * Shows a pooled decal at a hit for recycleTime seconds, then puts it back under its idle layer,
 * far out of view.
 */
#include "combat/scene/BulletHole.h"

#include "core/app/GameGlobalData.h"
#include "core/framework/PluginExtensions.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Random.h"

namespace {

constexpr float kMaxShift = 0.2f;  // random offset of a hole from the hit point

}  // namespace

void BulletHole::UseBulletHole() {
  engine::Transform* t = transform();
  engine::Vector3 euler = t->localEulerAngles();
  euler.z = static_cast<float>(engine::Random::Range(0, 360));
  t->SetLocalEulerAngles(euler);
  // One number serves both axes, so the shift is diagonal: 0.1 moves the hole by (0.1, 0.1, 0).
  float r = engine::Random::Range(0.0f, kMaxShift);
  t->SetLocalPosition(t->localPosition() + engine::Vector3{r, r, 0});
  if (particle) particle->Play();
  // A hole reused while still showing would otherwise be parked early by its previous timer.
  PluginExtensions::CancelGracefully(recyclyTimer);
  recyclyTimer = Timer::Register(
      recycleTime, [this] { RecycleBulletHole(); }, nullptr, false, false, this);
}

void BulletHole::RecycleBulletHole() {
  transform()->SetParent(UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_85), false);
  transform()->SetLocalPosition(faraway);
  PluginExtensions::CancelGracefully(recyclyTimer);
}

void BulletHole::OnDestroy() { PluginExtensions::CancelGracefully(recyclyTimer); }
