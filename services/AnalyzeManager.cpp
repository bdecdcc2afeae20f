/*
 * Turns moments of play into named sets of text parameters and passes them to AnalyzeSdk. An event
 * method starts from Common or GetCommon, which read the managers at that instant, adds its own
 * keys with Add, and ends in Send or, when it has no parameters, in SendArgsOnly. Nothing is kept
 * between calls, so a caller must report while the managers and AnalyzeBaseData still hold the
 * values the event is about. Some methods call others after their own Send, so one call, such as
 * EndLevel, can give several events in a fixed order.
 */
#include "services/AnalyzeManager.h"

#include "combat/player/PlayerManager.h"
#include "core/app/GameGlobalData.h"
#include "core/framework/GameUtils.h"
#include "meta/levels/LevelManager.h"
#include "meta/upgrades/AttributeManager.h"
#include "meta/wallet/StrengthManager.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "meta/weaponshop/WeaponUseManager.h"
#include "services/AnalyzeBaseData.h"
#include "services/AnalyzeSdk.h"

namespace {

std::string Flag(bool value) { return value ? "1" : "0"; }
std::string Text(int value) { return std::to_string(value); }

// Asked of AttributeManager afresh on each call, so StartLv and the closing events of the same
// battle can carry different numbers if the count changes in between.
std::string CanUpFireTimes() { return Text(AttributeManager::Instance().GetCanUpFireTimes()); }
std::string CanUpHpTimes() { return Text(AttributeManager::Instance().GetCanUpHpTimes()); }

}  // namespace

// ---- building and sending

AnalyzeEventTable AnalyzeManager::GetCommon(bool withCommon) const {
  // An empty table is a valid result, not an error: UIViewShow asks for it to send an event
  // without the player's state.
  AnalyzeEventTable table;
  if (!withCommon) return table;
  const AnalyzeBaseData& data = AnalyzeBaseData::Instance();
  const LevelManager& levels = LevelManager::Instance();
  const PlayerManager& player = PlayerManager::Instance();
  // Add returns a reference to the local table, and the by-value return type copies it out.
  // Returning a reference from here instead would leave callers with a dead table.
  return Add(table, {
                        {"goldNum", GameUtils::DoubleToUnit3(GameGlobalData::gold)},
                        {"diamondNum", GameUtils::FloatToUnit(static_cast<float>(GameGlobalData::diamond))},
                        {"energyNum", Text(StrengthManager::Instance().curStrenght)},
                        {"levelId", Text(levels.GetLv())},
                        {"fireLv", Text(player.GetCurFireLv())},
                        {"hpLv", Text(player.GetCurHpLv())},
                        {"gunList", WeaponShopManager::Instance().PrintUnlockWeaponList()},
                        {"gunId1", Text(player.playerData.GetMainId())},
                        {"gunId2", Text(player.playerData.GetSecondId())},
                        {"failTimes", Text(levels.failTimes)},
                        {"totalAds", Text(data.totalAds)},
                        {"totalIntAds", Text(data.totalIntAds)},
                    });
}

// Changes the caller's table in place and returns the same one for chaining. Call it after
// GetCommon so that these keys follow the common ones; no key here repeats a common key. Note that
// failTimes in the common set comes from LevelManager, while failTimesToCare here comes from
// AnalyzeBaseData.
AnalyzeEventTable& AnalyzeManager::GetBattleDic(AnalyzeEventTable& table) const {
  const AnalyzeBaseData& data = AnalyzeBaseData::Instance();
  const LevelManager& levels = LevelManager::Instance();
  return Add(table, {
                        {"reviveType", Text(data.reviveType)},
                        {"weaponUseId", Text(data.weaponUseId)},
                        {"failTimesToCare", Text(data.failTimesToCare)},
                        {"winTimesToCare", Text(data.winTimesToCare)},
                        {"killRate", Text(data.GetKillRate())},
                        {"isNewLv", Flag(levels.isChallengeNewLv)},
                        {"canUpFireTimes", CanUpFireTimes()},
                        {"canUpHpTimes", CanUpHpTimes()},
                        {"selectLvId", Text(levels.curSelectLv)},
                    });
}

