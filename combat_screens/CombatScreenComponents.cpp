/*
 * Registers the component classes of the battle screens under text names, so that they can be
 * found by name at run time. It covers the screens' own components, the health and hurt overlays
 * and the icons of the reward flights. The registrations are independent of one another, so their
 * order carries no meaning.
 */
#include "combat_screens/CombatScreenComponents.h"

#include "combat_screens/continue/ContinueViewComponent.h"
#include "combat_screens/continue/CountDownComponent.h"
#include "combat_screens/guidance/GuidanceViewComponent.h"
#include "combat_screens/guidance/GuideMask.h"
#include "combat_screens/hud/BattleViewComponent.h"
#include "combat_screens/hurt/HurtTipComponent.h"
#include "combat_screens/loadad/LoadAdViewComponent.h"
#include "combat_screens/overlays/ShowHpAnim.h"
#include "combat_screens/overlays/ShowHpSlider.h"
#include "combat_screens/overlays/ShowHurtWarning.h"
#include "combat_screens/pause/PauseViewComponent.h"
#include "combat_screens/result/ResultViewComponent.h"
#include "combat_screens/rewards/FloatBattleGold.h"
#include "combat_screens/rewards/FloatDiamond.h"
#include "combat_screens/rewards/FloatGetFirst.h"
#include "combat_screens/rewards/FloatGold.h"
#include "combat_screens/rewards/FloatStrength.h"
#include "combat_screens/skill/SkillViewComponent.h"
#include "combat_screens/tryuse/TryUseViewComponent.h"
#include "engine/core/Registry.h"

// Has to run before anything looks up one of these names. A new component needs its header
// included above, since the template takes the complete class, and a line here. Class and string
// are separate arguments: the compiler does not notice when they disagree, so renaming a class
// means deciding about its string too.
void RegisterCombatScreenComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<BattleViewComponent>("BattleViewComponent");
  ComponentRegistry::Register<ContinueViewComponent>("ContinueViewComponent");
  ComponentRegistry::Register<CountDownComponent>("CountDownComponent");
  ComponentRegistry::Register<GuidanceViewComponent>("GuidanceViewComponent");
  ComponentRegistry::Register<GuideMask>("GuideMask");
  ComponentRegistry::Register<LoadAdViewComponent>("LoadAdViewComponent");
  ComponentRegistry::Register<PauseViewComponent>("PauseViewComponent");
  ComponentRegistry::Register<ResultViewComponent>("ResultViewComponent");
  ComponentRegistry::Register<SkillViewComponent>("SkillViewComponent");
  ComponentRegistry::Register<TryUseViewComponent>("TryUseViewComponent");
  ComponentRegistry::Register<ShowHpAnim>("ShowHpAnim");
  ComponentRegistry::Register<ShowHpSlider>("ShowHpSlider");
  ComponentRegistry::Register<ShowHurtWarning>("ShowHurtWarning");
  ComponentRegistry::Register<HurtTipComponent>("HurtTipComponent");
  // These are the global icon classes, the ones CoinCommand writes with a leading ::, not its
  // member functions of the same names.
  ComponentRegistry::Register<FloatGold>("FloatGold");
  ComponentRegistry::Register<FloatDiamond>("FloatDiamond");
  ComponentRegistry::Register<FloatStrength>("FloatStrength");
  ComponentRegistry::Register<FloatGetFirst>("FloatGetFirst");
  ComponentRegistry::Register<FloatBattleGold>("FloatBattleGold");
}
