/*
 * Runs the battle-start offer from the opening notification to a granted skill or a skip. Init
 * opens the offer and shows either the free buttons or the ad buttons. A press goes to TakeFree or
 * RequestAd, both paths reach Grant, and Grant ends in Close, while Skip goes to Close directly.
 * The state they share is _offer: Init opens it, Close closes it, and the ad callbacks are wrapped
 * by its Guard.
 */
#include "combat_screens/skill/SkillViewMediator.h"

#include <cmath>

#include "combat/battle/SkillManager.h"
#include "combat_screens/skill/SkillView.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/IntCast.h"
#include "core/framework/TextFormat.h"
#include "core/ui/GameExtensions.h"
#include "core/ui/Widgets.h"
#include "meta/levels/LevelManager.h"
#include "services/AdManager.h"
#include "services/AdsManager.h"
#include "services/AnalyzeManager.h"

namespace {
MerrowGames::AdManager& Ads() { return MerrowGames::AdManager::Instance(); }
constexpr const char* kVideo = "reward_revive";
constexpr const char* kInterstitial = "interstitial_default";

// Needs a button that is assigned and has a parent, since both are followed directly.
engine::GameObject* Parent(const engine::Ref<engine::Button>& button) {
  return button->transform()->parent()->gameObject();
}
}  // namespace

// An id other than unlimitedType gets the invincibility scenes, the same split that Grant makes.
SkillViewMediator::Scenes SkillViewMediator::ScenesOf(int type) {
  return type == unlimitedType ? Scenes{"reward_umlitskill", "interstitial_umlitskill"}
                               : Scenes{"reward_invincible", "interstitial_invincible"};
}

std::vector<std::string> SkillViewMediator::ListNotificationInterests() {
  return {RegistEvent("SKILL_VIEW_SHOW", [this](const auto&) { Init(); }),
          // The buttons keep their state: which ad they ask for is decided at the press.
          RegistEvent("AD_VIDEO_ONLOAD_NOTICE", [](const auto&) {})};
}

void SkillViewMediator::OnRegister() {
  Mediator::OnRegister();
  SkillViewComponent& c = component();
  GameExtensions::AddListenerWithSound(
      c.btn_UnlimitedFree.get(), [this] { TakeFree(unlimitedType); }, "ui_button");
  GameExtensions::AddListenerWithSound(
      c.btn_InvincibleFree.get(), [this] { TakeFree(invincibleType); }, "ui_button");
  GameExtensions::AddListenerWithSound(
      c.btn_Unlimited.get(), [this] { RequestAd(unlimitedType); }, "ui_button");
  GameExtensions::AddListenerWithSound(
      c.btn_Invincible.get(), [this] { RequestAd(invincibleType); }, "ui_button");
  GameExtensions::AddListenerWithSound(
      c.btn_giveUp.get(), [this] { Skip(); }, "ui_button");
  // The order matters: DrawUnderline measures the skip text, so that text must be set first.
  SetTexts();
  DrawUnderline();
}

void SkillViewMediator::SetTexts() {
  SkillViewComponent& c = component();
  c.txt_Unlimited->SetText(LanguageConfig::Skill_Use);
  c.txt_Invincible->SetText(LanguageConfig::Skill_Use);
  c.txt_UnlimitedFree->SetText(LanguageConfig::Skill_UseFree);
  c.txt_InvincibleFree->SetText(LanguageConfig::Skill_UseFree);
  c.txt_unlimtDescri->SetText(LanguageConfig::Skill_Unlimt);
  c.txt_InvincibleDescri->SetText(LanguageConfig::Skill_Inviable);
  c.txt_giveUp->SetText(LanguageConfig::Skill_Skip);
}

