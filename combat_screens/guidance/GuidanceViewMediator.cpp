/*
 * Leads a new player through the first actions, one tutorial step at a time. A notification
 * carrying the step reaches Init, which hides every group and then sets up the spotlight for that
 * step; the battle tips come by notifications of their own and read the current step from
 * GuidanceManager. The spotlight steps place a mask, a hand and a button of the overlay over the
 * real target, and the click handlers pass the press on to the menu or the HUD. They advance the
 * shared step, on which the next notification depends.
 */
#include "combat_screens/guidance/GuidanceViewMediator.h"

#include "combat/battle/GuidanceManager.h"
#include "combat/battle/TimerBattleManager.h"
#include "combat/player/PlayerManager.h"
#include "combat_screens/guidance/GuidanceView.h"
#include "combat_screens/hud/BattleView.h"
#include "core/data/LanguageConfig.h"
#include "core/ui/Widgets.h"
#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "meta/levels/LevelManager.h"
#include "meta/levels/MainLvNode.h"
#include "meta/menu/MainView.h"
#include "meta/upgrades/AttributeItem.h"
#include "meta/wallet/StrengthManager.h"

namespace {

namespace Tweens = engine::Tweens;

// The spotlight radii are in GuideMask's unit, so 5 reaches far beyond the spot graphic and the
// circle visibly closes in.
constexpr float kSpotFrom = 5;          // radius the spotlights close from
constexpr float kStartSpot = 1.3f;      // around the start marker
constexpr float kButtonSpot = 2;        // around the upgrade and second-gun buttons
constexpr float kSpotSeconds = 0.5f;
constexpr float kGunIconWait = 1;       // battle seconds before the gun icon flies
constexpr float kGunIconFlight = 1;
constexpr float kBlinkIn = 0.7f;
constexpr float kBlinkHold = 1;
constexpr float kBlinkOut = 0.7f;
constexpr float kBlinkPause = 0.5f;
constexpr int kBlinkCycles = 3;

GuidanceManager& Guide() { return GuidanceManager::Instance(); }

void MoveTo(engine::Transform* t, const engine::Vector3& world) {
  if (t) t->SetPosition(world);
}

}  // namespace

std::vector<std::string> GuidanceViewMediator::ListNotificationInterests() {
  using Mvc::Interfaces::NotificationPtr;
  return {RegistEvent("GUIDANCE_VIEW_INIT",
                      [this](const NotificationPtr& n) { Init(n->Body().AsEnum(Guidance::Finish)); }),
          RegistEvent("GUIDANCE_VIEW_STAGE", [this](const NotificationPtr&) { ShowTips(); }),
          RegistEvent("GUIDANCE_VIEW_ENEMYDEATH", [this](const NotificationPtr&) { StopTips(); }),
          // The tutorial enemy's position and kill are reported but not shown.
          RegistEvent("GUIDANCE_VIEW_ENEMYPOS", [](const NotificationPtr&) {}),
          RegistEvent("GUIDANCE_VIEW_KILLENEMY", [](const NotificationPtr&) {})};
}

void GuidanceViewMediator::OnRegister() {
  Mediator::OnRegister();
  GuidanceViewComponent& c = component();
  c.btn_start->onClick.AddListener([this] { ClickStart(); });
  c.btn_upGrade->onClick.AddListener([this] { ClickUpgrade(); });
  c.btn_changeGun->onClick.AddListener([this] { ClickChangeGun(); });
  PlayerManager& player = PlayerManager::Instance();
  c.eventHandler->ActionPointerDown = [&player](engine::PointerEventData&) { player.PlayerPointDown(); };
  c.eventHandler->ActionDrag = [&player](engine::PointerEventData&) { player.PlayerDrag(); };
  c.eventHandler->ActionPointerUp = [&player](engine::PointerEventData&) { player.PlayerPointUp(); };
  // Sliding off the touch catcher ends the press just as lifting the finger does.
  c.eventHandler->ActionPointerExit = [&player](engine::PointerEventData&) { player.PlayerPointUp(); };
  c.txt_pressShoot->SetText(LanguageConfig::Guidance_pressAndShoot);
  c.txt_upHandTip->SetText(LanguageConfig::Guidance_upHandAtk);
}

