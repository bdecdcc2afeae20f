// The run's player data, the upgrade accessors and the weapon trial.
#include "combat/player/PlayerManager.h"

#include "combat_screens/overlays/ShowHpManager.h"
#include "core/framework/GameUtils.h"
#include "engine/core/Debug.h"

void PlayerManager::InitData() {
  // Replaces the whole object, which ends any trial and leaves earlier gun row pointers invalid.
  playerData = PlayerData();
  playerData.InitData();
  // The player's hit-point bar rides higher while the player is out of cover or on the move.
  ShowHpManager::Instance().isUpSlider = [] { return PlayerManager::Instance().IsUpSlider(); };
}

void PlayerManager::SaveData() { playerData.SaveData(); }

// An unknown id leaves a trial already set as it was. Both slots can be on trial at once, one call
// for each.
void PlayerManager::SetTryUseWeapon(int id) {
  const GunConfigStruct* gun = playerData.GetGunDataById(id);
  if (!gun) return;
  if (gun->IsAutomatic()) {
    playerData._tempMainGunId = id;
    playerData.isMainTryUse = true;
  } else {
    playerData._tempSecondGunId = id;
    playerData.isSecondTryUse = true;
  }
}

void PlayerManager::ResetTryUseWeapon() {
  // Clearing the flags is enough: the equipped ids were never changed, and the trial ids are
  // ignored without their flag.
  playerData.isMainTryUse = false;
  playerData.isSecondTryUse = false;
}

int PlayerManager::GetCurFireLv() const { return playerData.curAttackLv; }

int PlayerManager::GetCurHpLv() const { return playerData.curHpLv; }

int PlayerManager::GetMaxAttributeLv() const { return playerData.MaxLevel; }

bool PlayerManager::IsMaxLevel(PlayerAttribute type) const {
  switch (type) {
    case PlayerAttribute::HpAttribute:
      // Uses >= because a stored level is not limited on loading and may lie above the table.
      return playerData.curHpLv >= playerData.MaxLevel;
    case PlayerAttribute::AttackAttribute:
      return playerData.curAttackLv >= playerData.MaxLevel;
  }
  return false;
}

void PlayerManager::SetDataLvUp(PlayerAttribute type) {
  switch (type) {
    case PlayerAttribute::HpAttribute:
      ++playerData.curHpLv;
      break;
    case PlayerAttribute::AttackAttribute:
      ++playerData.curAttackLv;
      break;
  }
}

// The value comes from the current row and the cost from the next: at level 3, HealthValue of row
// 3 and HealthCost of row 4. At the highest level the next row is missing, so the cost shown is
// that of the highest row itself.
std::vector<std::string> PlayerManager::GetLvData(PlayerAttribute type) const {
  auto text = [](double value) { return GameUtils::FloatToUnit(static_cast<float>(value)); };
  switch (type) {
    case PlayerAttribute::HpAttribute:
      return {text(playerData.GetLvData(playerData.curHpLv).HealthValue),
              text(playerData.GetLvData(playerData.curHpLv + 1).HealthCost)};
    case PlayerAttribute::AttackAttribute:
      return {text(playerData.GetLvData(playerData.curAttackLv).AttackValue),
              text(playerData.GetLvData(playerData.curAttackLv + 1).AttackCost)};
  }
  // Reached only by a value that is none of the enumerators.
  engine::Debug::LogError("获取玩家数据错误");
  return {};
}
