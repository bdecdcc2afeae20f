/*
 * Follows purchases from a row of the shop table to what the player receives: rewards for watched
 * videos, paid packs, removal of ads, and guns. The table is static data that Init reads, so tests
 * fill it first and call Init afterwards. Pay answers through a callback in a later frame, which
 * is why payment tests run time before they check. Resetting the default key-value store stands
 * for a killed app: whatever is read after it had already reached the file.
 */
#include "services/InAppPayManager.h"

#include <functional>
#include <set>

#include "core/data/GameJson.h"
#include "core/data/GamePrefsHelper.h"
#include "core/mvc/MvcFixture.h"
#include "meta/piggybank/StorageDiamondManager.h"
#include "meta/weaponshop/WeaponShopManager.h"
#include "services/AndroidSDKBridge.h"
#include "services/PayOrders.h"
#include "services/ServicesFixture.h"
#include "support/RecordingAnalyzeSink.h"
#include "tests/meta/weaponshop/WeaponShopFixture.h"

namespace {

InAppPayManager& Pay() { return InAppPayManager::Instance(); }

// The product id follows from the shop id, so row 5 sells "sandbag_item5", the name the payment
// tests expect to see sent. The parameter is the amount granted, or the gun id in a gun row.
ShopConfigStruct Row(int shopId, int param, double price) {
  ShopConfigStruct row;
  row.ShopID = shopId;
  row.ProductId = "sandbag_item" + std::to_string(shopId);
  row.ProductParam = param;
  row.PriceCount = price;
  return row;
}

class InAppPayManagerTest : public ServicesFixture {
 protected:
  InAppPayManagerTest() {
    // This silences the console only; e.log still collects the messages the tests search for.
    engine::Debug::SetConsoleLevel(engine::LogLevel::None);
    rewards = std::make_shared<Mvc::testing::RecordingMediator>(
        "Rewards", std::vector<std::string>{"DIAMOND_UPDATE_ANIM", "CONVERTSTRENGH_UPDATE_ANIM"});
    ApplicationFacade::Instance().RegisterMediator(rewards);
    // For rows paid with videos the price is the number of videos: row 7 gives 10 energy after 3,
    // row 8 gives 20 diamonds after 1.
    GameJson::ShopConfigJson = {Row(2, 60, 0.99), Row(3, 330, 4.99),   Row(4, 700, 9.99),
                                Row(5, 0, 2.99),  Row(6, 1006, 4.99),  Row(7, 10, 3),
                                Row(8, 20, 1),    Row(9, 1500, 19.99), Row(10, 3200, 39.99)};
  }
  ~InAppPayManagerTest() override {
    // The mediator and the table are both global, so they are removed here to keep them out of the
    // next test.
    ApplicationFacade::Instance().RemoveMediator(rewards->MediatorName());
    GameJson::ShopConfigJson.clear();
  }
  // Each reward sent: its name, amount and tag.
  std::vector<std::string> Rewards() const {
    std::vector<std::string> out;
    for (const auto& n : rewards->received) {
      // Slot 0 is the amount, slot 1 the position the caller passed, and slot 2 the tag. The
      // position is left out here and checked on its own where it matters.
      const auto& body = n->Bodys();
      out.push_back(n->Name() + " " + std::to_string(body[0].AsInt()) + " " + body[2].AsString());
    }
    return out;
  }