// ---- the steps

void GuidanceViewMediator::Init(Guidance step) {
  GuidanceViewComponent& c = component();
  Show(c.obj_stage_start, false);
  Show(c.obj_stage_shoot, false);
  Show(c.obj_stage_move, false);
  Show(c.obj_upGrade, false);
  Show(c.obj_changeGun, false);
  // Touches are caught for the player's character only until the first stage is finished.
  Show(c.eventHandler, !Guide().isFinishFirstStage());
  // SpotlightStep hides this button, so it has to come back before the start step can use it
  // again.
  Show(c.btn_start, true);
  switch (step) {
    case Guidance::None:
      StartStep();
      break;
    case Guidance::Three:
      UpgradeStep();
      break;
    case Guidance::Four:
      ChangeGunStep();
      break;
    // The remaining steps have no spotlight; their groups stay hidden until ShowTips is called
    // for.
    default:
      break;
  }
}

void GuidanceViewMediator::StartStep() {
  GuidanceViewComponent& c = component();
  MainView* menu = MainView::Registered();
  // Stays empty when the menu or its level map is missing, which makes the overlay step aside
  // instead of pointing at a wrong place.
  std::optional<engine::Vector3> target;
  if (menu && menu->component->mainNode) target = menu->component->mainNode->GetFirstStartPos();
  if (!target) return StepAside("level 1's start marker is not on the level map");
  Show(c.obj_stage_start, true);
  // The overlay's button lies exactly on the marker, so a press on the lit spot reaches
  // ClickStart.
  MoveTo(c.btn_start->transform(), *target);
  MoveTo(c.mask->transform(), *target);
  Show(c.obj_hand, false);
  Spotlight(*c.mask, kStartSpot, c.obj_hand->transform());
}

void GuidanceViewMediator::UpgradeStep() {
  MainView* menu = MainView::Registered();
  if (!menu || menu->component->attributeItems.empty() || !menu->component->attributeItems[0]) {
    return StepAside("the main menu has no upgrade item");
  }
  // The first item is also the one ClickUpgrade presses, so the two must keep the same index.
  SpotlightStep(Spot::Upgrade, menu->component->attributeItems[0]->btn_lvUp->transform()->position());
}

void GuidanceViewMediator::ChangeGunStep() {
  GuidanceViewComponent& c = component();
  BattleView* hud = BattleView::Registered();
  if (!hud) return StepAside("the battle HUD is not up");
  // Read once and captured by value: the icon's flight and the spotlight after it use this same
  // point.
  engine::Vector3 target = hud->component->btn_second->transform()->position();
  Show(c.obj_changeGun, true);
  Show(c.obj_changeGunBtn, false);
  Show(c.tran_changeGunIcon, true);
  // A battle timer: the icon waits while the battle is paused.
  TimerBattleManager::Instance().AddTimer("guidanceGetGun", kGunIconWait, [this, target] {
    GuidanceViewComponent& gc = component();
    Tweens::Move(gc.tran_changeGunIcon.get(), target, kGunIconFlight).OnComplete([this, target] {
      GuidanceViewComponent& landed = component();
      Show(landed.obj_changeGunBtn, true);
      Show(landed.tran_changeGunIcon, false);
      // Sent only after the landing, and the spotlight follows, so the hand does not point at the
      // button while the icon is still in the air.
      SendNotification("BATTLE_VIEW_GUIDANCEUNLOCK");
      SpotlightStep(Spot::ChangeGun, target);
    });
  });
}