// A table with path = shop and num = 5 gives "path@shop" and "num@5". Values go in unescaped, so a
// reader should split at the first "@"; the keys used in this class contain none.
std::vector<std::string> AnalyzeManager::ParseList(const AnalyzeEventTable& table) {
  std::vector<std::string> list;
  list.reserve(table.size());
  for (const auto& [key, value] : table) list.push_back(key + "@" + value);
  return list;
}

// The key list is a view of a temporary array that lives only until the caller's full expression
// ends. It is used up at once here and in Add; storing it for later would leave it dangling.
AnalyzeEventTable AnalyzeManager::Common(Keys keys) const {
  AnalyzeEventTable table = GetCommon(true);
  return Add(table, keys);
}

// Hands the same reference back so that a call can sit inside Send. The table must be a named
// variable, as a temporary does not bind to this parameter.
AnalyzeEventTable& AnalyzeManager::Add(AnalyzeEventTable& table, Keys keys) {
  for (const auto& [key, value] : keys) table.Set(key, value);
  return table;
}

// Both forms are made from one table, so they carry the same parameters in the same order, and the
// list goes out first.
void AnalyzeManager::Send(const std::string& name, const AnalyzeEventTable& table) {
  AnalyzeSdk& sdk = AnalyzeSdk::Instance();
  sdk.OnEventByArgs(name, ParseList(table));
  sdk.FireBaseOnEvent(name, table);
}

// Inter_Open, Reward_Open, Register and Dau end here. Going through Send would add a second,
// table-form event with an empty table.
void AnalyzeManager::SendArgsOnly(const std::string& name) { AnalyzeSdk::Instance().OnEventByArgs(name, {}); }

// ---- battles

void AnalyzeManager::StartLevel() {
  const AnalyzeBaseData& data = AnalyzeBaseData::Instance();
  const LevelManager& levels = LevelManager::Instance();
  // Lists its battle keys itself instead of calling GetBattleDic: it has winTimes, and it leaves
  // out reviveType and killRate.
  Send("StartLv", Common({
                      {"isNewLv", Flag(levels.isChallengeNewLv)},
                      {"canUpFireTimes", CanUpFireTimes()},
                      {"canUpHpTimes", CanUpHpTimes()},
                      {"weaponUseId", Text(data.weaponUseId)},
                      {"failTimesToCare", Text(data.failTimesToCare)},
                      {"winTimesToCare", Text(data.winTimesToCare)},
                      {"winTimes", Text(levels.winTimes)},
                      {"selectLvId", Text(levels.curSelectLv)},
                  }));
  // The reminders follow StartLv and depend on the upgrades still open. With 2 for fire and 0 for
  // health, the events are StartLv and then AttributeFireNoUp.
  if (AttributeManager::Instance().GetCanUpFireTimes() >= 1) AttributeFireNoUp();
  if (AttributeManager::Instance().GetCanUpHpTimes() >= 1) AttributeHpNoUp();
}

// The test for at least one open upgrade is in StartLevel, so a direct call sends the event
// whatever the count is.
void AnalyzeManager::AttributeFireNoUp() { Send("AttributeFireNoUp", GetCommon(true)); }

void AnalyzeManager::AttributeHpNoUp() { Send("AttributeHpNoUp", GetCommon(true)); }

// Sends EndLv, then the chained events in this order. A lost battle with reviveType 1 gives EndLv,
// FailLv, ReviveLv, BattleOperation; a won battle with reviveType 0 gives EndLv, BattleOperation.
// Each one builds its table anew from the managers, so the battle's values must stay untouched
// until this returns.
void AnalyzeManager::EndLevel(bool succ) {
  AnalyzeEventTable table = GetCommon(true);
  GetBattleDic(table);
  Send("EndLv",
       Add(table, {{"suc", Flag(succ)}, {"battleTime", Text(AnalyzeBaseData::Instance().GetCurBattleTime())}}));
  if (!succ) FailLevel();
  // Does not depend on the outcome: a battle won after a revive reports it too.
  if (AnalyzeBaseData::Instance().reviveType > 0) ReviveLv();
  BattleOperation(succ);
}

