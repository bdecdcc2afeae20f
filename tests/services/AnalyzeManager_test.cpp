/*
 * Pins down the analytics events that AnalyzeManager emits: names, parameters, and the order of
 * both. The fixture puts known figures into the singletons the manager reads, and a recording sink
 * catches events in two forms, a list of key@value strings and a table of pairs. One long table of
 * rows compares both forms with what is expected. Shorter tests then cover a won battle, the
 * moment at which values are read, and the battle length.
 */
#include "services/AnalyzeManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/player/PlayerManager.h"
#include "core/app/GameGlobalData.h"
#include "core/framework/GameUtils.h"
#include "meta/levels/LevelManager.h"
#include "meta/wallet/StrengthManager.h"
#include "meta/weaponshop/WeaponUseManager.h"
#include "services/AnalyzeBaseData.h"
#include "support/RecordingAnalyzeSink.h"
#include "tests/core/TablesFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::testing::EngineFixture;
using Params = RecordingAnalyzeSink::Params;

// One event as the sink should see it, in its place among the events of a call. Params keeps its
// pairs in sequence, so a parameter that moves fails the comparison as surely as a wrong value.
struct Expected {
  std::string name;
  Params params;
  bool listOnly = false;  // the events without parameters skip the table form
};

// A battle in progress: 1 of 3 enemies killed, revived by video, two kinds hurt the player;
// an older level replayed by a player past the last of 20 levels, with 26 energy.
class AnalyzeManagerTest : public ::testing::Test {
 protected:
  AnalyzeManagerTest() {
    GameGlobalData::gold = 1500;
    GameGlobalData::diamond = 12;
    AnalyzeBaseData& data = AnalyzeBaseData::Instance();
    // StartBattle clears the battle figures, so it has to come before the kill, revive and damage
    // calls. Three planned and one killed give the killRate of 33 expected below.
    data.StartBattle(3, 0);
    data.AddCurKillEnemys();
    data.SetRevive(1);
    data.AddBattleHurt(2, 30);
    // 40 against 30 makes kind 5 the maxHurtType of FailLv.
    data.AddBattleHurt(5, 40);
    data.failTimesToCare = 2;
    data.totalAds = 7;
    data.totalIntAds = 4;
    // Twenty levels exist while LV is 21, one past them. The common levelId is expected as 20,
    // whereas selectLvId carries curSelectLv, 18, unchanged.
    TablesFixture::MakeLevels(20);
    LevelManager& levels = LevelManager::Instance();
    levels.LV = 21;
    levels.curSelectLv = 18;
    levels.isChallengeNewLv = false;
    levels.failTimes = 1;
    levels.winTimes = 3;
    StrengthManager::Instance().curStrenght = 26;
    // Taken by reference, so the assignments reach the singleton's own data and not a copy.
    PlayerData& player = PlayerManager::Instance().playerData;
    player.curAttackLv = 4;
    player.curHpLv = 3;
    player._curMainGunId = 5;
    player._curSecondGunId = 8;
    WeaponUseManager& uses = WeaponUseManager::Instance();
    // Four different numbers, so that two swapped counters cannot go unnoticed; the same holds for
    // the 2, 1 and 3 operations counted below.
    uses.showMainWeaponUseTimes = 1;
    uses.showBattleWeaponUseTimes = 2;
    uses.totalMainWeaponUseTimes = 3;
    uses.totalBattleWeaponUseTimes = 4;
    data.AddRunTimes();
    data.AddRunTimes();
    data.AddReloadTimes();
    for (int i = 0; i < 3; ++i) data.AddExchangeTimes();
  }