  std::shared_ptr<Mvc::testing::RecordingMediator> rewards;
  RecordingAnalyzeSink sink;
};

TEST_F(InAppPayManagerTest, SaveBeforeInitKeepsTheStoredPurchases) {
  store.store().SetInt("NoAds", 1);
  store.store().SetInt("GunAdCount", 12);
  // Before Init the manager holds only its defaults, and writing those would wipe the stored 1 and
  // 12. Save refuses and logs a warning instead.
  Pay().Save();
  EXPECT_EQ(store.store().GetInt("NoAds"), 1);
  EXPECT_EQ(store.store().GetInt("GunAdCount"), 12);
  EXPECT_TRUE(e.log.Contains("InAppPayManager saved before it loaded", engine::LogLevel::Warning));
}

TEST_F(InAppPayManagerTest, InitReadsEveryKeyAndSaveWritesThemBack) {
  const char* counters[] = {"EnergyAdCount", "Diamond1Count", "Diamond2Count",
                            "Diamond3Count", "NoAdsCount",    "GunAdCount"};
  // Each counter gets a different value, 1 to 6, so two keys swapped in loading would show. Note
  // that the key "Diamond1Count" fills the field Diamond1AdCount.
  for (int i = 0; i < 6; ++i) store.store().SetInt(counters[i], i + 1);
  store.store().SetInt("ShopGun", 1);
  Pay().Init();
  EXPECT_EQ(Pay().ShopConfigDicts.size(), 9u);
  EXPECT_EQ(Pay().ShopConfigDicts.at(6).ProductParam, 1006);
  EXPECT_EQ((std::vector<int>{Pay().EnergyAdCount, Pay().Diamond1AdCount, Pay().Diamond2AdCount, Pay().Diamond3AdCount,
                              Pay().NoAdsAdCount, Pay().GunAdCount}),
            (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(Pay().IsHaveNoads());
  EXPECT_TRUE(Pay().IsHaveBuyGun());

  Pay().GunAdCount = 29;
  Pay().Save();
  // Opens the store again, so the values below come from what Save wrote and not from memory.
  store.Reopen();
  EXPECT_EQ(store.store().GetInt("GunAdCount"), 29);
  EXPECT_EQ(store.store().GetInt("ShopGun"), 1);
  EXPECT_EQ(store.store().GetInt("NoAds"), 0);
}

TEST_F(InAppPayManagerTest, DamagedKeysReadTheirDefaultsNamingTheKey) {
  // Text where a number belongs and a count below zero are both treated as damage: the default is
  // used and the warning names the key.
  store.store().SetString("NoAds", "yes");
  store.store().SetInt("Diamond2Count", -2);
  Pay().Init();
  EXPECT_FALSE(Pay().IsHaveNoads());
  EXPECT_EQ(Pay().Diamond2AdCount, 0);
  EXPECT_TRUE(e.log.Contains("Stored NoAds", engine::LogLevel::Warning));
  EXPECT_TRUE(e.log.Contains("Stored Diamond2Count", engine::LogLevel::Warning));
}

TEST_F(InAppPayManagerTest, VideoPricedRowsPayOutWhenTheirCountIsReached) {
  struct Case {
    const char* row;
    double price;
    int videos;
    std::vector<int> countsAfterEach;
    int payouts;
  };
  const Case cases[] = {
      {"price 1", 1, 3, {0, 0, 0}, 3},
      {"price 0.5", 0.5, 2, {0, 0}, 2},
      {"price 3", 3, 4, {1, 2, 0, 1}, 1},
      {"price 2.5", 2.5, 3, {1, 2, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    GameJson::ShopConfigJson = {Row(8, 20, c.price)};
    Pay().Init();
    // The price 3 case ends with a count of 1, so the count is set to 0 to start each case alike.
    Pay().Diamond1AdCount = 0;
    rewards->received.clear();
    std::vector<int> counts;
    for (int i = 0; i < c.videos; ++i) {
      Pay().AddDiamond1AdCount(engine::Vector3(1, 2, 3));
      counts.push_back(Pay().Diamond1AdCount);
    }
    EXPECT_EQ(counts, c.countsAfterEach);
    EXPECT_EQ(static_cast<int>(rewards->received.size()), c.payouts);
  }
}

TEST_F(InAppPayManagerTest, EachRowGrantsItsAmountWithItsTag) {
  Pay().Init();
  // Row 7 asks for 3 videos, so with 2 already counted the next one pays out.
  Pay().EnergyAdCount = 2;
  Pay().AddEnergyAdCount({});
  Pay().AddDiamond1AdCount({});
  Pay().AddDiamond1Buy({});
  Pay().AddDiamond2Buy({});
  Pay().AddDiamond3Buy({});
  Pay().AddDiamond5Buy({});
  Pay().AddDiamond6Buy(engine::Vector3(4, 5, 6));
  EXPECT_EQ(Rewards(), (std::vector<std::string>{
                           "CONVERTSTRENGH_UPDATE_ANIM 10 shopbuyEnergy", "DIAMOND_UPDATE_ANIM 20 ShopAddDiamond1",
                           "DIAMOND_UPDATE_ANIM 60 BuyAddDiamond1", "DIAMOND_UPDATE_ANIM 330 BuyAddDiamond2",
                           "DIAMOND_UPDATE_ANIM 700 BuyAddDiamond3", "DIAMOND_UPDATE_ANIM 1500 BuyAddDiamond5",
                           "DIAMOND_UPDATE_ANIM 3200 BuyAddDiamond6"}));
  EXPECT_EQ(rewards->received.back()->Bodys()[1].AsVec3(), glm::vec3(4, 5, 6));
  // Only the diamond video row reports its finish; each diamond reward's income is reported as it is credited.
  ASSERT_EQ(sink.ListNames(), (std::vector<std::string>{"ShopDiamondFinish", "AddDiamond", "AddDiamond", "AddDiamond",
                                                        "AddDiamond", "AddDiamond", "AddDiamond"}));
  EXPECT_EQ(sink.tables.front().table.back(), (std::pair<std::string, std::string>{"numberId", "4"}));
}

TEST_F(InAppPayManagerTest, AMissingRowGrantsNothingAndSaysWhich) {
  GameJson::ShopConfigJson = {Row(2, 60, 0.99)};
  Pay().Init();
  // The number in a method's name is not the row number: AddDiamond2AdCount uses row 9 and
  // AddDiamond3Buy row 4. Without its row, the video is not counted either.
  Pay().AddDiamond2AdCount({});
  Pay().AddDiamond3Buy({});
  EXPECT_TRUE(rewards->received.empty());
  EXPECT_EQ(Pay().Diamond2AdCount, 0);
  EXPECT_TRUE(e.log.Contains("ShopConfig has no row 9", engine::LogLevel::Error));
  EXPECT_TRUE(e.log.Contains("ShopConfig has no row 4", engine::LogLevel::Error));
}

TEST_F(InAppPayManagerTest, NoAdsIsStoredTheMomentItIsBought) {
  Pay().Init();
  Pay().SetSuccessBuyNoAds();
  EXPECT_TRUE(Pay().IsHaveNoads());
  engine::KeyValueStore::ResetDefault();  // killed: the store is opened again from its file
  EXPECT_EQ(store.store().GetInt("NoAds"), 1);
  Pay().Init();
  EXPECT_TRUE(Pay().IsHaveNoads());
}

TEST_F(InAppPayManagerTest, APaymentSendsTheRowsProductAndAnswersItsResult) {
  CreateReceiver();
  SDKBridge::InitBridge(nullptr);
  Pay().Init();
  const struct {
    engine::PayAnswer answer;
    bool success;
  } cases[] = {{engine::PayAnswer::Succeed, true}, {engine::PayAnswer::Fail, false}};
  for (const auto& c : cases) {
    native.settings().pay = c.answer;
    std::vector<bool> answers;
    Pay().Pay(InAppPayManager::NoAds, [&](bool success) { answers.push_back(success); });
    e.Run(0.5f);
    // Comparing the whole list also proves that the callback ran exactly once.
    EXPECT_EQ(answers, std::vector<bool>{c.success});
    const engine::JavaCall* call = native.LastCall("startPay");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args[0].AsString(), "sandbag_item5");
    EXPECT_EQ(call->args[2].AsString(), "USD");
    EXPECT_EQ(call->args[4].AsString(), "ext:sandbag_item5");
  }
  // A refused payment never runs its callback. The caller learns of it from Pay's return value,
  // which the order tests below check.
  int calls = native.CallCount("startPay");
  bool answered = false;
  Pay().Pay(InAppPayManager::Piggy_bank, [&](bool) { answered = true; });  // not in this table
  e.Run(0.5f);
  EXPECT_EQ(native.CallCount("startPay"), calls);
  EXPECT_FALSE(answered);
}

// ---- payments as store orders

class InAppPayOrders : public InAppPayManagerTest {
 protected:
  // The base constructor has already filled the shop table by now, so this Init sees all nine
  // rows.
  InAppPayOrders() {
    CreateReceiver();
    SDKBridge::InitBridge(nullptr);
    Pay().Init();
  }
  // The game order id of each payment the store was asked for, in order.
  std::vector<std::string> OrderIds() const {
    std::vector<std::string> ids;
    for (const engine::JavaCall& call : native.calls())
      if (call.method == "startPay") ids.push_back(call.args[3].AsString());
    return ids;
  }
  // Starts a payment of `shopId` and records its answers.
  bool Start(int shopId) {
    // The callback writes into the fixture and not into a local, because the answer comes in a
    // later frame.
    return Pay().Pay(shopId, [this](bool success) { answers.push_back(success); }, engine::Vector3(1, 2, 3));
  }

  std::vector<bool> answers;
};

TEST_F(InAppPayOrders, APaymentsOutcomeGrantsOnlyOnSuccessAndEndsTheWait) {
  const struct {
    const char* name;
    engine::PayAnswer answer;
    bool granted;
  } cases[] = {{"succeeded", engine::PayAnswer::Succeed, true},
               {"failed", engine::PayAnswer::Fail, false},
               {"cancelled", engine::PayAnswer::Cancel, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rewards->received.clear();
    answers.clear();
    native.settings().pay = c.answer;
    ASSERT_TRUE(Start(InAppPayManager::Diamond1));
    // The wait begins inside Pay and lasts until the answer, so it must be on here and off after
    // the half second.
    EXPECT_TRUE(Pay().IsPaying());
    e.Run(0.5f);
    EXPECT_EQ(answers, std::vector<bool>{c.granted});
    EXPECT_EQ(Rewards(), c.granted ? std::vector<std::string>{"DIAMOND_UPDATE_ANIM 60 BuyAddDiamond1"}
                                   : std::vector<std::string>{});
    EXPECT_FALSE(Pay().IsPaying());  // the next tap may pay again
  }
}

TEST_F(InAppPayOrders, ASecondTapWhileAPaymentWaitsStartsNothing) {
  native.settings().pay = engine::PayAnswer::Silent;
  ASSERT_TRUE(Start(InAppPayManager::Diamond1));
  EXPECT_FALSE(Start(InAppPayManager::Diamond1));
  // The wait covers the whole manager and not just one product, so a payment for another row is
  // refused too.
  EXPECT_FALSE(Start(InAppPayManager::NoAds));
  EXPECT_EQ(native.CallCount("startPay"), 1);
  EXPECT_TRUE(e.log.Contains("waits for the store's answer", engine::LogLevel::Warning));
}

TEST_F(InAppPayOrders, EveryOrderHasAnIdOfItsOwnThatOutlivesTheRun) {
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Start(InAppPayManager::Diamond2));
    e.Run(0.5f);
  }
  // The numbering has to continue from the stored state; if it restarted with the app, the third
  // id could repeat an earlier one.
  engine::KeyValueStore::ResetDefault();  // killed: the next run counts on
  Pay().Init();
  ASSERT_TRUE(Start(InAppPayManager::Diamond2));
  std::vector<std::string> ids = OrderIds();
  ASSERT_EQ(ids.size(), 3u);
  // rfind with position 0 can match only at the very start, so this is a prefix check.
  for (const std::string& id : ids) EXPECT_EQ(id.rfind("sb-", 0), 0u) << id;
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 3u);
  EXPECT_EQ(native.LastCall("startPay")->args[4].AsString(), "ext:sandbag_item3");
}

TEST_F(InAppPayOrders, AnAnswerThatNamesNoWaitingOrderIsIgnored) {
  native.settings().pay = engine::PayAnswer::Silent;
  ASSERT_TRUE(Start(InAppPayManager::Diamond1));
  AndroidSDKBridge::PayCallBack(R"({"statusCode":"0","gameExtra":"ext:sandbag_item4"})");  // another product's
  EXPECT_TRUE(rewards->received.empty());
  EXPECT_TRUE(Pay().IsPaying());
  // Diamond1 is row 2, so its order waits for the extra "ext:sandbag_item2". The first of the two
  // calls grants and ends the wait, which leaves the second with no order to match.
  const std::string answer = R"({"statusCode":"0","gameExtra":"ext:sandbag_item2"})";
  AndroidSDKBridge::PayCallBack(answer);
  AndroidSDKBridge::PayCallBack(answer);  // the same answer again
  EXPECT_EQ(Rewards(), std::vector<std::string>{"DIAMOND_UPDATE_ANIM 60 BuyAddDiamond1"});
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(e.log.Contains("names no waiting order", engine::LogLevel::Warning));
}

TEST_F(InAppPayOrders, APaidPackIsCreditedWholeAndSavedBeforeAnyIconLands) {
  ASSERT_TRUE(Start(InAppPayManager::Diamond3));
  e.Run(0.3f);  // answered; its icons have not flown yet
  ASSERT_EQ(answers, std::vector<bool>{true});
  engine::KeyValueStore::ResetDefault();  // killed
  // All 700 diamonds of row 4 are stored before the icon animation, so a kill during the animation
  // costs the player nothing.
  EXPECT_EQ(store.store().GetInt("GameDiamond"), 700);
  // The order id is stored as granted along with the diamonds, so a later history query can't pay
  // the same order again.
  EXPECT_EQ(store.store().GetString(PayOrders::kGrantedKey), OrderIds().front());
}

TEST_F(InAppPayOrders, TheStoresCompletedOrdersAreGrantedOnceAtTheNextStart) {
  ASSERT_TRUE(Start(InAppPayManager::Diamond1));  // answered and granted in this run
  e.Run(0.5f);
  native.settings().pay = engine::PayAnswer::Pending;  // completed by the store, never answered
  ASSERT_TRUE(Start(InAppPayManager::Diamond3));
  e.Run(0.5f);
  EXPECT_EQ(answers, std::vector<bool>{true});
  native.settings().orders.push_back({"sb-1-99", "sandbag_item4", "ext:sandbag_item4", "1"});  // not completed
  native.settings().orders.push_back({"sb-1-98", "elsewhere.item", "", "0"});                  // sold by no row

  engine::KeyValueStore::ResetDefault();  // killed while the order waited
  Pay().Init();
  // Cleared so that the list holds only what the history query grants.
  rewards->received.clear();
  Pay().QueryHistoryOrders();
  e.Run(0.5f);
  // Only the order left pending pays. Diamond1's was granted in the first run, sb-1-99 is not
  // completed, and sb-1-98 matches no row and is logged as an error.
  EXPECT_EQ(Rewards(), std::vector<std::string>{"DIAMOND_UPDATE_ANIM 700 BuyAddDiamond3"});
  EXPECT_TRUE(e.log.Contains("sb-1-98 is of \"elsewhere.item\"", engine::LogLevel::Error));

  engine::KeyValueStore::ResetDefault();  // and once more
  Pay().Init();
  Pay().QueryHistoryOrders();
  e.Run(0.5f);
  // The list was not cleared this time, so a size of 1 means the second query added nothing.
  EXPECT_EQ(Rewards().size(), 1u);
}

TEST_F(InAppPayOrders, ARowThatCannotBeGrantedStartsNoPayment) {
  ShopConfigStruct noProduct = Row(2, 60, 0.99);
  noProduct.ProductId.clear();
  // Each row breaks one rule: no product id, a price of 0, a negative amount, a repeated id.
  // Energy has no row here, and row 1 is sound, since an amount of 0 is allowed.
  GameJson::ShopConfigJson = {noProduct, Row(3, 330, 0), Row(4, -5, 9.99), Row(9, 1500, 19.99), Row(9, 1, 0.5),
                              Row(1, 0, 1.99)};
  Pay().Init();
  for (int shopId : {InAppPayManager::Diamond1, InAppPayManager::Diamond2, InAppPayManager::Diamond3,
                     InAppPayManager::Energy, InAppPayManager::Piggy_bank}) {
    EXPECT_FALSE(Start(shopId)) << shopId;
  }
  EXPECT_EQ(native.CallCount("startPay"), 0);
  EXPECT_EQ(Pay().ShopConfigDicts.at(9).ProductParam, 1500);  // the first of a repeated id
  // The first three messages name the shop id, but the last one names the position in the table
  // counted from 1: the second Row(9) is the fifth entry.
  for (const char* problem : {"row 2 has no ProductId", "row 3 has no price above 0", "row 4 gives a negative",
                              "row 5 repeats key 9"}) {
    EXPECT_TRUE(e.log.Contains(problem, engine::LogLevel::Error)) << problem;
  }
  // The piggy bank was refused above because of its contents and not its row. Once the total
  // reaches LimitBuy, the same row starts a payment.
  StorageDiamondManager::Instance().TotalDiamond = StorageDiamondManager::LimitBuy;  // the bank can pay out now
  EXPECT_TRUE(Start(InAppPayManager::Piggy_bank));
}

}  // namespace

namespace {

// Grants are called directly here, without a payment, so no native receiver or bridge is set up.
class InAppPayGuns : public WeaponShopFixture {
 protected:
  InAppPayGuns() {
    engine::Debug::SetConsoleLevel(engine::LogLevel::None);
    SetGuns({{1, 1, 0, 1, 0}, {6, 1, 1, 1, 100}, {7, 2, 1, 2, 50}});
    // Here the parameter is the gun to hand over: row 6 gives gun 6 and row 12 gives gun 7. Guns
    // and table are both set before the Init calls that use them.
    GameJson::ShopConfigJson = {Row(6, 6, 4.99), Row(12, 7, 2.99)};
    WeaponShopManager::Instance().Init();
    Pay().Init();
  }
  ~InAppPayGuns() override { GameJson::ShopConfigJson.clear(); }

