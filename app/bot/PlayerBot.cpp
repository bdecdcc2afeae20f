#include "app/bot/PlayerBot.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "app/bot/ScreenReader.h"
#include "combat_screens/continue/ContinueViewComponent.h"
#include "combat_screens/guidance/GuidanceViewComponent.h"
#include "combat_screens/hud/BattleViewComponent.h"
#include "combat_screens/loadad/LoadAdViewComponent.h"
#include "combat_screens/pause/PauseViewComponent.h"
#include "combat_screens/result/ResultViewComponent.h"
#include "combat_screens/skill/SkillViewComponent.h"
#include "combat_screens/tryuse/TryUseViewComponent.h"
#include "core/app/GameGlobalData.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/mvc/Mediator.h"
#include "core/ui/CustomEventHandler.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "meta/exchange/ConvertStrengthViewComponent.h"
#include "meta/levels/ItemNode.h"
#include "meta/levels/LevelStateItem.h"
#include "meta/levels/MainLvNode.h"
#include "meta/levels/MapNodeItem.h"
#include "meta/menu/MainViewComponent.h"
#include "meta/upgrades/AttributeItem.h"

namespace bot {
namespace {

// Hears the battle flow for the bot's record of each battle.
class FlowMediator : public Mvc::Patterns::Mediator {
 public:
  explicit FlowMediator(PlayerBot& bot) : Mediator(PlayerBot::kMediatorName), bot_(bot) {}

  std::vector<std::string> ListNotificationInterests() override {
    return {RegistEvent("GAME_START", [this](const auto&) { bot_.BattleStarted(); }),
            RegistEvent("GAME_REFRASH", [this](const auto&) { bot_.BattleStarted(); }),
            RegistEvent("GAME_RESULT", [this](const auto& n) { bot_.BattleEnded(n->Body().AsString() != "fail"); })};
  }

