#include "combat_screens/CombatScreenComponents.h"

#include "combat_screens/continue/ContinueViewComponent.h"
#include "combat_screens/continue/CountDownComponent.h"
#include "combat_screens/guidance/GuidanceViewComponent.h"
#include "combat_screens/hud/BattleViewComponent.h"
#include "combat_screens/loadad/LoadAdViewComponent.h"
#include "combat_screens/pause/PauseViewComponent.h"
#include "combat_screens/result/ResultViewComponent.h"
#include "combat_screens/skill/SkillViewComponent.h"
#include "combat_screens/tryuse/TryUseViewComponent.h"
#include "engine/core/Registry.h"

void RegisterCombatScreenComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<BattleViewComponent>("BattleViewComponent");
  ComponentRegistry::Register<ContinueViewComponent>("ContinueViewComponent");
  ComponentRegistry::Register<CountDownComponent>("CountDownComponent");
  ComponentRegistry::Register<GuidanceViewComponent>("GuidanceViewComponent");
  ComponentRegistry::Register<LoadAdViewComponent>("LoadAdViewComponent");
  ComponentRegistry::Register<PauseViewComponent>("PauseViewComponent");
  ComponentRegistry::Register<ResultViewComponent>("ResultViewComponent");
  ComponentRegistry::Register<SkillViewComponent>("SkillViewComponent");
  ComponentRegistry::Register<TryUseViewComponent>("TryUseViewComponent");
}