// Shared by the upgrade and second-gun steps: it clears what belongs to other steps, picks this
// step's mask, hand and button, and stacks all three on the target. The second-gun group is not
// shown here; ChangeGunStep has done that already.
void GuidanceViewMediator::SpotlightStep(Spot spot, const engine::Vector3& target) {
  GuidanceViewComponent& c = component();
  Show(c.obj_stage_start, false);
  Show(c.obj_stage_shoot, false);
  Show(c.obj_stage_move, false);
  Show(c.btn_start, false);
  Show(c.eventHandler, false);
  Show(c.tran_upgradeHand, false);
  bool upgrade = spot == Spot::Upgrade;
  Show(c.obj_upGrade, upgrade);
  GuideMask& mask = upgrade ? *c.guidMask_upGrade : *c.guidMask_changeGun;
  engine::Transform* hand = upgrade ? c.tran_upgradeHand.get() : c.tran_changeGun.get();
  engine::Transform* press = upgrade ? c.btn_upGrade->transform() : c.btn_changeGun->transform();
  // The hand waits for the circle to close; Spotlight shows it at the end of its tween.
  hand->gameObject()->SetActive(false);
  MoveTo(mask.transform(), target);
  MoveTo(hand, target);
  MoveTo(press, target);
  Spotlight(mask, kButtonSpot, hand);
}

void GuidanceViewMediator::Spotlight(GuideMask& mask, float to, engine::Transform* hand) {
  mask.radius = kSpotFrom;
  // The tween outlives this call, so its callbacks hold references and test them each time instead
  // of using the raw `mask` and `hand`.
  engine::Ref<GuideMask> held = &mask;
  engine::Ref<engine::Transform> shown = hand;
  Tweens::To<float>([held] { return held ? held->radius : 0.0f; },
                    [held](const float& r) {
                      if (held) held->radius = r;
                    },
                    to, kSpotSeconds, &mask)
      .OnComplete([shown] {
        if (shown) shown->gameObject()->SetActive(true);
      });
}

void GuidanceViewMediator::StepAside(const std::string& what) {
  engine::Debug::LogWarning("GuidanceView: " + what + "; the tutorial overlay steps aside");
  // Left open, the overlay would cover the screen with nothing to press.
  view().OnHide(nullptr);
}

// ---- the battle tips

void GuidanceViewMediator::ShowTips() {
  GuidanceViewComponent& c = component();
  // Only steps One and Two have a tip; in any other step the call changes nothing.
  Guidance step = Guide().GetCurGuidance();
  if (step == Guidance::One) {
    Show(c.obj_stage_shoot, true);
    Show(c.obj_stage_start, false);
    Show(c.obj_stage_move, false);
    // Reset here and not in Blink, which calls itself for each repeat and would otherwise never
    // reach the limit.
    count = 0;
    Blink({c.img_dragShootBg.get(), c.txt_pressShoot.get()}, c.txt_pressShoot.get());
  } else if (step == Guidance::Two) {
    Show(c.obj_stage_move, true);
    Show(c.obj_stage_start, false);
    Show(c.obj_stage_shoot, false);
    count = 0;
    // The text is passed twice: as one of the blinking parts, and as the part whose cycle end
    // starts the next round.
    Blink({c.img_upHandIcon.get(), c.img_upHandBg.get(), c.txt_upHandTip.get()}, c.txt_upHandTip.get());
  }
}

