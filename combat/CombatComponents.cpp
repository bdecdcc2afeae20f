#include "combat/CombatComponents.h"

#include "combat/effects/EffectBehaviour.h"
#include "combat/player/GunEnity.h"
#include "combat/player/PlayerEnity.h"
#include "combat/player/PlayerHand.h"
#include "combat/scene/BulletHole.h"
#include "combat/scene/BulletProjectile.h"
#include "combat/scene/BulletShell.h"
#include "combat/scene/CameraComponent.h"
#include "combat/scene/LineSprite.h"
#include "combat/scene/MuzzleFlashes.h"
#include "combat/scene/SceneMarkers.h"
#include "combat/scene/ShakeCamera.h"
#include "combat/scene/UiPoint.h"
#include "engine/core/Registry.h"

void RegisterCombatComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<PlayerEnity>("PlayerEnity");
  ComponentRegistry::Register<PlayerHand>("PlayerHand");
  ComponentRegistry::Register<GunEnity>("GunEnity");
  ComponentRegistry::Register<PlayerStartPoint>("PlayerStartPoint");
  ComponentRegistry::Register<PlayerHidePoint>("PlayerHidePoint");
  ComponentRegistry::Register<EnemyStartPoint>("EnemyStartPoint");
  ComponentRegistry::Register<EnemyHidePoint>("EnemyHidePoint");
  ComponentRegistry::Register<CameraComponent>("CameraComponent");
  ComponentRegistry::Register<ShakeCamera>("ShakeCamera");
  ComponentRegistry::Register<BulletHole>("BulletHole");
  ComponentRegistry::Register<BulletProjectile>("BulletProjectile");
  ComponentRegistry::Register<BulletShell>("BulletShell");
  ComponentRegistry::Register<MuzzleFlashes>("MuzzleFlashes");
  ComponentRegistry::Register<LineSprite>("LineSprite");
  ComponentRegistry::Register<UiPoint>("UiPoint");
  ComponentRegistry::Register<EffectBehaviour>("EffectBehaviour");
}