  // The parameters that open nearly every event, followed by the event's own. Gold and diamonds
  // are expected through the GameUtils formatters, gold as a double and diamonds as a float, so
  // these two follow the formatters while the remaining values are literal text.
  static Params Common(Params own = {}) {
    Params params = {{"goldNum", GameUtils::DoubleToUnit3(1500)},
                     {"diamondNum", GameUtils::FloatToUnit(12)},
                     {"energyNum", "26"},
                     {"levelId", "20"},
                     {"fireLv", "4"},
                     {"hpLv", "3"},
                     {"gunList", ""},  // no gun table here: none unlocked
                     {"gunId1", "5"},
                     {"gunId2", "8"},
                     {"failTimes", "1"},
                     {"totalAds", "7"},
                     {"totalIntAds", "4"}};
    params.insert(params.end(), own.begin(), own.end());
    return params;
  }
  // The longer form, used for EndLv and FailLv: common block, then battle block, then the event's
  // own parameters. FailLv, for example, ends with selectLvId 18 and maxHurtType 5.
  static Params CommonAndBattle(Params own) {
    Params battle = {{"reviveType", "1"},     {"weaponUseId", "0"}, {"failTimesToCare", "2"},
                     {"winTimesToCare", "0"}, {"killRate", "33"},   {"isNewLv", "0"},
                     {"canUpFireTimes", "0"},  {"canUpHpTimes", "0"}, {"selectLvId", "18"}};
    battle.insert(battle.end(), own.begin(), own.end());
    return Common(battle);
  }

  // Members are built before the constructor body runs, in this order, so tables, engine and sink
  // already stand when the body fills the singletons. On the way out the sink goes first.
  TablesFixture tables;
  EngineFixture e;
  RecordingAnalyzeSink sink;
};

