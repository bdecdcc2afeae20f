#include "combat/player/PlayerEnity.h"

#include "core/framework/PluginExtensions.h"

void PlayerEnity::SetInvincibleMat(bool on, float) {
  PluginExtensions::CancelGracefully(defenceTimer);
  if (!on) {
    if (particle_defence) particle_defence->SetActive(false);
    return;
  }
  PlayBulletParticle();
  engine::Ref<engine::GameObject> shield = particle_defence;
  defenceTimer = Timer::Register(kDefenceDelay, [shield] {
    if (shield) shield->SetActive(true);
  });
}

void PlayerEnity::PlayBulletParticle() {
  for (const auto& particle : particle_frash) {
    if (particle) particle->Play();
  }
}

void PlayerEnity::ResetShootRot() {
  if (ShootRotTran) ShootRotTran->SetLocalRotation(engine::Quaternion::identity);
}

void PlayerEnity::OnDestroyAll() { PluginExtensions::CancelGracefully(defenceTimer); }