  // A reference and not a copy, so the tests see the guns that a grant equips.
  PlayerData& player = PlayerManager::Instance().playerData;
};

TEST_F(InAppPayGuns, TheShopGunIsGrantedOnceEquippedAndStoredAtOnce) {
  Pay().SetSuccessBuyGun();
  EXPECT_TRUE(Pay().IsHaveBuyGun());
  EXPECT_TRUE(WeaponShopManager::Instance().IsUnlock(6));
  EXPECT_EQ(player._curMainGunId, 6);
  engine::KeyValueStore::ResetDefault();  // killed before the game saved
  EXPECT_EQ(store.store().GetInt("ShopGun"), 1);
  EXPECT_EQ(GamePrefsHelper::Instance().GetWeaponLock(6), 0);

  // Switches back to gun 1, so a second grant that equipped again would show as 6.
  player.SetSelectWeapon(1, 1);
  Pay().SetSuccessBuyGun();
  EXPECT_EQ(player._curMainGunId, 1);  // owned already: nothing happens
}

TEST_F(InAppPayGuns, AnOfferedGunGoesToItsSlotAndOnlyRowSixIsTheShopGun) {
  Pay().SetSuccessBuyPushGun(12);
  EXPECT_TRUE(WeaponShopManager::Instance().IsUnlock(7));
  // Gun 7 goes to the second slot and leaves the main one alone. The stored ShopGun mark belongs
  // to row 6, so it stays unset.
  EXPECT_EQ(player._curSecondGunId, 7);
  EXPECT_FALSE(Pay().IsHaveBuyGun());

  Pay().SetSuccessBuyPushGun(6);
  EXPECT_EQ(player._curMainGunId, 6);
  EXPECT_TRUE(Pay().IsHaveBuyGun());
  Pay().SetSuccessBuyPushGun(12);
  EXPECT_TRUE(Pay().IsHaveBuyGun());  // stays owned
}

TEST_F(InAppPayGuns, BuyingNoAdsBeforeInitKeepsAStoredGun) {
  store.store().SetInt("ShopGun", 1);
  store.store().Save();
  // The manager still believes the gun is not owned. Writing its whole state back would turn the
  // stored 1 into 0, so the purchase must leave that key as it is.
  Pay().SetSuccessBuyNoAds();  // Init ran before the gun was stored
  engine::KeyValueStore::ResetDefault();
  EXPECT_EQ(store.store().GetInt("ShopGun"), 1);
  EXPECT_EQ(store.store().GetInt("NoAds"), 1);
}

}  // namespace