// Repeats the common and battle parameters of EndLv, with maxHurtType in place of suc and
// battleTime. It does not check the outcome itself; EndLevel does.
void AnalyzeManager::FailLevel() {
  AnalyzeEventTable table = GetCommon(true);
  GetBattleDic(table);
  Send("FailLv", Add(table, {{"maxHurtType", Text(AnalyzeBaseData::Instance().GetMaxHurtEnemy())}}));
}

// Carries part of the battle set: isNewLv, the two upgrade counts and selectLvId are not in it.
void AnalyzeManager::ReviveLv() {
  const AnalyzeBaseData& data = AnalyzeBaseData::Instance();
  Send("ReviveLv", Common({
                       {"reviveType", Text(data.reviveType)},
                       {"weaponUseId", Text(data.weaponUseId)},
                       {"failTimesToCare", Text(data.failTimesToCare)},
                       {"winTimesToCare", Text(data.winTimesToCare)},
                       {"killRate", Text(data.GetKillRate())},
                   }));
}

// The last event of EndLevel, sent for won and lost battles alike. The run, reload and exchange
// counts are read from AnalyzeBaseData here, so clear them only afterwards.
void AnalyzeManager::BattleOperation(bool succ) {
  const AnalyzeBaseData& data = AnalyzeBaseData::Instance();
  const LevelManager& levels = LevelManager::Instance();
  Send("BattleOperation", Common({
                              {"suc", Flag(succ)},
                              {"weaponUseId", Text(data.weaponUseId)},
                              {"failTimesToCare", Text(data.failTimesToCare)},
                              {"winTimesToCare", Text(data.winTimesToCare)},
                              {"isNewLv", Flag(levels.isChallengeNewLv)},
                              {"canUpFireTimes", CanUpFireTimes()},
                              {"canUpHpTimes", CanUpHpTimes()},
                              {"selectLvId", Text(levels.curSelectLv)},
                              {"runTimes", Text(data.runTimes)},
                              {"reloadTimes", Text(data.reloadTimes)},
                              {"exchangeTimes", Text(data.exchangeTimes)},
                          }));
}

// A battle that gave no diamonds leaves no event, so a missing BattleResultDiamond can mean an
// amount of 0.
void AnalyzeManager::BattleResultDiamond(int num, bool isAds) {
  if (num <= 0) return;
  Send("BattleResultDiamond", Common({{"isAds", Flag(isAds)}, {"num", Text(num)}}));
}

void AnalyzeManager::BattleStartSkill(int skillId, bool isAds) {
  Send("BattleStartSkill", Common({{"skillId", Text(skillId)}, {"isAds", Flag(isAds)}}));
}

// ---- upgrades and weapons

void AnalyzeManager::AttributeUpFire(int upType) { Send("AttributeUpFire", Common({{"upType", Text(upType)}})); }

void AnalyzeManager::AttributeUpHp(int upType) { Send("AttributeUpHp", Common({{"upType", Text(upType)}})); }

void AnalyzeManager::AttributeUpFireBonus() { Send("AttributeUpFireBonus", GetCommon(true)); }

void AnalyzeManager::AttributeUpHpBonus() { Send("AttributeUpHpBonus", GetCommon(true)); }

// Reports the offer whatever the player chose. With isUse and isAds both true, WeaponUseAds
// follows with the same weapon and path; with either one false, WeaponUseShow stands alone.
void AnalyzeManager::WeaponUseShow(bool isUse, bool isAds, int weaponId, int weaponType, int path) {
  AnalyzeEventTable table = Common({
      {"isAds", Flag(isAds)},
      {"isUse", Flag(isUse)},
      {"weaponId", Text(weaponId)},
      {"weaponType", Text(weaponType)},
      {"path", Text(path)},
  });
  Send("WeaponUseShow", AddWeaponUseCounts(table));
  if (isUse && isAds) WeaponUseAds(weaponId, weaponType, path);
}

// Leaves out isUse and isAds, because on the way from WeaponUseShow both are known to be 1.
void AnalyzeManager::WeaponUseAds(int weaponId, int weaponType, int path) {
  AnalyzeEventTable table =
      Common({{"weaponId", Text(weaponId)}, {"weaponType", Text(weaponType)}, {"path", Text(path)}});
  Send("WeaponUseAds", AddWeaponUseCounts(table));
}