TEST_F(AnalyzeManagerTest, EveryEventCarriesItsNameAndParametersInOrder) {
  AnalyzeManager& a = AnalyzeManager::Instance();
  // The tail of BattleOperation. It repeats the battle block without reviveType and killRate, and
  // adds the three operation counters.
  Params operation = {{"weaponUseId", "0"},   {"failTimesToCare", "2"}, {"winTimesToCare", "0"}, {"isNewLv", "0"},
                      {"canUpFireTimes", "0"}, {"canUpHpTimes", "0"},     {"selectLvId", "18"},    {"runTimes", "2"},
                      {"reloadTimes", "1"},   {"exchangeTimes", "3"}};
  // Here suc comes straight after the common block, whereas EndLv has it after the battle block.
  auto battleOperation = [&](const char* suc) {
    Params own = {{"suc", suc}};
    own.insert(own.end(), operation.begin(), operation.end());
    return Expected{"BattleOperation", Common(own)};
  };
  Params weaponCounts = {{"showMainWeaponUseTimes", "1"},
                         {"showBattleWeaponUseTimes", "2"},
                         {"totalMainWeaponUseTimes", "3"},
                         {"totalBattleWeaponUseTimes", "4"}};
  // Takes its argument by value and appends, so the four counts come after the weapon's own
  // parameters.
  auto withCounts = [&](Params own) {
    own.insert(own.end(), weaponCounts.begin(), weaponCounts.end());
    return Common(own);
  };

  // One call on the manager and the complete list of events it may cause, in order. An empty list
  // means the call must stay silent, as with BattleResultDiamond for 0 diamonds.
  struct Row {
    const char* call;
    std::function<void()> run;
    std::vector<Expected> events;
  };
  // All expectations are computed before the first call, so no call may alter the figures in
  // Common, or later rows would fail. Arguments decide some events: a level lost after a revive
  // gives four; a shown ad adds an Ok event to the plain one; WeaponUseAds appears for a use paid
  // with ads and not for a free one. UIViewShow carries its path alone, unlike UIViewClose, and
  // the last four rows have neither parameters nor a table form.
  const std::vector<Row> rows = {
      {"StartLevel",
       [&] { a.StartLevel(); },
       {{"StartLv", Common({{"isNewLv", "0"},
                            {"canUpFireTimes", "0"},
                            {"canUpHpTimes", "0"},
                            {"weaponUseId", "0"},
                            {"failTimesToCare", "2"},
                            {"winTimesToCare", "0"},
                            {"winTimes", "3"},
                            {"selectLvId", "18"}})}}},
      {"AttributeFireNoUp", [&] { a.AttributeFireNoUp(); }, {{"AttributeFireNoUp", Common()}}},
      {"AttributeHpNoUp", [&] { a.AttributeHpNoUp(); }, {{"AttributeHpNoUp", Common()}}},
      {"EndLevel(false)",
       [&] { a.EndLevel(false); },
       {{"EndLv", CommonAndBattle({{"suc", "0"}, {"battleTime", "0"}})},
        {"FailLv", CommonAndBattle({{"maxHurtType", "5"}})},
        {"ReviveLv", Common({{"reviveType", "1"},
                             {"weaponUseId", "0"},
                             {"failTimesToCare", "2"},
                             {"winTimesToCare", "0"},
                             {"killRate", "33"}})},
        battleOperation("0")}},
      {"AttributeUpFire", [&] { a.AttributeUpFire(1); }, {{"AttributeUpFire", Common({{"upType", "1"}})}}},
      {"AttributeUpHp", [&] { a.AttributeUpHp(1); }, {{"AttributeUpHp", Common({{"upType", "1"}})}}},
      {"AttributeUpFireBonus", [&] { a.AttributeUpFireBonus(); }, {{"AttributeUpFireBonus", Common()}}},
      {"AttributeUpHpBonus", [&] { a.AttributeUpHpBonus(); }, {{"AttributeUpHpBonus", Common()}}},
      {"VedioClick", [&] { a.VedioClick("reward_signin"); }, {{"VedioClick", Common({{"path", "reward_signin"}})}}},
      {"ShowVedio(true)",
       [&] { a.ShowVedio("reward_mission", true); },
       {{"VedioShow", Common({{"path", "reward_mission"}, {"isShow", "1"}})},
        {"ShowVedioOk", Common({{"path", "reward_mission"}})}}},
      {"ShowVedio(false)",
       [&] { a.ShowVedio("reward_mission", false); },
       {{"VedioShow", Common({{"path", "reward_mission"}, {"isShow", "0"}})}}},
      {"InterstitialShow(true)",
       [&] { a.InterstitialShow(3, "battle", true); },
       {{"InterstitialShow", Common({{"times", "3"}, {"path", "battle"}, {"isShow", "1"}})},
        {"InterstitialShowOk", Common({{"times", "3"}, {"path", "battle"}})}}},
      {"InterstitialShow(false)",
       [&] { a.InterstitialShow(3, "airdrop", false); },
       {{"InterstitialShow", Common({{"times", "3"}, {"path", "airdrop"}, {"isShow", "0"}})}}},
      {"InterstitialMax", [&] { a.InterstitialMax(); }, {{"InterstitialMax", Common()}}},
      {"UIViewShow", [&] { a.UIViewShow("ui_mainview"); }, {{"UIViewShow", {{"path", "ui_mainview"}}}}},
      {"UIViewClose", [&] { a.UIViewClose("ui_mainview"); }, {{"UIViewClose", Common({{"path", "ui_mainview"}})}}},
      {"ExchangeStrength", [&] { a.ExchangeStrength(20); }, {{"ExchangeStrength", Common({{"exchangeNum", "20"}})}}},
      {"ExchangeGold", [&] { a.ExchangeGold(30); }, {{"ExchangeGold", Common({{"exchangeNum", "30"}})}}},
      {"GoldPoolClick", [&] { a.GoldPoolClick(45); }, {{"GoldPoolClick", Common({{"progress", "45"}})}}},
      {"GoldPoolView",
       [&] { a.GoldPoolView(100, true); },
       {{"GoldPoolView", Common({{"progress", "100"}, {"isAds", "1"}})}}},
      {"WeaponUseShow(use, ads)",
       [&] { a.WeaponUseShow(true, true, 1003, 1, 2); },
       {{"WeaponUseShow",
         withCounts({{"isAds", "1"}, {"isUse", "1"}, {"weaponId", "1003"}, {"weaponType", "1"}, {"path", "2"}})},
        {"WeaponUseAds", withCounts({{"weaponId", "1003"}, {"weaponType", "1"}, {"path", "2"}})}}},
      {"WeaponUseShow(use, free)",
       [&] { a.WeaponUseShow(true, false, 1003, 1, 1); },
       {{"WeaponUseShow",
         withCounts({{"isAds", "0"}, {"isUse", "1"}, {"weaponId", "1003"}, {"weaponType", "1"}, {"path", "1"}})}}},
      {"WeaponGain",
       [&] { a.WeaponGain(1004, 2, 1); },
       {{"WeaponGain", Common({{"weaponId", "1004"}, {"weaponType", "2"}, {"costType", "1"}})}}},
      {"MissionFinish", [&] { a.MissionFinish(3); }, {{"MissionFinish", Common({{"missionId", "3"}})}}},
      {"MissionGain",
       [&] { a.MissionGain(3, false); },
       {{"MissionGain", Common({{"missionId", "3"}, {"isAds", "0"}})}}},
      {"CostDaimond",
       [&] { a.CostDaimond("continue", 10); },
       {{"CostDaimond", Common({{"path", "continue"}, {"num", "10"}})}}},
      {"AddDiamond", [&] { a.AddDiamond("signin", 5); }, {{"AddDiamond", Common({{"path", "signin"}, {"num", "5"}})}}},
      {"CostGold", [&] { a.CostGold("upgrade", 200); }, {{"CostGold", Common({{"path", "upgrade"}, {"num", "200"}})}}},
      {"AddGold",
       [&] { a.AddGold("battleresult", 75); },
       {{"AddGold", Common({{"path", "battleresult"}, {"num", "75"}})}}},
      {"BattleResultDiamond",
       [&] { a.BattleResultDiamond(6, true); },
       {{"BattleResultDiamond", Common({{"isAds", "1"}, {"num", "6"}})}}},
      {"BattleResultDiamond(0)", [&] { a.BattleResultDiamond(0, true); }, {}},
      {"DiamondVedioShow", [&] { a.DiamondVedioShow(); }, {{"DiamondVedioShow", Common()}}},
      {"DiamondVedioGain", [&] { a.DiamondVedioGain(2); }, {{"DiamondVedioGain", Common({{"times", "2"}})}}},
      {"BattleStartSkill",
       [&] { a.BattleStartSkill(0, false); },
       {{"BattleStartSkill", Common({{"skillId", "0"}, {"isAds", "0"}})}}},
      {"PiggyBankBuyClick", [&] { a.PiggyBankBuyClick(); }, {{"PiggyBankBuyClick", Common()}}},
      {"PiggyBankBuyResult",
       [&] { a.PiggyBankBuyResult(true, 300); },
       {{"PiggyBankBuyResult", Common({{"suc", "1"}, {"diamonds", "300"}})}}},
      {"PiggyBankBuyAds", [&] { a.PiggyBankBuyAds(4); }, {{"PiggyBankBuyAds", Common({{"times", "4"}})}}},
      {"PiggyBankBuyAdsResult",
       [&] { a.PiggyBankBuyAdsResult(300); },
       {{"PiggyBankBuyAdsResult", Common({{"diamonds", "300"}})}}},
      {"OnlineBoxShow", [&] { a.OnlineBoxShow(); }, {{"OnlineBoxShow", Common()}}},
      {"OnlineBoxAdsNow",
       [&] { a.OnlineBoxAdsNow(2, 500); },
       {{"OnlineBoxAdsNow", Common({{"boxId", "2"}, {"rewardNum", "500"}})}}},
      {"OnlineBoxOpenTime",
       [&] { a.OnlineBoxOpenTime(2, 500, false); },
       {{"OnlineBoxOpenTime", Common({{"boxId", "2"}, {"rewardNum", "500"}, {"isAds", "0"}})}}},
      {"SignIn", [&] { a.SignIn(7, true); }, {{"SignIn", Common({{"day", "7"}, {"isAds", "1"}})}}},
      {"ShopDiamond", [&] { a.ShopDiamond(5); }, {{"ShopDiamond", Common({{"numberId", "5"}})}}},
      {"ShopDiamondFinish", [&] { a.ShopDiamondFinish(6); }, {{"ShopDiamondFinish", Common({{"numberId", "6"}})}}},
      {"ShopBuy", [&] { a.ShopBuy(3, false); }, {{"ShopBuy", Common({{"shopId", "3"}, {"isSuc", "0"}})}}},
      {"ShopDiamondReward", [&] { a.ShopDiamondReward(1); }, {{"ShopDiamondReward", Common({{"indexId", "1"}})}}},
      {"ShopGoldReward", [&] { a.ShopGoldReward(2); }, {{"ShopGoldReward", Common({{"indexId", "2"}})}}},
      {"ShopGoldFinish", [&] { a.ShopGoldFinish(2); }, {{"ShopGoldFinish", Common({{"indexId", "2"}})}}},
      {"ClickImage", [&] { a.ClickImage("banner"); }, {{"ClickImage", Common({{"type", "banner"}})}}},
      {"AirDropShow", [&] { a.AirDropShow(); }, {{"AirDropShow", Common()}}},
      {"AirDropClick", [&] { a.AirDropClick(); }, {{"AirDropClick", Common()}}},
      {"AirDropGain", [&] { a.AirDropGain(true, 3); }, {{"AirDropGain", Common({{"isAds", "1"}, {"multiple", "3"}})}}},
      {"Register", [&] { a.Register(); }, {{"register", {}, true}}},
      {"Dau", [&] { a.Dau(); }, {{"dau", {}, true}}},
      {"Inter_Open", [&] { a.Inter_Open(); }, {{"inter_open", {}, true}}},
      {"Reward_Open", [&] { a.Reward_Open(); }, {{"reward_open", {}, true}}},
  };

  for (const Row& row : rows) {
    SCOPED_TRACE(row.call);
    // Without this the events of earlier rows would be compared too.
    sink.Clear();
    row.run();
    std::vector<std::string> listNames;
    std::vector<RecordingAnalyzeSink::TableEvent> tables;
    for (const Expected& event : row.events) {
      listNames.push_back(event.name);
      // listNames takes every event, tables just those with a table form, so the two can differ in
      // length.
      if (!event.listOnly) tables.push_back({event.name, event.params});
    }
    // Fatal, as is the size check after it, because the loops below index the recorded events by
    // position.
    ASSERT_EQ(sink.ListNames(), listNames);
    ASSERT_EQ(sink.tables.size(), tables.size());
    for (std::size_t i = 0; i < tables.size(); ++i) {
      EXPECT_EQ(sink.tables[i].name, tables[i].name);
      EXPECT_EQ(sink.tables[i].table, tables[i].table) << tables[i].name;
    }
    // The list form is checked from the same pairs, joined with @: energyNum and 26 become
    // energyNum@26. An event without parameters must arrive with an empty list.
    for (std::size_t i = 0; i < row.events.size(); ++i) {
      std::vector<std::string> args;
      for (const auto& [key, value] : row.events[i].params) args.push_back(key + "@" + value);
      EXPECT_EQ(sink.lists[i].args, args) << row.events[i].name;
    }
  }
}