// Measures a single "_" and divides the skip text's width by it, rounding to the nearest whole
// number. With "_" 10 wide and the text 96 wide, 9.6 becomes 10 underscores. An unmeasurable "_"
// (width 0) gives 1 instead of a division by zero, and a very short text is raised to 1 by the
// max.
void SkillViewMediator::DrawUnderline() {
  SkillViewComponent& c = component();
  c.txt_unline->SetText("_");
  float one = c.txt_unline->preferredWidth();
  int n = one > 0 ? IntCast::Trunc(std::nearbyint(c.txt_giveUp->preferredWidth() / one)) : 1;
  c.txt_unline->SetText(std::string(static_cast<std::size_t>(std::max(n, 1)), '_'));
}

void SkillViewMediator::Init() {
  SkillViewComponent& c = component();
  _offer.Open();
  // One flag drives all four parents, so each skill shows its free button or its ad button, not
  // both.
  bool free = SkillManager::Instance().IsFree == 1;
  Parent(c.btn_UnlimitedFree)->SetActive(free);
  Parent(c.btn_InvincibleFree)->SetActive(free);
  Parent(c.btn_Unlimited)->SetActive(!free);
  Parent(c.btn_Invincible)->SetActive(!free);
  Ads().ShowNative("native", "SkillView");
}

void SkillViewMediator::Close() {
  // Closed before anything else, so that TakeFree and Skip, which test IsOpen, ignore a press that
  // comes after this point.
  _offer.Close();
  view().OnHide(nullptr);
  SendNotification("BATTLE_VIEW_TIPS",
                   FillFirst(LanguageConfig::Battle_LevelTips, std::to_string(LevelManager::Instance().curSelectLv)));
  Ads().RemoveNative();
}

// Starts the skill before the screen closes. TakeFree and both ad completions end here, so none of
// them calls Close itself.
void SkillViewMediator::Grant(int type) {
  if (type == unlimitedType) {
    SkillManager::Instance().DoUnlimtBullet();
  } else {
    SkillManager::Instance().DoInviable();
  }
  Close();
}

void SkillViewMediator::TakeFree(int type) {
  if (!_offer.IsOpen()) return;
  AnalyzeManager::Instance().BattleStartSkill(type, false);
  Grant(type);
}

// The ads manager picks between a video and an interstitial at each press. If the picked ad is not
// loaded the press does nothing and the offer stays open.
void SkillViewMediator::RequestAd(int type) {
  Scenes scenes = ScenesOf(type);
  if (AdsManager::Instance().CheckAdsTypeBattleStartSkill() == AdsTypeEnum::AdsType_Ads) {
    if (!Ads().IsLoad(kVideo, scenes.video)) return;
    // The skill id is captured by value, so the completion grants the skill whose button was
    // pressed.
    Ads().ShowVideo(kVideo, scenes.video, _offer.Guard([this, type](bool shown) { VideoCompletion(type, shown); }));
  } else {
    if (!Ads().IsLoad(kInterstitial, scenes.interstitial)) return;
    Ads().ShowInterstitial(kInterstitial, scenes.interstitial,
                           _offer.Guard([this, type](bool) { InterstitialCompletion(type); }));
  }
}

// A video that was not shown through grants nothing and leaves the offer open for another choice.
// The video report is sent either way, and the ad count rises only with a grant.
void SkillViewMediator::VideoCompletion(int type, bool shown) {
  if (shown) {
    AnalyzeManager::Instance().BattleStartSkill(type, true);
    Grant(type);
    AdsManager::Instance().AddShowAdsBattleStartSkillTimes();
  }
  AnalyzeManager::Instance().ShowVedio(ScenesOf(type).video, shown);
}

// Takes no result flag: the skill is granted and counted whenever the guarded callback runs.
void SkillViewMediator::InterstitialCompletion(int type) {
  AnalyzeManager::Instance().BattleStartSkill(type, true);
  Grant(type);
  AdsManager::Instance().AddShowAdsBattleStartSkillTimes();
  AnalyzeManager::Instance().InterstitialShow(1, ScenesOf(type).interstitial, true);
}

void SkillViewMediator::Skip() {
  if (!_offer.IsOpen()) return;
  // Id 0 stands for neither skill, and false says that no ad was watched.
  AnalyzeManager::Instance().BattleStartSkill(0, false);
  Close();
}
