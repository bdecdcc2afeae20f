/*
 * Draws one level button from its entry and the player's progress, and starts the level on a tap.
 * InitItemState may run many times on the same button, so it sets every mark afresh and stops the
 * previous entry's blinking first. ClickEnter relies on the entry and lock flag stored by that
 * last draw.
 */
#include "meta/levels/LevelStateItem.h"

#include <string>

#include "core/data/LanguageConfig.h"
#include "core/data/TableLookups.h"
#include "core/framework/PluginExtensions.h"
#include "core/framework/TextFormat.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/GameExtensions.h"
#include "core/ui/Widgets.h"
#include "engine/tween/Tweens.h"
#include "meta/levels/LevelManager.h"
#include "meta/levels/LevelStart.h"
#include "meta/wallet/StrengthManager.h"

void LevelStateItem::Awake() {
  CostPhysicalTxt->SetText("-" + std::to_string(StrengthManager::Instance().GetPlayStrenght()));
  GameExtensions::AddListenerWithSound(
      EnterBtn.get(), [this] { ClickEnter(); }, "ui_button");
}

void LevelStateItem::InitItemState(const LevelNodeData& data) {
  curLevelNodeData = data;
  const int a = LevelManager::Instance().GetLv();
  const int L = data.LevelIndex;
  const bool boss = data.LevelData.IsBoss != 0;
  const bool gun = data.unlockWeaponId != -1;
  // Kept for ClickEnter, which goes by the lock state as drawn and does not compare levels again.
  isLockLevel = L > a;
  const std::string number = std::to_string(L);
  for (const engine::Ref<engine::Text>& text : {LevelText, FlagLevelTxt, FinishLevelTxt, LockLevelText})
    text->SetText(number);

  // With a at 7, level 6 gets the finished group, 8 the locked one, and 7 the current group if it
  // has a boss or gun, else the flag group.
  Show(FinishlevelObj, L < a);
  Show(FinishLevelTxt, !boss);
  Show(FinishBossInfo, boss);
  Show(LocklevelObj, L > a);
  Show(LockLevelText, !boss);
  Show(CurlevelObj, L == a && (boss || gun));
  Show(LevelText, !boss && (L > a || (L == a && gun)));
  Show(FlagLevelObj, L == a && !boss && !gun);
  Show(GunLevelObj, gun && !boss && L >= a);
  Show(GunEffect, L == a);
  Show(BossLevelObj, boss && L >= a);
  Show(BossOpenTips, L == a);
  Show(tran_costStrengh, false);

  // Without this, a timer left by the previous entry would keep toggling the boss tip on the new
  // one.
  CancelBlink();
  if (L == a && boss) BlinkBossTip();
  if (gun) ShowGun(data.unlockWeaponId);
}

void LevelStateItem::ShowGun(int gunId) {
  const GunConfigStruct* row = TableLookups::GunById(gunId);  // the map checked the table when it loaded
  if (!row) return;
  for (const std::shared_ptr<engine::Sprite>& sprite : GunSprites) {
    if (sprite && sprite->name() == row->GunMainSpriteName) {
      GunImg->SetSprite(sprite);
      GunImg->SetNativeSize();
      return;
    }
  }
}

void LevelStateItem::BlinkBossTip() {
  // One handle holds whichever phase is pending, so CancelBlink can stop the cycle in either; a
  // full cycle is 2 s lit plus 1 s dark.
  rotatetimer = Timer::Register(
      rotateTime,
      [this] {
        Show(BossOpenTips, false);
        rotatetimer = Timer::Register(
            kBossTipOffSeconds,
            [this] {
              Show(BossOpenTips, true);
              BlinkBossTip();
            },
            nullptr, false, false, this);
      },
      nullptr, false, false, this);
}

void LevelStateItem::CancelBlink() {
  PluginExtensions::CancelAndRelease(rotatetimer);
}

void LevelStateItem::ClickEnter() {
  const int L = curLevelNodeData.LevelIndex;
  if (isLockLevel) {
    // The filled text becomes the argument of the second one: a tap on locked level 8 names level
    // 7.
    std::string previous = TextFormat::Fill(LanguageConfig::Battle_LevelTips, {std::to_string(L - 1)});
    ApplicationFacade::Instance().SendNotification("TIP_VIEW_SHOW",
                                                   {TextFormat::Fill(LanguageConfig::Main_LockTips, {previous}), 2.0f});
    return;
  }
  // Comes before the selection is recorded, so a refused start leaves the selected level as it
  // was.
  if (!StrengthManager::Instance().CanStartGame()) return;  // the energy exchange is open
  LevelManager::Instance().SetCurSelectLv(L);
  ApplicationFacade::Instance().SendNotification("MAIN_VIEW_MASK");
  engine::Transform* label = tran_costStrengh.get();
  // An older lift still running would fight the reset position below.
  engine::Tweens::Kill(label);
  Show(tran_costStrengh, true);
  label->SetLocalPosition(defultPos);
  // The label climbs from y 271 to 321 in half a second, and the level goes on only once that
  // completes.
  engine::Tweens::LocalMoveY(label, defultPos.y + kLabelRise, kLabelSeconds).OnComplete([this] {
    ResetLabel();
    LevelStart::OfferTrialOrStart();
  });
}

void LevelStateItem::ResetLabel() {
  Show(tran_costStrengh, false);
  engine::Tweens::Kill(tran_costStrengh.get());
  tran_costStrengh->SetLocalPosition(defultPos);
}