 private:
  PlayerBot& bot_;
};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A screen that shows nothing to tap (a toast, a flying reward, the loading bar) does not stop the eye.
// Asked of every screen each frame, so it stops at the first widget it sees.
bool HasSomethingToTap(const engine::GameObject& screen) {
  if (!screen.activeInHierarchy()) return false;
  for (const auto& c : screen.components()) {
    const bool tappable = dynamic_cast<const engine::Button*>(c.get()) != nullptr ||
                          dynamic_cast<const CustomEventHandler*>(c.get()) != nullptr;
    if (tappable && Finger::Sees(c.get())) return true;
  }
  for (const engine::Transform* child : screen.transform()->children())
    if (HasSomethingToTap(*child->gameObject())) return true;
  return false;
}

template <class T>
const T* FirstSeen(std::initializer_list<const T*> widgets) {
  for (const T* widget : widgets)
    if (Finger::Sees(widget)) return widget;
  return nullptr;
}

// The next level's button on the level map: the one drawn in the "current" look, else the highest level shown
// unlocked (a level with a reward gun or a boss has a look of its own).
const LevelStateItem* NextLevel(const MainLvNode& map) {
  if (!map.LoopScrollViewComponent) return nullptr;
  const LevelStateItem* highest = nullptr;
  for (const auto& cell : map.LoopScrollViewComponent->goList) {
    if (!cell || !cell->activeInHierarchy()) continue;
    const MapNodeItem* item = cell->GetComponent<MapNodeItem>();
    if (item == nullptr) continue;
    for (const auto& layout : item->StyleItemNode) {
      if (!layout || !layout->gameObject()->activeInHierarchy()) continue;
      for (const auto& level : layout->LevelNode) {
        if (!level || !Finger::Sees(level->EnterBtn.get()) || Finger::Sees(level->LocklevelObj.get())) continue;
        if (Finger::Sees(level->CurlevelObj.get())) return level.get();
        if (!highest || level->curLevelNodeData.LevelIndex > highest->curLevelNodeData.LevelIndex) highest = level.get();
      }
    }
  }
  return highest;
}

}  // namespace

void PlayerBot::Play(sandbag::Autoplay mode, int battles) {
  mode_ = mode;
  battles_ = battles;
  pilot_ = std::make_unique<BattlePilot>(finger_, mode != sandbag::Autoplay::Lose);
}

void PlayerBot::Awake() {
  if (!pilot_) Play(mode_, battles_);
  ApplicationFacade::Instance().RegisterMediator(std::make_shared<FlowMediator>(*this));
}

void PlayerBot::OnDestroy() { ApplicationFacade::Instance().RemoveMediator(kMediatorName); }

void PlayerBot::BattleStarted() {
  record_.Start();
  pilot_->NewBattle();
}

void PlayerBot::BattleEnded(bool won) {
  if (!record_.running()) return;
  engine::Debug::Log(BattleRecord::Line(record_.Finish(won)));
  ++played_;
}

void PlayerBot::Update() {
  record_.Update();
  if (quitting_) return;
  if (pause_ > 0) {
    pause_ -= engine::Time::unscaledDeltaTime;
    return;
  }
  const std::vector<engine::GameObject*> shown = ScreenReader::Shown();
  const int actions = actions_;
  bool handled = false;
  for (engine::GameObject* screen : shown) {
    if (!HasSomethingToTap(*screen)) continue;
    if ((handled = ActOn(*screen))) break;
  }
  if (!handled) pilot_->Stand();
  // Out of battle the bot taps every few seconds; a long stillness there is worth a line saying what it sees.
  idle_ = actions_ != actions || GameGlobalData::IsBattleRunning() ? 0 : idle_ + engine::Time::unscaledDeltaTime;
  if (idle_ >= kIdleReport && idle_ - engine::Time::unscaledDeltaTime < kIdleReport) {
    std::string names;
    for (const engine::GameObject* screen : shown) names += " " + screen->name();
    engine::Debug::LogWarning("Bot: nothing to tap for " + std::to_string(int(kIdleReport)) + " s; shown:" + names);
  }
}

void PlayerBot::TapAndPause(const engine::Component& widget, const std::string& why) {
  pilot_->Stand();
  engine::Debug::Log("Bot: " + why + " (" + widget.gameObject()->name() + ")");
  finger_.Tap(widget);
  ++actions_;
  pause_ = kTapPause;
}

// Acts on one screen, the top-most with something to tap: true when it did something or waits on it,
// false to look at the screen under it.
bool PlayerBot::ActOn(engine::GameObject& screen) {
  const bool toWin = mode_ != sandbag::Autoplay::Lose;
  if (auto* hud = screen.GetComponent<BattleViewComponent>()) {
    if (!GameGlobalData::IsBattleRunning()) return false;
    pilot_->Frame(*hud, engine::Time::deltaTime);
    return true;
  }
  if (auto* guide = screen.GetComponent<GuidanceViewComponent>()) {
    // Its steps point at a button; the battle's hints only lie over the HUD and pass the touches on.
    const engine::Button* step = FirstSeen<engine::Button>({guide->btn_start.get(), guide->btn_upGrade.get(),
                                                            guide->btn_changeGun.get()});
    if (step == nullptr) return false;
    TapAndPause(*step, "follows the tutorial");
    return true;
  }
  if (auto* offer = screen.GetComponent<ContinueViewComponent>()) {
    // The free first revive has no give-up button: playing to lose, the bot takes it too and dies again.
    const bool free = Finger::Sees(offer->obj_guidanceContinue.get()) && Finger::Sees(offer->btn_free.get());
    const bool canGiveUp = Finger::Sees(offer->btn_giveUp.get());
    if (free && (toWin || !canGiveUp)) {
      TapAndPause(*offer->btn_free, "takes the free continue");
    } else if (canGiveUp) {
      TapAndPause(*offer->btn_giveUp, "gives up the continue");
    }
    return true;
  }
  if (auto* result = screen.GetComponent<ResultViewComponent>()) {
    if (Finger::Sees(result->obj_maskPanel.get())) return true;  // the diamonds are still dropping
    if (const engine::Button* leave = FirstSeen<engine::Button>({result->btn_back.get(), result->btn_noTanks.get()}))
      TapAndPause(*leave, "leaves the result");
    return true;
  }
  if (auto* skills = screen.GetComponent<SkillViewComponent>()) {
    const engine::Button* free =
        toWin ? FirstSeen<engine::Button>({skills->btn_InvincibleFree.get(), skills->btn_UnlimitedFree.get()}) : nullptr;
    if (free) {
      TapAndPause(*free, "takes the free start skill");
    } else if (Finger::Sees(skills->btn_giveUp.get())) {
      TapAndPause(*skills->btn_giveUp, "declines the start skills");
    }
    return true;
  }
  if (auto* trial = screen.GetComponent<TryUseViewComponent>()) {
    if (const engine::Button* no = FirstSeen<engine::Button>({trial->btn_close.get(), trial->btn_close_top.get()}))
      TapAndPause(*no, "declines the weapon trial");
    return true;
  }
  if (auto* pause = screen.GetComponent<PauseViewComponent>()) {
    if (Finger::Sees(pause->btn_close.get())) TapAndPause(*pause->btn_close, "goes back into the battle");
    return true;
  }
  if (screen.GetComponent<LoadAdViewComponent>()) return true;  // an ad is on its way
  if (auto* energy = screen.GetComponent<ConvertStrengthViewComponent>()) {
    if (videoForEnergy_ != screen.GetInstanceID() && Finger::Sees(energy->btn_getStrength.get())) {
      videoForEnergy_ = screen.GetInstanceID();
      TapAndPause(*energy->btn_getStrength, "watches the video for energy");
    } else if (Finger::Sees(energy->btn_close.get())) {
      videoForEnergy_ = 0;
      TapAndPause(*energy->btn_close, "closes the energy exchange");
    }
    return true;
  }
  if (screen.GetComponent<MainViewComponent>()) return OnMenu(screen);
  return OnUnknown(screen);
}

bool PlayerBot::OnMenu(engine::GameObject& screen) {
  const MainViewComponent& menu = *screen.GetComponent<MainViewComponent>();
  if (Finger::Sees(menu.obj_mask.get())) return true;  // the menu is still settling
  if (battles_ > 0 && played_ >= battles_) {
    engine::Debug::Log("Bot: " + std::to_string(played_) + " battles played; quitting");
    quitting_ = true;
    engine::Application::Quit();
    return true;
  }
  for (const auto& item : menu.attributeItems) {
    if (item && Finger::Sees(item->btn_lvUp.get()) && Finger::Sees(item->obj_enoughCoin.get())) {
      TapAndPause(*item->btn_lvUp, "buys an upgrade");
      return true;
    }
  }
  if (menu.mainNode) {
    if (const LevelStateItem* level = NextLevel(*menu.mainNode)) {
      TapAndPause(*level->EnterBtn, "taps level " + std::to_string(level->curLevelNodeData.LevelIndex));
      return true;
    }
  }
  return true;  // the map has not drawn its current level yet
}

bool PlayerBot::OnUnknown(engine::GameObject& screen) {
  // Rewards and free offers are taken, the rest is closed; buttons are known by their names.
  // A reward that stays after two taps is not to be had (claimed already, or not yet due): the screen is closed.
  static constexpr std::array kPreferred = {"btnget", "claim", "free", "notnow", "close", "giveup", "back", "ok"};
  static constexpr std::size_t kFirstClosing = 3;
  if (answeredScreen_ != screen.GetInstanceID()) {
    answeredScreen_ = screen.GetInstanceID();
    answers_ = 0;
  }
  const std::vector<engine::Button*> buttons = screen.GetComponentsInChildren<engine::Button>();
  for (std::size_t w = answers_ >= 2 ? kFirstClosing : 0; w < kPreferred.size(); ++w) {
    const char* word = kPreferred[w];
    for (const engine::Button* button : buttons) {
      if (Finger::Sees(button) && Lower(button->gameObject()->name()).find(word) != std::string::npos) {
        ++answers_;
        TapAndPause(*button, "answers " + screen.name());
        return true;
      }
    }
  }
  if (unknownName_ != screen.name()) {
    unknownName_ = screen.name();
    unknownSeen_ = 0;
    engine::Debug::LogWarning("Bot: does not know the screen " + screen.name() + "; it taps its first button soon");
  }
  unknownSeen_ += engine::Time::unscaledDeltaTime;
  if (unknownSeen_ < kUnknownPause) return true;
  for (const engine::Button* button : buttons) {
    if (Finger::Sees(button)) {
      unknownSeen_ = 0;
      TapAndPause(*button, "tries " + screen.name());
      return true;
    }
  }
  return false;
}

}  // namespace bot
