/*
 * Turns the run's events into log lines from two sources. Battle events arrive as notifications
 * through a mediator registered in Awake and removed in OnDestroy. Screens and the periodic status
 * are polled in Update, where WatchScreens runs first so that the status lists the screens as they
 * stand in that frame.
 */
#include "app/RunLog.h"

#include <cstdio>

#include "core/app/GameGlobalData.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/mvc/Mediator.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "meta/levels/LevelManager.h"
#include "meta/wallet/StrengthManager.h"

namespace sandbag {
namespace {

std::string Level() { return "level " + std::to_string(LevelManager::Instance().GetCurSelectLv()); }

// The battle flow as a player lives it.
class BattleLogMediator : public Mvc::Patterns::Mediator {
 public:
  static constexpr const char* NAME = "BattleLogMediator";
  BattleLogMediator() : Mediator(NAME) {}

  std::vector<std::string> ListNotificationInterests() override {
    using engine::Debug;
    return {
        RegistEvent("GAME_START", [](const auto&) { Debug::Log("Battle: " + Level() + " starts"); }),
        RegistEvent("GAME_PAUSE", [](const auto&) { Debug::Log("Battle: paused"); }),
        RegistEvent("GAME_CONTINUE",
                    [](const auto& n) {
                      // The body "revive" counts as a revival only while IsPass is false; any
                      // other continue is logged as a resume.
                      Debug::Log(n->Body().AsString() == "revive" && !GameGlobalData::IsPass
                                     ? "Battle: the player is revived"
                                     : "Battle: resumed");
                    }),
        RegistEvent("GAME_FAIL", [](const auto&) { Debug::Log("Battle: the player is down"); }),
        RegistEvent("GAME_RESULT",
                    [](const auto&) { Debug::Log("Battle: " + Level() + (GameGlobalData::IsPass ? " won" : " lost")); }),
        RegistEvent("GAME_RETURN", [](const auto&) { Debug::Log("Battle: " + Level() + " given up for the menu"); }),
        RegistEvent("GAME_REFRASH", [](const auto&) { Debug::Log("Battle: " + Level() + " again"); }),
    };
  }
};

// m:ss of the run.
std::string Clock(float seconds) {
  // The fraction is cut off, not rounded: 125.7 gives 125, printed as 2:05.
  const int whole = static_cast<int>(seconds);
  char text[32];
  std::snprintf(text, sizeof(text), "%d:%02d", whole / 60, whole % 60);
  return text;
}

}  // namespace

void RunLog::Awake() { ApplicationFacade::Instance().RegisterMediator(std::make_shared<BattleLogMediator>()); }

// Removal goes by name, so it must use the same NAME the mediator was constructed with.
void RunLog::OnDestroy() { ApplicationFacade::Instance().RemoveMediator(BattleLogMediator::NAME); }

void RunLog::Update() {
  WatchScreens();
  if (engine::Time::unscaledTime < nextStatus_) return;
  // Steps from the last due time, not from now, so the schedule does not drift: a line written at
  // 10.4 s is followed by one due at 20 s. After a jump from below 10 s to 35 s, three frames in a
  // row each write a line.
  nextStatus_ += kStatusSeconds;
  LogStatus();
}

void RunLog::WatchScreens() {
  // The canvas may not exist in early frames, so the search repeats until it is found; after that
  // the reference is reused.
  if (canvas_ == nullptr) {
    engine::GameObject* canvas = engine::GameObject::Find(UIViewManager::kMainCanvasPath);
    if (canvas == nullptr) return;
    canvas_ = canvas->transform();
  }
  for (int l = 0; l < canvas_->childCount(); ++l) {
    const engine::Transform* layer = canvas_->GetChild(l);
    for (int s = 0; s < layer->childCount(); ++s) {
      const engine::GameObject* root = layer->GetChild(s)->gameObject();
      const bool shown = root->activeInHierarchy();
      // Screens are matched by instance id, not name, so two roots with the same name are tracked
      // separately.
      auto known = std::find_if(screens_.begin(), screens_.end(),
                                [id = root->GetInstanceID()](const Screen& screen) { return screen.id == id; });
      if (known == screens_.end()) {
        // A new root starts as not shown. One first seen active therefore logs "shown" at once,
        // while one first seen inactive logs nothing until it opens.
        known = screens_.insert(screens_.end(), Screen{root->GetInstanceID(), root->name(), false});
      }
      if (known->shown == shown) continue;
      known->shown = shown;
      engine::Debug::Log("Screen: " + known->name + (shown ? " shown" : " closed"));
    }
  }
}

void RunLog::LogStatus() const {
  std::string showing;
  for (const Screen& screen : screens_) {
    // The separator goes before every name but the first, so nothing has to be trimmed at the end.
    if (screen.shown) showing += (showing.empty() ? "" : ", ") + screen.name;
  }
  engine::Debug::Log("Status at " + Clock(engine::Time::unscaledTime) + ": " +
                     (GameGlobalData::GameState.empty() ? "starting" : GameGlobalData::GameState) + "; showing " +
                     (showing.empty() ? "nothing" : showing) + "; " +
                     std::to_string(static_cast<long long>(GameGlobalData::gold)) + " gold, " +
                     std::to_string(GameGlobalData::diamond) + " diamonds, " +
                     std::to_string(StrengthManager::Instance().GetCurStrenght()) + " energy");
}

}  // namespace sandbag
