#pragma once
// Builds every analytics event: the common parameters describing the player's
// state (read when the event is built), the event's own parameters in their
// order, then hands it to AnalyzeSdk as a list and as a table. Chained events
// follow the event that names them. Flags are "1" and "0".

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/framework/Singleton.h"
#include "services/AnalyzeEventSink.h"

class AnalyzeManager : public Singleton<AnalyzeManager> {
 public:
  // ---- battles
  void StartLevel();
  void AttributeFireNoUp();
  void AttributeHpNoUp();
  void EndLevel(bool succ);
  void FailLevel();
  void ReviveLv();
  void BattleOperation(bool succ);
  void BattleResultDiamond(int num, bool isAds);  // nothing for num <= 0
  void BattleStartSkill(int skillId, bool isAds);

  // ---- upgrades and weapons
  void AttributeUpFire(int upType);
  void AttributeUpHp(int upType);
  void AttributeUpFireBonus();
  void AttributeUpHpBonus();
  void WeaponUseShow(bool isUse, bool isAds, int weaponId, int weaponType, int path);
  void WeaponUseAds(int weaponId, int weaponType, int path);
  void WeaponGain(int weaponId, int weaponType, int costType);

  // ---- ads
  void VedioClick(const std::string& path);
  void ShowVedio(const std::string& path, bool isShow);
  void ShowVedioOk(const std::string& path);
  void InterstitialShow(int times, const std::string& path, bool isShow);
  void InterstitialShowOk(int times, const std::string& path);
  void InterstitialMax();
  void Inter_Open();
  void Reward_Open();

  // ---- screens
  void UIViewShow(const std::string& path);
  void UIViewClose(const std::string& path);
  void ClickImage(const std::string& type);

  // ---- economy
  void ExchangeStrength(int num);
  void ExchangeGold(int num);
  void CostDaimond(const std::string& path, int num);
  void AddDiamond(const std::string& path, int num);
  void CostGold(const std::string& path, int num);
  void AddGold(const std::string& path, int num);
  void GoldPoolClick(int progress);
  void GoldPoolView(int progress, bool isAds);

  // ---- features
  void MissionFinish(int missionId);
  void MissionGain(int missionId, bool isAds);
  void DiamondVedioShow();
  void DiamondVedioGain(int times);
  void PiggyBankBuyClick();
  void PiggyBankBuyResult(bool suc, int diamonds);
  void PiggyBankBuyAds(int times);
  void PiggyBankBuyAdsResult(int diamonds);
  void OnlineBoxShow();
  void OnlineBoxAdsNow(int boxId, int rewardNum);
  void OnlineBoxOpenTime(int boxId, int rewardNum, bool isAds);
  void SignIn(int day, bool isAds);
  void ShopDiamond(int numberId);
  void ShopDiamondFinish(int numberId);
  void ShopBuy(int id, bool isSuc);
  void ShopDiamondReward(int indexId);
  void ShopGoldReward(int indexId);
  void ShopGoldFinish(int indexId);
  void AirDropShow();
  void AirDropClick();
  void AirDropGain(bool isAds, int multiple);

  // ---- launches
  void Register();
  void Dau();

  // The common parameters (an empty table for false).
  AnalyzeEventTable GetCommon(bool withCommon) const;
  // Appends the running battle's parameters.
  AnalyzeEventTable& GetBattleDic(AnalyzeEventTable& table) const;
  // key + "@" + value for each parameter, in order.
  static std::vector<std::string> ParseList(const AnalyzeEventTable& table);

 private:
  friend class Singleton<AnalyzeManager>;
  AnalyzeManager() = default;

  using Keys = std::initializer_list<std::pair<const char*, std::string>>;
  // The common set followed by `keys`.
  AnalyzeEventTable Common(Keys keys) const;
  static AnalyzeEventTable& Add(AnalyzeEventTable& table, Keys keys);
  // The trial-weapon offer counts of WeaponUseManager.
  static AnalyzeEventTable& AddWeaponUseCounts(AnalyzeEventTable& table);
  static void Send(const std::string& name, const AnalyzeEventTable& table);
  // The events without parameters go to the list form only.
  static void SendArgsOnly(const std::string& name);
};
