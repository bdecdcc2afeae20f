#include "combat_screens/result/ResultViewMediator.h"

#include <algorithm>

#include "combat/battle/GuidanceManager.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/player/PlayerManager.h"
#include "combat_screens/CoinCommand.h"
#include "combat_screens/GunStats.h"
#include "combat_screens/result/ResultView.h"
#include "combat_screens/rewards/RewardLedger.h"
#include "core/app/GameGlobalData.h"
#include "core/data/GameDataManager.h"
#include "core/assets/AudioManager.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/GameUtils.h"
#include "core/framework/IntCast.h"
#include "core/framework/Timer.h"
#include "core/ui/UIViewManager.h"
#include "core/ui/Widgets.h"
#include "engine/core/Random.h"
#include "meta/levels/LevelRewardManager.h"
#include "meta/piggybank/PiggyBankView.h"
#include "meta/piggybank/StorageDiamondManager.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "meta/weaponshop/WeaponUseManager.h"
#include "services/AdManager.h"
#include "services/AnalyzeManager.h"

namespace {

constexpr const char* kVideo = "reward_revive";
constexpr int kResultPath = 2;      // the trial-gun offer of the result screen
constexpr float kCloseDelay = 0.1f;  // after the last diamond lands

MerrowGames::AdManager& Ads() { return MerrowGames::AdManager::Instance(); }
StorageDiamondManager& Piggy() { return StorageDiamondManager::Instance(); }

// The gold of `kills` enemies, each worth `perEnemy` in single precision, rounded up.
int KillGold(float perEnemy, int kills) { return IntCast::Ceil(perEnemy * static_cast<float>(kills)); }

}  // namespace

std::vector<std::string> ResultViewMediator::ListNotificationInterests() {
  return {RegistEvent("RESULT_VIEW_INIT", [this](const auto& n) { Init(n->Body().AsBool()); }),
          RegistEvent("AD_VIDEO_ONLOAD_NOTICE", [this](const auto&) { RefreshAdButtons(); })};
}

void ResultViewMediator::OnRegister() {
  Mediator::OnRegister();
  ResultViewComponent& c = component();
  c.btn_ads->onClick.AddListener([this] { ClickAdsGetDiamond(); });
  c.btn_adsGun->onClick.AddListener([this] { ClickAdsGetTryGun(); });
  c.btn_noTanks->onClick.AddListener([this] { ClickNoThank(); });
  c.btn_back->onClick.AddListener([this] { CloseView(); });
  c.btn_piggy->onClick.AddListener([this] { ClickPiggy(); });
  SetTexts();
}

void ResultViewMediator::SetTexts() {
  ResultViewComponent& c = component();
  c.txt_adsClaim->SetText(LanguageConfig::Result_adsClaim);
  c.txt_adsGun->SetText(LanguageConfig::Result_adsGun);
  c.txt_gunHurt->SetText(LanguageConfig::WeaponShop_damage);
  c.txt_gunClip->SetText(LanguageConfig::WeaponShop_clip);
  c.txt_headKill->SetText(LanguageConfig::Result_headKill);
  c.txt_totalKill->SetText(LanguageConfig::Result_totalKill);
  c.txt_back->SetText(LanguageConfig::Result_back);
}

void ResultViewMediator::RefreshAdButtons() {
  bool loaded = Ads().IsLoad(kVideo, kDiamondScene);
  component().btn_ads->SetInteractable(loaded);
  component().btn_adsGun->SetInteractable(loaded);
}

