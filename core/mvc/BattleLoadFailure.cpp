/*
 * Abandons a battle start and returns to the menu, one notification after another.
 */
#include "core/mvc/BattleLoadFailure.h"

#include "combat_screens/hud/BattleView.h"
#include "core/data/LanguageConfig.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Debug.h"

namespace {

constexpr float kToastSeconds = 2;

}  // namespace

void BattleLoadFailure::Report(const std::string& what) {
  engine::Debug::LogError("The battle cannot start: " + what + " is missing");
  auto& facade = ApplicationFacade::Instance();
  facade.SendNotification("CLEAR_LOADING");
  UIViewManager::Instance().HideView<BattleView>();
  // GameCommand tears down whatever the battle had already created before it shows the menu; the
  // toast goes last, once that has run.
  facade.SendNotification("GAME_MAIN");
  facade.SendNotification("TIP_VIEW_SHOW", {LanguageConfig::Battle_LoadFailed, kToastSeconds});
}