// Changes the given table and returns it. The argument picks the place of the offer: 1 fills the
// Main keys and 2 the Battle keys, first for offers shown, then for the totals.
AnalyzeEventTable& AnalyzeManager::AddWeaponUseCounts(AnalyzeEventTable& table) {
  const WeaponUseManager& uses = WeaponUseManager::Instance();
  return Add(table, {
                        {"showMainWeaponUseTimes", Text(uses.GetShowWeaponUseTimes(1))},
                        {"showBattleWeaponUseTimes", Text(uses.GetShowWeaponUseTimes(2))},
                        {"totalMainWeaponUseTimes", Text(uses.GetTotalWeaponUseTimes(1))},
                        {"totalBattleWeaponUseTimes", Text(uses.GetTotalWeaponUseTimes(2))},
                    });
}

void AnalyzeManager::WeaponGain(int weaponId, int weaponType, int costType) {
  Send("WeaponGain",
       Common({{"weaponId", Text(weaponId)}, {"weaponType", Text(weaponType)}, {"costType", Text(costType)}}));
}

// ---- ads

void AnalyzeManager::VedioClick(const std::string& path) { Send("VedioClick", Common({{"path", path}})); }

// The event is named VedioShow, not after the method. With isShow false it goes out alone with
// isShow = 0; with true, ShowVedioOk follows with the same path.
void AnalyzeManager::ShowVedio(const std::string& path, bool isShow) {
  Send("VedioShow", Common({{"path", path}, {"isShow", Flag(isShow)}}));
  if (isShow) ShowVedioOk(path);
}

void AnalyzeManager::ShowVedioOk(const std::string& path) { Send("ShowVedioOk", Common({{"path", path}})); }

// Works like ShowVedio: each try is reported, and a successful one adds InterstitialShowOk with
// the same times and path.
void AnalyzeManager::InterstitialShow(int times, const std::string& path, bool isShow) {
  Send("InterstitialShow", Common({{"times", Text(times)}, {"path", path}, {"isShow", Flag(isShow)}}));
  if (isShow) InterstitialShowOk(times, path);
}

void AnalyzeManager::InterstitialShowOk(int times, const std::string& path) {
  Send("InterstitialShowOk", Common({{"times", Text(times)}, {"path", path}}));
}

void AnalyzeManager::InterstitialMax() { Send("InterstitialMax", GetCommon(true)); }

void AnalyzeManager::Inter_Open() { SendArgsOnly("inter_open"); }

void AnalyzeManager::Reward_Open() { SendArgsOnly("reward_open"); }

// ---- screens

void AnalyzeManager::UIViewShow(const std::string& path) {
  // Starts from an empty table, so path is the event's only parameter. UIViewClose, in contrast,
  // carries the common set.
  AnalyzeEventTable table = GetCommon(false);
  Send("UIViewShow", Add(table, {{"path", path}}));
}

void AnalyzeManager::UIViewClose(const std::string& path) { Send("UIViewClose", Common({{"path", path}})); }

void AnalyzeManager::ClickImage(const std::string& type) { Send("ClickImage", Common({{"type", type}})); }

// ---- economy

void AnalyzeManager::ExchangeStrength(int num) { Send("ExchangeStrength", Common({{"exchangeNum", Text(num)}})); }

// Uses the same key, exchangeNum, as ExchangeStrength, so only the event name tells the two apart.
void AnalyzeManager::ExchangeGold(int num) { Send("ExchangeGold", Common({{"exchangeNum", Text(num)}})); }

// The amount goes out as given, with no check or change of sign, so 0 still makes an event.
// AddDiamond, CostGold and AddGold treat theirs alike.
void AnalyzeManager::CostDaimond(const std::string& path, int num) {
  Send("CostDaimond", Common({{"path", path}, {"num", Text(num)}}));
}

void AnalyzeManager::AddDiamond(const std::string& path, int num) {
  Send("AddDiamond", Common({{"path", path}, {"num", Text(num)}}));
}

void AnalyzeManager::CostGold(const std::string& path, int num) {
  Send("CostGold", Common({{"path", path}, {"num", Text(num)}}));
}

void AnalyzeManager::AddGold(const std::string& path, int num) {
  Send("AddGold", Common({{"path", path}, {"num", Text(num)}}));
}

