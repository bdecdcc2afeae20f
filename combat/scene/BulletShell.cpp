/*
 * Plays a shell's particles and times its return to PlayerManager.
 */
#include "combat/scene/BulletShell.h"

#include "combat/player/PlayerManager.h"
#include "core/framework/PluginExtensions.h"

void BulletShell::Init() {
  if (Particle) Particle->Play();
  // Without this, a shell reused early would be recycled by its previous timer.
  PluginExtensions::CancelGracefully(recycleTimer);
  engine::Ref<BulletShell> self = this;
  recycleTimer = Timer::Register(DestoryTime, [self] {
    if (self) PlayerManager::Instance().ReclyBulletShell(self.get());
  });
}

void BulletShell::OnDestroy() { PluginExtensions::CancelGracefully(recycleTimer); }
