/*
 * Tests the two screens that trade diamonds, one for gold and one for energy. Both open with a
 * starting count that depends on the balance, let plus and minus move it between one and that
 * balance, and on convert spend the diamonds, hide, and send an event that makes the reward fly to
 * the menu. With no diamonds, converting on the gold screen leads to the free diamonds screen
 * instead. The balance is the global GameGlobalData::diamond, so the tests set it before a screen
 * opens.
 */
#include "meta/exchange/ConvertCoinViewMediator.h"

#include <gtest/gtest.h>

#include "core/data/LanguageConfig.h"
#include "meta/exchange/ConvertCoinView.h"
#include "meta/exchange/ConvertStrengthView.h"
#include "meta/freediamonds/GetDiamondsView.h"
#include "support/ScreenFixture.h"
#include "tests/core/StoreFixture.h"

namespace {

using screens::testing::ScreenFixture;

class Exchange : public ::testing::Test {
 protected:
  // The balance is global and outlives the fixture, so it is put back to zero for the next test.
  ~Exchange() override { GameGlobalData::diamond = 0; }

  template <class View>
  typename View::ComponentType* Open(int diamonds) {
    // Has to be set before ShowView, since the starting count is worked out from the balance on
    // opening.
    GameGlobalData::diamond = diamonds;
    UIViewManager::Instance().ShowView<View>(View::kOpening);
    EXPECT_TRUE(s.RunUntil([] { return ScreenFixture::ViewOf<View>() != nullptr; }));
    // The pointer is borrowed from the view, so a test that reopens a screen takes the new result.
    return ScreenFixture::ViewOf<View>()->component.get();
  }
  static void Press(const engine::Ref<CustomEventHandler>& control) {
    engine::PointerEventData data;
    control->ActionPointerDown(data);
  }
  static void Release(const engine::Ref<CustomEventHandler>& control) {
    engine::PointerEventData data;
    control->ActionPointerUp(data);
  }
  // Short presses, one step each.
  static void Step(const engine::Ref<CustomEventHandler>& control, int times) {
    // Press and release come with no frame between them, so the repeat of a held button never
    // starts and each pair moves the count by exactly one.
    for (int i = 0; i < times; ++i) {
      Press(control);
      Release(control);
    }
  }