void AnalyzeManager::GoldPoolClick(int progress) { Send("GoldPoolClick", Common({{"progress", Text(progress)}})); }

void AnalyzeManager::GoldPoolView(int progress, bool isAds) {
  Send("GoldPoolView", Common({{"progress", Text(progress)}, {"isAds", Flag(isAds)}}));
}

// ---- features

void AnalyzeManager::MissionFinish(int missionId) { Send("MissionFinish", Common({{"missionId", Text(missionId)}})); }

void AnalyzeManager::MissionGain(int missionId, bool isAds) {
  Send("MissionGain", Common({{"missionId", Text(missionId)}, {"isAds", Flag(isAds)}}));
}

void AnalyzeManager::DiamondVedioShow() { Send("DiamondVedioShow", GetCommon(true)); }

void AnalyzeManager::DiamondVedioGain(int times) { Send("DiamondVedioGain", Common({{"times", Text(times)}})); }

void AnalyzeManager::PiggyBankBuyClick() { Send("PiggyBankBuyClick", GetCommon(true)); }

// The diamonds are sent for a failed purchase too, so read them together with suc.
void AnalyzeManager::PiggyBankBuyResult(bool suc, int diamonds) {
  Send("PiggyBankBuyResult", Common({{"suc", Flag(suc)}, {"diamonds", Text(diamonds)}}));
}

void AnalyzeManager::PiggyBankBuyAds(int times) { Send("PiggyBankBuyAds", Common({{"times", Text(times)}})); }

void AnalyzeManager::PiggyBankBuyAdsResult(int diamonds) {
  Send("PiggyBankBuyAdsResult", Common({{"diamonds", Text(diamonds)}}));
}

void AnalyzeManager::OnlineBoxShow() { Send("OnlineBoxShow", GetCommon(true)); }

// Has no isAds parameter, unlike OnlineBoxOpenTime; the event name alone marks the case.
void AnalyzeManager::OnlineBoxAdsNow(int boxId, int rewardNum) {
  Send("OnlineBoxAdsNow", Common({{"boxId", Text(boxId)}, {"rewardNum", Text(rewardNum)}}));
}

void AnalyzeManager::OnlineBoxOpenTime(int boxId, int rewardNum, bool isAds) {
  Send("OnlineBoxOpenTime", Common({{"boxId", Text(boxId)}, {"rewardNum", Text(rewardNum)}, {"isAds", Flag(isAds)}}));
}

void AnalyzeManager::SignIn(int day, bool isAds) {
  Send("SignIn", Common({{"day", Text(day)}, {"isAds", Flag(isAds)}}));
}

void AnalyzeManager::ShopDiamond(int numberId) { Send("ShopDiamond", Common({{"numberId", Text(numberId)}})); }

void AnalyzeManager::ShopDiamondFinish(int numberId) {
  Send("ShopDiamondFinish", Common({{"numberId", Text(numberId)}}));
}

// The id goes out under shopId, while ShopDiamond uses numberId and the gold events use indexId,
// so ids of different shop events are not found under one key.
void AnalyzeManager::ShopBuy(int id, bool isSuc) {
  Send("ShopBuy", Common({{"shopId", Text(id)}, {"isSuc", Flag(isSuc)}}));
}

void AnalyzeManager::ShopDiamondReward(int indexId) { Send("ShopDiamondReward", Common({{"indexId", Text(indexId)}})); }

void AnalyzeManager::ShopGoldReward(int indexId) { Send("ShopGoldReward", Common({{"indexId", Text(indexId)}})); }

void AnalyzeManager::ShopGoldFinish(int indexId) { Send("ShopGoldFinish", Common({{"indexId", Text(indexId)}})); }

void AnalyzeManager::AirDropShow() { Send("AirDropShow", GetCommon(true)); }

void AnalyzeManager::AirDropClick() { Send("AirDropClick", GetCommon(true)); }

void AnalyzeManager::AirDropGain(bool isAds, int multiple) {
  Send("AirDropGain", Common({{"isAds", Flag(isAds)}, {"multiple", Text(multiple)}}));
}

// ---- launches

void AnalyzeManager::Register() { SendArgsOnly("register"); }

void AnalyzeManager::Dau() { SendArgsOnly("dau"); }