void GuidanceViewMediator::Blink(std::vector<engine::Graphic*> parts, engine::Graphic* text) {
  for (engine::Graphic* g : parts) {
    // Leftover tweens are removed before the alpha is zeroed, so each round starts from invisible
    // parts.
    Tweens::Kill(g);
    SetAlpha(g, 0);
  }
  for (engine::Graphic* g : parts) {
    // The middle fade goes from 1 to 1 and so merely holds the part visible for a second.
    engine::Sequence cycle = Tweens::CreateSequence()
                                 .Append(Tweens::Fade(g, 1, kBlinkIn))
                                 .Append(Tweens::Fade(g, 1, kBlinkHold))
                                 .Append(Tweens::Fade(g, 0, kBlinkOut));
    // Only the text's cycle counts. If all three parts of the raise-your-hand tip did, `count`
    // would reach 3 after a single round.
    if (g != text) continue;
    cycle.OnComplete([this, parts, text] {
      if (++count >= kBlinkCycles) return;
      // The text is already at 0, so this fade serves as the pause between rounds.
      Tweens::Fade(text, 0, kBlinkPause).OnComplete([this, parts, text] { Blink(parts, text); });
    });
  }
}

void GuidanceViewMediator::StopTips() {
  GuidanceViewComponent& c = component();
  auto stop = [](const engine::Ref<engine::GameObject>& group, std::vector<engine::Graphic*> parts) {
    Show(group, false);
    for (engine::Graphic* g : parts) {
      // Hiding the group alone would leave its tweens in place, including the pause that starts
      // another round.
      Tweens::Kill(g);
      SetAlpha(g, 0);
    }
  };
  // The step decides which group is stopped, so this must run while the tip's own step is still
  // the current one.
  Guidance step = Guide().GetCurGuidance();
  if (step == Guidance::Two) {
    stop(c.obj_stage_move, {c.img_upHandIcon.get(), c.img_upHandBg.get(), c.txt_upHandTip.get()});
  } else if (step == Guidance::One) {
    stop(c.obj_stage_shoot, {c.img_dragShootBg.get(), c.txt_pressShoot.get()});
  }
}

// ---- the buttons

void GuidanceViewMediator::ClickStart() {
  if (!StrengthManager::Instance().CanStartGame()) return;  // the energy exchange is up instead
  LevelManager& levels = LevelManager::Instance();
  // The level and the new-level flag are set before "GAME_START" goes out, so its receivers find
  // them ready.
  levels.curSelectLv = levels.GetLv();
  levels.isChallengeNewLv = levels.curSelectLv == levels.LV;
  SendNotification("GAME_START");
  Guidance step = Guide().GetCurGuidance();
  // Starting again during step One keeps it at One, while a player on a later step is not set
  // back.
  if (step == Guidance::None || step == Guidance::One) Guide().SetGuidance(Guidance::One);
  Show(component().obj_stage_start, false);
}

void GuidanceViewMediator::ClickUpgrade() {
  MainView* menu = MainView::Registered();
  // The menu is looked up anew at the click; without the item the press is ignored and the step
  // stays.
  if (!menu || menu->component->attributeItems.empty() || !menu->component->attributeItems[0]) return;
  AttributeItem& item = *menu->component->attributeItems[0];
  PlayerManager& player = PlayerManager::Instance();
  // Reads the level that this item raises, fire or hit points. Comparing it around the click shows
  // whether the upgrade went through: 3 before and 4 after moves on, 3 and 3 does not.
  auto level = [&] {
    return item.AttributeType == PlayerAttribute::AttackAttribute ? player.GetCurFireLv() : player.GetCurHpLv();
  };
  int before = level();
  item.ClickLvUP();
  if (level() == before) return;  // not paid: the spotlight stays on the button
  view().OnHide(nullptr);
  Guide().SetGuidance(Guidance::Four);
}

void GuidanceViewMediator::ClickChangeGun() {
  BattleView* hud = BattleView::Registered();
  PlayerManager& player = PlayerManager::Instance();
  // The HUD's own action does the change; the gun type read afterwards tells whether it took
  // effect.
  if (hud && hud->component->guidanceAction) hud->component->guidanceAction();
  if (player.CurGuntype != ChangeGuntype::SecondGun) return;  // refused: try again
  view().OnHide(nullptr);
  Guide().SetGuidance(Guidance::Finish);
  Guide().isFinishGuidance = true;
}
