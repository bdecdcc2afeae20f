/*
 * Ties each combat component class to the string it is registered under in the engine's
 * ComponentRegistry. Everything happens inside one function, not during static initialisation, so
 * none of these names is registered here until that function has been called. The file keeps no
 * state of its own, and no registration uses the result of another. A new component needs both its
 * header in the include list and a Register line below.
 */
#include "combat/CombatComponents.h"

#include "combat/effects/AnimatorEffectComponent.h"
#include "combat/effects/EffectBehaviour.h"
#include "combat/effects/EffectComponent.h"
#include "combat/effects/HitEffect.h"
#include "combat/effects/ParticleEffectComponent.h"
#include "combat/effects/ParticleSystemMask.h"
#include "combat/enemies/BossBody.h"
#include "combat/enemies/BossWeaknessComponent.h"
#include "combat/enemies/EnemyBody.h"
#include "combat/enemies/EnemyBossFly.h"
#include "combat/enemies/EnemyCure.h"
#include "combat/enemies/EnemyDefence.h"
#include "combat/enemies/EnemyEnity.h"
#include "combat/enemies/EnemyGrenadier.h"
#include "combat/enemies/EnemyGuidanceEnity.h"
#include "combat/enemies/EnemyRocket.h"
#include "combat/enemies/EnemySniper.h"
#include "combat/enemies/MissileBullet.h"
#include "combat/enemies/MissileBulletTip.h"
#include "combat/enemies/NpcBomb.h"
#include "combat/enemies/NpcBullets01.h"
#include "combat/enemies/NpcBullets02_boss.h"
#include "combat/player/GunEnity.h"
#include "combat/player/PlayerEnity.h"
#include "combat/player/PlayerHand.h"
#include "combat/scene/BulletHole.h"
#include "combat/scene/BulletProjectile.h"
#include "combat/scene/BulletShell.h"
#include "combat/scene/CameraComponent.h"
#include "combat/scene/LineSprite.h"
#include "combat/scene/MeshLightmapSetting.h"
#include "combat/scene/MuzzleFlashes.h"
#include "combat/scene/PointRendering.h"
#include "combat/scene/ProjectorShadow.h"
#include "combat/scene/RenderVis.h"
#include "combat/scene/ScenceObsHp.h"
#include "combat/scene/SceneMarkers.h"
#include "combat/scene/ShakeCamera.h"
#include "combat/scene/UiPoint.h"
#include "engine/core/Registry.h"

void RegisterCombatComponents() {
  using engine::ComponentRegistry;
  // The type and the string are separate arguments, and the compiler checks only the type.
  // Renaming a class breaks the build here until the type is updated, but an old string still
  // compiles, so the two must be changed together. The strings follow the class names letter for
  // letter, unusual spellings included.
  ComponentRegistry::Register<PlayerEnity>("PlayerEnity");
  ComponentRegistry::Register<PlayerHand>("PlayerHand");
  ComponentRegistry::Register<GunEnity>("GunEnity");
  // The start point and hide point types have no header named after them in the include list,
  // unlike the other types registered here; look for them in the scene headers.
  ComponentRegistry::Register<PlayerStartPoint>("PlayerStartPoint");
  ComponentRegistry::Register<DrawStartPoint>("DrawStartPoint");
  ComponentRegistry::Register<MeshLightmapSetting>("MeshLightmapSetting");
  ComponentRegistry::Register<PlayerHidePoint>("PlayerHidePoint");
  ComponentRegistry::Register<EnemyStartPoint>("EnemyStartPoint");
  ComponentRegistry::Register<EnemyHidePoint>("EnemyHidePoint");
  ComponentRegistry::Register<ScenceObsHp>("ScenceObsHp");
  ComponentRegistry::Register<ProjectorShadow>("ProjectorShadow");
  ComponentRegistry::Register<RenderVis>("RenderVis");
  ComponentRegistry::Register<CameraComponent>("CameraComponent");
  ComponentRegistry::Register<ShakeCamera>("ShakeCamera");
  ComponentRegistry::Register<BulletHole>("BulletHole");
  ComponentRegistry::Register<BulletProjectile>("BulletProjectile");
  ComponentRegistry::Register<BulletShell>("BulletShell");
  ComponentRegistry::Register<MuzzleFlashes>("MuzzleFlashes");
  ComponentRegistry::Register<LineSprite>("LineSprite");
  ComponentRegistry::Register<UiPoint>("UiPoint");
  // EffectBehaviour, EffectComponent and the animator and particle variants are registered one by
  // one: registering one type doesn't cover another, even where classes are related.
  ComponentRegistry::Register<EffectBehaviour>("EffectBehaviour");
  ComponentRegistry::Register<EffectComponent>("EffectComponent");
  ComponentRegistry::Register<AnimatorEffectComponent>("AnimatorEffectComponent");
  ComponentRegistry::Register<ParticleEffectComponent>("ParticleEffectComponent");
  ComponentRegistry::Register<ParticleSystemMask>("ParticleSystemMask");
  ComponentRegistry::Register<MissileBulletTip>("MissileBulletTip");
  ComponentRegistry::Register<BossWeaknessComponent>("BossWeaknessComponent");
  ComponentRegistry::Register<HitEffect>("HitEffect");
  // The two bullet types have separate names, so data or code that asks for one by name must use
  // the full string, suffix included.
  ComponentRegistry::Register<NpcBullets01>("NpcBullets01");
  ComponentRegistry::Register<NpcBullets02_boss>("NpcBullets02_boss");
  ComponentRegistry::Register<NpcBomb>("NpcBomb");
  ComponentRegistry::Register<MissileBullet>("MissileBullet");
  ComponentRegistry::Register<EnemyBossFly>("EnemyBossFly");
  ComponentRegistry::Register<BossBody>("BossBody");
  ComponentRegistry::Register<PointRendering>("PointRendering");
  ComponentRegistry::Register<EnemyBody>("EnemyBody");
  // Each enemy kind has its own entry beside EnemyEnity. A new kind needs a line here too, as an
  // entry for EnemyEnity registers that exact type only.
  ComponentRegistry::Register<EnemyEnity>("EnemyEnity");
  ComponentRegistry::Register<EnemySniper>("EnemySniper");
  ComponentRegistry::Register<EnemyDefence>("EnemyDefence");
  ComponentRegistry::Register<EnemyGrenadier>("EnemyGrenadier");
  ComponentRegistry::Register<EnemyRocket>("EnemyRocket");
  ComponentRegistry::Register<EnemyCure>("EnemyCure");
  ComponentRegistry::Register<EnemyGuidanceEnity>("EnemyGuidanceEnity");
}