void ResultViewMediator::Init(bool won) {
  ResultViewComponent& c = component();
  _offer.Open();
  _dropping = false;
  weaponId = 0;
  Show(c.obj_maskPanel, false);
  Show(c.obj_passIcon, won);
  Show(c.obj_passObj, won);
  Show(c.obj_failIcon, !won);
  Show(c.obj_failObj, false);
  Show(c.obj_back, false);
  Show(c.btn_noTanks, true);
  ShowGold(won);
  const auto& tips = LanguageConfig::Result_passTips;
  if (!tips.empty()) c.txt_tips->SetText(tips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tips.size())))]);
  if (won) {
    c.txt_noTanks->SetText(LanguageConfig::Result_noTanks);
    c.txt_showDiamondCount->SetText(std::to_string(Piggy().TotalDiamond));
    c.txt_adsDiamondCount->SetText(std::to_string(Piggy().curRandom));
    AudioManager::Instance().PlaySound("ui_resultwin");
    c.anim_piggy->SetBool("max", Piggy().IsMaxCount());
  } else {
    c.txt_noTanks->SetText(LanguageConfig::Result_Retry);
    ShowTrialGun();
    AudioManager::Instance().PlaySound("ui_resultfail");
  }
  Ads().ShowNative("native", "ResultView");
}

void ResultViewMediator::ShowGold(bool won) {
  ResultViewComponent& c = component();
  LevelRewardManager& rewards = LevelRewardManager::Instance();
  const EnemyManager& enemies = EnemyManager::Instance();
  float perEnemy = static_cast<float>(rewards.GetOneReward());
  int killGold = KillGold(perEnemy, enemies.curKillCount);
  int headGold = KillGold(perEnemy, enemies.headKillCount);
  double levelGold = rewards.GetAllReward();
  allReward = won ? levelGold + headGold : static_cast<double>(killGold) + headGold;
  c.txt_totalKillReward->SetText(GameUtils::FloatToUnit(static_cast<float>(won ? levelGold : killGold)));
  c.txt_headKillReward->SetText(GameUtils::FloatToUnit(static_cast<float>(headGold)));
  c.txt_allReward->SetText(GameUtils::FloatToUnit(static_cast<float>(allReward)));
}

void ResultViewMediator::ShowTrialGun() {
  ResultViewComponent& c = component();
  weaponId = WeaponUseManager::Instance().GetWeaponUseId();
  const GunConfigStruct* gun = weaponId > 0 ? PlayerManager::Instance().playerData.GetGunDataById(weaponId) : nullptr;
  if (!gun) {
    weaponId = 0;
    Show(c.obj_failObj, false);
    Show(c.btn_noTanks, false);
    Show(c.obj_back, true);
    return;
  }
  c.txt_gunName->SetText(gun->GunName);
  GunStats stats = GunStats::Of(*gun);
  c.txt_gunJindu->SetText(stats.accuracyLabel);
  c.txt_gunJinduValue->SetText(stats.accuracyValue);
  stats.FillBars(c.img_damageSlider.get(), c.img_clipSlider.get(), c.img_accuracySlider.get());
  c.txt_gunHurtValue->SetText(stats.damageValue);
  c.txt_gunClipValue->SetText(stats.clipValue);
  Show(c.obj_failObj, true);
  WeaponShopManager::Instance().ShowObj(weaponId);
  WeaponUseManager::Instance().AddShowTimes(kResultPath);
}

void ResultViewMediator::CreditGold() {
  AnalyzeManager::Instance().AddGold("battleresult", IntCast::Trunc(allReward));
  RewardLedger::Instance().Grant(RewardCurrency::Gold, allReward, 0);
  allReward = 0;
}

void ResultViewMediator::CloseView() {
  if (!_offer.IsOpen()) return;
  _offer.Close();
  view().OnHide(nullptr);
  CreditGold();
  SendNotification("GAME_MAIN");
  Ads().RemoveNative();
}

void ResultViewMediator::ClickAdsGetDiamond() {
  if (!Ads().IsLoad(kVideo, kDiamondScene)) return;
  Ads().ShowVideo(kVideo, kDiamondScene, _offer.Guard([this](bool isShow) { AdsCallbackDiamond(isShow); }));
}

void ResultViewMediator::AdsCallbackDiamond(bool isShow) {
  int diamonds = Piggy().curRandom;
  AnalyzeManager::Instance().ShowVedio(kDiamondScene, isShow);
  AnalyzeManager::Instance().BattleResultDiamond(diamonds, isShow);
  if (!isShow) return;
  engine::Vector3 from = view().Root->transform()->position();
  CloseView();
  SendNotification("DIAMOND_UPDATE_ANIM", std::vector<engine::Value>{diamonds, engine::Value(glm::vec3(from)),
                                                                    "battleresult"});
  Piggy().ResetRandomDiamond();
}