  StoreFixture store;
  ScreenFixture s;
};

// The shipped tables, the newest level worth `firstWin` gold.
class Conversion : public Exchange {
 protected:
  explicit Conversion(int firstWin = 1000) {
    s.LoadShippedData();
    // Must follow the load, which fills the table this row belongs to.
    GameJson::LvRewardConfigJson[0].FirstWinGold = firstWin;
  }
};

TEST_F(Exchange, TheCountStaysBetweenOneAndTheBalance) {
  ConvertCoinViewComponent* c = Open<ConvertCoinView>(3);
  EXPECT_EQ(c->txt_diamondCount->text(), "1");
  // Three presses from 1 would give 4, but the balance of 3 holds the count; likewise four minus
  // presses from 3 stop at 1.
  Step(c->eventHandler_add, 3);
  EXPECT_EQ(c->txt_diamondCount->text(), "3");
  Step(c->eventHandler_reduce, 4);
  EXPECT_EQ(c->txt_diamondCount->text(), "1");
  EXPECT_EQ(c->txt_diamondCount->color(), engine::Color::white);
}

TEST_F(Exchange, HoldingPlusRepeatsEveryFrameAfterHalfASecondUpToTheBalance) {
  ConvertCoinViewComponent* c = Open<ConvertCoinView>(100);
  EXPECT_EQ(c->txt_diamondCount->text(), "5");
  Press(c->eventHandler_add);
  // The press itself counts at once, 5 to 6, before any frame runs.
  EXPECT_EQ(c->txt_diamondCount->text(), "6");
  // Of this second the first half is the delay and the other half repeats once a frame, about 30
  // steps; the range allows two frames either way.
  s.Run(1.0f);
  int held = std::stoi(c->txt_diamondCount->text());
  EXPECT_GE(held, 6 + 28);
  EXPECT_LE(held, 6 + 32);
  Release(c->eventHandler_add);
  // The count must stand still after the release, or the repeat is still running.
  s.Run(0.5f);
  EXPECT_EQ(std::stoi(c->txt_diamondCount->text()), held);
}

TEST_F(Exchange, WithNoDiamondsTheCountIsARedOneAndConvertingOpensTheFreeDiamonds) {
  ConvertCoinViewComponent* c = Open<ConvertCoinView>(0);
  EXPECT_EQ(c->txt_diamondCount->text(), "1");
  EXPECT_EQ(c->txt_diamondCount->color(), engine::Color::red);
  EXPECT_EQ(c->txt_convertBtn->color(), engine::Color::red);
  auto probe = s.Probe({"GETDIAMONDS_VIEW_INIT"});
  c->btn_convert->onClick.Invoke();
  EXPECT_FALSE(ScreenFixture::ViewOf<ConvertCoinView>()->IsShow);
  // The convert press hides this screen at once, but the next one takes some frames to open, hence
  // the wait.
  EXPECT_TRUE(s.RunUntil([&] { return probe->Count("GETDIAMONDS_VIEW_INIT") == 1; }));
}

TEST_F(Exchange, TheEnergyScreenStartsAtTenSixOrOneAndShowsOneEnergyPerDiamond) {
  struct Case {
    int diamonds;
    const char* count;
  };
  // A balance of 12 reaches ten and starts there, 7 reaches only six, and 5 reaches neither and
  // starts at one.
  for (const Case& k : {Case{7, "6"}, Case{12, "10"}, Case{5, "1"}}) {
    ConvertStrengthViewComponent* c = Open<ConvertStrengthView>(k.diamonds);
    EXPECT_EQ(c->txt_diamondCount->text(), k.count) << k.diamonds;
    EXPECT_EQ(c->txt_coinCount->text(), k.count) << k.diamonds;
    EXPECT_EQ(c->txt_strengthCount->text(), "10");
    // Hidden so that the next row opens the screen anew and gets its own starting count.
    UIViewManager::Instance().HideView<ConvertStrengthView>();
  }
}

TEST_F(Conversion, GoldComesAtAThirdOfTheLevelsGoldPerDiamondAndFliesToTheMenu) {
  auto probe = s.Probe({"GOLD_UPDATE_ANIM", "GETDIAMONDS_VIEW_INIT"});
  ConvertCoinViewComponent* c = Open<ConvertCoinView>(3);
  // A third of 1000 is cut to 333 before it is multiplied, so three diamonds give 999 and not
  // 1000.
  EXPECT_EQ(c->txt_coinCount->text(), "333");
  Step(c->eventHandler_add, 2);
  EXPECT_EQ(c->txt_coinCount->text(), "999");
  c->btn_convert->onClick.Invoke();
  EXPECT_EQ(GameGlobalData::diamond, 0);
  EXPECT_FALSE(ScreenFixture::ViewOf<ConvertCoinView>()->IsShow);
  ASSERT_EQ(probe->Count("GOLD_UPDATE_ANIM"), 1);
  const engine::Value& flight = probe->last["GOLD_UPDATE_ANIM"]->Bodys();
  EXPECT_DOUBLE_EQ(flight[0].AsDouble(), 999);
  // The gold starts its flight at the convert button, while the energy test below expects the
  // position of the screen's own transform.
  EXPECT_EQ(engine::Vector3(flight[1].AsVec3()), c->btn_convert->transform()->position());
  EXPECT_EQ(flight[2].AsString(), "convert");
  EXPECT_EQ(probe->Count("GETDIAMONDS_VIEW_INIT"), 0);
}

TEST_F(Conversion, EnergyComesOnePerDiamondAndFliesToTheMenu) {
  auto probe = s.Probe({"CONVERTSTRENGH_UPDATE_ANIM"});
  ConvertStrengthViewComponent* c = Open<ConvertStrengthView>(12);
  c->btn_convert->onClick.Invoke();
  // The screen opened at ten, so 10 of the 12 diamonds are spent for 10 energy.
  EXPECT_EQ(GameGlobalData::diamond, 2);
  EXPECT_FALSE(ScreenFixture::ViewOf<ConvertStrengthView>()->IsShow);
  ASSERT_EQ(probe->Count("CONVERTSTRENGH_UPDATE_ANIM"), 1);
  const engine::Value& flight = probe->last["CONVERTSTRENGH_UPDATE_ANIM"]->Bodys();
  EXPECT_EQ(flight[0].AsInt(), 10);
  EXPECT_EQ(engine::Vector3(flight[1].AsVec3()), c->transform()->position());
  EXPECT_EQ(flight[2].AsString(), "");
}

TEST_F(Conversion, AHoldLeftOverFromAClosedScreenStopsWhenItOpensAgain) {
  ConvertCoinViewComponent* c = Open<ConvertCoinView>(100);
  Press(c->eventHandler_add);  // never released: the screen closes under the finger
  // Longer than the half-second delay, so the repeat is already running when the screen closes.
  s.Run(0.6f);
  c->btn_close->onClick.Invoke();
  c = Open<ConvertCoinView>(100);
  s.Run(1.0f);
  // 5 is the starting count for 100 diamonds; a surviving hold would have pushed it up during the
  // second above.
  EXPECT_EQ(c->txt_diamondCount->text(), "5");
}

TEST_F(Conversion, TheTextsComeFromTheLanguageTable) {
  ConvertStrengthViewComponent* c = Open<ConvertStrengthView>(0);
  // Guards the comparisons below, which would also pass if the table had not loaded and both sides
  // were empty.
  EXPECT_FALSE(LanguageConfig::ConvertStrength_title.empty());
  EXPECT_EQ(c->txt_title->text(), LanguageConfig::ConvertStrength_title);
  EXPECT_EQ(c->txt_tip->text(), LanguageConfig::ConvertStrength_tip);
  EXPECT_EQ(c->txt_convertBtn->text(), LanguageConfig::ConvertStrength_convert);
}

}  // namespace