TEST_F(AnalyzeManagerTest, WonBattleWithoutReviveReportsTheEndAndTheOperationsOnly) {
  // Opening a new battle clears the revive set by the fixture, so ReviveLv drops out; FailLv is
  // absent because the battle is won.
  AnalyzeBaseData::Instance().StartBattle(0, 0);
  AnalyzeManager::Instance().EndLevel(true);
  EXPECT_EQ(sink.ListNames(), (std::vector<std::string>{"EndLv", "BattleOperation"}));
  // EndLv ends with suc and battleTime, which makes suc the last entry but one.
  EXPECT_EQ(sink.lists[0].args[sink.lists[0].args.size() - 2], "suc@1");
  EXPECT_EQ(sink.lists[0].args[0], "goldNum@" + GameUtils::DoubleToUnit3(1500));
}

TEST_F(AnalyzeManagerTest, ValuesAreReadWhenTheEventIsBuilt) {
  AnalyzeManager::Instance().CostGold("upgrade", 500);
  // The first event must keep 1500 and the second show 1000; text built late or cached would make
  // them alike.
  GameGlobalData::gold = 1000;
  AnalyzeManager::Instance().CostGold("upgrade", 500);
  EXPECT_EQ(sink.lists[0].args[0], "goldNum@" + GameUtils::DoubleToUnit3(1500));
  EXPECT_EQ(sink.lists[1].args[0], "goldNum@" + GameUtils::DoubleToUnit3(1000));
}

TEST_F(AnalyzeManagerTest, BattleLengthIsTheSecondsSinceItsStart) {
  // Restarts the battle so that the length counts from here; 61 simulated seconds then become
  // battleTime 61, the last pair of EndLv, which is the first event.
  AnalyzeBaseData::Instance().StartBattle(3, 0);
  e.Run(61.0f);
  AnalyzeManager::Instance().EndLevel(true);
  EXPECT_EQ(sink.tables[0].table.back(), (std::pair<std::string, std::string>{"battleTime", "61"}));
}

TEST(AnalyzeManagerParseList, EmptyTableGivesAnEmptyList) {
  EXPECT_TRUE(AnalyzeManager::ParseList(AnalyzeEventTable()).empty());
}

}  // namespace