void ResultViewMediator::ClickAdsGetTryGun() {
  if (!Ads().IsLoad(kVideo, kGunScene)) return;
  Ads().ShowVideo(kVideo, kGunScene, _offer.Guard([this](bool isShow) { AdsCallbackTryGun(isShow); }));
}

void ResultViewMediator::AdsCallbackTryGun(bool isShow) {
  AnalyzeManager::Instance().ShowVedio(kGunScene, isShow);
  if (!isShow || weaponId <= 0) return;
  _offer.Close();
  PlayerManager::Instance().ResetTryUseWeapon();
  view().OnHide(nullptr);
  CreditGold();
  PlayerManager::Instance().SetTryUseWeapon(weaponId);
  WeaponUseManager::Instance().SetUseWeaponId(weaponId, kResultPath);
  SendNotification("GAME_REFRASH");
  Ads().RemoveNative();
  AnalyzeWeaponUse(true, true, weaponId);
}

void ResultViewMediator::ClickNoThank() {
  if (_dropping) return;
  if (GameGlobalData::IsPass) {
    AnalyzeManager::Instance().BattleResultDiamond(Piggy().curRandom, false);
    if (Piggy().IsMaxCount()) {
      CloseView();  // a full piggy bank takes no more
    } else {
      NoClaimAnim([this] { CloseView(); });
    }
    return;
  }
  int declined = weaponId;
  CloseView();
  AnalyzeWeaponUse(false, false, declined);
}

void ResultViewMediator::ClickPiggy() {
  // The drawn diamonds belong to a won battle; after a loss there are none to drop.
  if (_dropping || !GameGlobalData::IsPass || GuidanceManager::Instance().GetIsFinishGuidance()) return;
  if (Piggy().IsMaxCount()) {
    CloseAndOpenPiggyBank();
  } else {
    NoClaimAnim([this] { CloseAndOpenPiggyBank(); });
  }
}

void ResultViewMediator::CloseAndOpenPiggyBank() {
  CloseView();
  UIViewManager::Instance().ShowView<PiggyBankView>("PIGGYBANK_VIEW_INIT");
}

void ResultViewMediator::NoClaimAnim(std::function<void()> action) {
  ResultViewComponent& c = component();
  int items = CoinCommand::ItemCount(Piggy().curRandom);
  curSaveCount = 0;
  if (items < 1) {
    action();  // nothing to drop: the screen must not wait for diamonds that never fly
    return;
  }
  _dropping = true;
  Show(c.obj_maskPanel, true);
  // The bank takes the whole draw now and keeps it, so a quit mid-drop loses none; the icons count it up.
  int before = Piggy().TotalDiamond;
  Piggy().AddTotalDiamond(Piggy().curRandom);
  GameDataManager::Instance().SaveData();
  auto landed = [this, items, before, action = std::move(action)] {
    ++curSaveCount;
    int shown = curSaveCount == items ? Piggy().TotalDiamond : std::min(before + curSaveCount, Piggy().TotalDiamond);
    component().txt_showDiamondCount->SetText(std::to_string(shown));
    component().anim_piggy->SetTrigger("scale");
    if (curSaveCount == items) Timer::Register(kCloseDelay, action);
  };
  SendNotification("DIAMOND_RESULT_ANIM",
                   std::vector<engine::Value>{Piggy().curRandom, engine::Value(glm::vec3(c.btn_ads->transform()->position())),
                                              engine::Value(glm::vec3(c.obj_PiggyBank->transform()->position())),
                                              engine::Value::Callback(std::function<void()>(std::move(landed)))});
}

void ResultViewMediator::AnalyzeWeaponUse(bool isUse, bool isAds, int id) {
  const GunConfigStruct* gun = id > 0 ? PlayerManager::Instance().playerData.GetGunDataById(id) : nullptr;
  AnalyzeManager::Instance().WeaponUseShow(isUse, isAds, id, gun ? gun->ShootType : 0, kResultPath);
}
