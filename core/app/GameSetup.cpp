/*
 * Registers everything the engine must know by name before a scene is loaded. Layer names go first
 * because masks and templates look them up; the scenes come last and are only made loadable here.
 */
#include "core/app/GameSetup.h"

#include "combat/CombatComponents.h"
#include "combat_screens/CombatScreenComponents.h"
#include "core/app/BuiltinResources.h"
#include "core/app/CoreComponents.h"
#include "core/app/GameLayers.h"
#include "core/app/LoadingScene.h"
#include "core/app/MainScene.h"
#include "core/app/TransitionScene.h"
#include "meta/MetaComponents.h"

void RegisterGame() {
  RegisterGameLayers();
  RegisterCoreComponents();
  RegisterCombatComponents();
  RegisterCombatScreenComponents();
  RegisterMetaComponents();
  RegisterBuiltinResources();
  LoadingScene::Register();
  MainScene::Register();
  TransitionScene::Register();
}
