/*
 * Tests the manager that lends overlay elements (health bars, attack warnings, tips, markers and
 * damage numbers) to anchors in the battle scene. Templates handed over at the start of a level
 * fill one pool per kind; showing an element takes it from its pool and maps it to an anchor,
 * Update moves it with that anchor, and recycling parks it far away and puts it back. The manager
 * is a singleton, so the fixture gives it a fresh parent before each test. ResetAll drops
 * templates, pools and maps, after which templates must be handed over again.
 */
#include "combat_screens/overlays/ShowHpManager.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../BattleOverlayFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace {

using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using screens::testing::BattleOverlayFixture;

constexpr const char* kHpTxt = "Assets.Project.Prefabs.ShowHp.HpTxt.prefab";
constexpr const char* kHpSlider = "Assets.Project.Prefabs.ShowHp.HpSlider.prefab";
constexpr const char* kPlayerHpSlider = "Assets.Project.Prefabs.ShowHp.PlayerHpSlider.prefab";
constexpr const char* kWarning = "Assets.Project.Prefabs.ShowHp.AttackWarning.prefab";
constexpr const char* kNoBodyTips = "Assets.Project.Prefabs.ShowHp.BossNoBodyTips.prefab";

class Overlays : public ::testing::Test {
 protected:
  Overlays() { manager().Init(s.overlayParent); }

  static ShowHpManager& manager() { return ShowHpManager::Instance(); }

  // Every template of a level, as the enemy list hands them over.
  void HandOverTemplates() {
    manager().SetEnemyHpCommpent(s.LoadComponent<ShowHpAnim>(kHpTxt));
    manager().SetEnemyHpSlider(s.LoadComponent<ShowHpSlider>(kHpSlider));
    manager().SetPlayerHpSlider(s.LoadComponent<ShowHpSlider>(kPlayerHpSlider));
    manager().SetWarnningCommponent(s.LoadComponent<ShowHurtWarning>(kWarning));
    manager().SetBossNoBodyTips(s.LoadTemplate(kNoBodyTips));
  }

  static Vector2 Anchored(const engine::Component& element) {
    return dynamic_cast<const engine::RectTransform*>(element.transform())->anchoredPosition();
  }
  // An idle element stays active and is merely moved out of sight, so its position, not its active
  // flag, tells whether it is in use. The comparison is exact because parking assigns this very
  // value.
  bool Parked(const engine::Component& element) const {
    return element.transform()->localPosition() == manager().farawayPos;
  }
  // Half a unit of slack absorbs the rounding of the projection from the world to the overlay.
  static void ExpectNear(const Vector2& actual, const Vector2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.5f);
    EXPECT_NEAR(actual.y, expected.y, 0.5f);
  }

  // The incoming-missile and weak-point markers of a boss level: each a rect placed by itself.
  void HandOverMarkers() {
    auto marker = [](const char* name) {
      engine::GameObject* go = engine::GameObject::Create(name);
      go->SetActive(false);
      // The rect transform has to be there before the marker's rectTran is filled in: the later
      // dynamic_cast of transform() gives null for any other kind of transform.
      go->AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(80, 80));
      return go;
    };
    engine::GameObject* tip = marker("MissileBulletTip");
    auto* missile = tip->AddComponent<MissileBulletTip>();
    missile->rectTran = dynamic_cast<engine::RectTransform*>(tip->transform());
    manager().SetMissileBulletTipsCommponent(missile);
    engine::GameObject* weak = marker("BossWeakness");
    auto* image = engine::GameObject::Create("img_weak", weak->transform())->AddComponent<engine::Image>();
    image->gameObject()->AddComponent<engine::RectTransform>();
    auto* weakness = weak->AddComponent<BossWeaknessComponent>();
    weakness->rectTran = dynamic_cast<engine::RectTransform*>(weak->transform());
    weakness->img_weak = image;
    manager().SetWeak(weakness);
  }

  BattleOverlayFixture s;
};

TEST_F(Overlays, EachTemplateFillsItsPoolWithParkedActiveCopiesUnderTheParent) {
  // Cleared first so that the count below covers only warnings raised while the templates are
  // handed over.
  s.log.Clear();
  HandOverTemplates();
  EXPECT_EQ(s.log.Count(engine::LogLevel::Warning), 0) << "a template names a field or object it lacks";
  struct Case {
    const char* kind;
    int idle;
    int expected;
  };
  const std::vector<Case> cases = {
      {"damage numbers", manager().hpAnims.IdleCount(), 10},
      {"enemy bars", manager().enemyHpSlider.pool.IdleCount(), 6},
      {"attack warnings", manager().enemyHurtWarning.pool.IdleCount(), 3},
      {"player bar", manager().playerHpSlider.pool.IdleCount(), 1},
      {"no-parts tip", manager().bossNoBodyTipsDic.pool.IdleCount(), 1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.idle, c.expected) << c.kind;

  // Taken straight from the pool, past the anchor map, so nothing has placed the bar and it still
  // shows the state in which the pool keeps its copies.
  ShowHpSlider* bar = manager().enemyHpSlider.pool.Take();
  EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
  EXPECT_EQ(bar->transform()->parent(), s.overlayParent);
  EXPECT_TRUE(Parked(*bar));
  EXPECT_EQ(bar->transform()->localScale(), Vector3::one);
}

TEST_F(Overlays, AnAnchorHasOneElementOfEachKindAndTwoAnchorsTwo) {
  HandOverTemplates();
  Transform* enemy = s.Anchor(0.3f, 0.6f, "enemy");
  Transform* other = s.Anchor(0.7f, 0.6f, "other");

  manager().ShowSlider(enemy, 80, 100);
  ShowHpSlider* bar = manager().enemyHpSlider.Find(enemy);
  // The second call for an anchor finds the bar already lent and only refreshes it, here to 60 /
  // 100 = 0.6.
  manager().ShowSlider(enemy, 60, 100);
  EXPECT_EQ(manager().enemyHpSlider.Find(enemy), bar);
  EXPECT_FLOAT_EQ(bar->img_hpSlider->fillAmount(), 0.6f);
  manager().ShowSlider(other, 60, 100);
  EXPECT_NE(manager().enemyHpSlider.Find(other), bar);

  manager().ShowAttackWanning(enemy, 2, HurtWarningType::Normal);
  ShowHurtWarning* warning = manager().enemyHurtWarning.Find(enemy);
  // A different warning type still reuses the element of the anchor; the type is switched on it,
  // and the lent count stays at one.
  manager().ShowAttackWanning(enemy, 1, HurtWarningType::Grenader);
  EXPECT_EQ(manager().enemyHurtWarning.Find(enemy), warning);
  EXPECT_EQ(warning->CurHurtWarningType, HurtWarningType::Grenader);
  EXPECT_EQ(manager().enemyHurtWarning.LentCount(), 1);
}

TEST_F(Overlays, ASeventhWoundedEnemyGetsANewBarThatStaysInThePool) {
  HandOverTemplates();
  std::vector<Transform*> enemies;
  // Seven anchors from 0.1 to 0.7 across the screen, one more than the six bars the pool starts
  // with.
  for (int i = 0; i < 7; ++i) enemies.push_back(s.Anchor(0.1f * static_cast<float>(i + 1), 0.5f));
  for (Transform* enemy : enemies) manager().ShowSlider(enemy, 50, 100);
  EXPECT_EQ(manager().enemyHpSlider.LentCount(), 7);
  for (Transform* enemy : enemies) manager().RecycleSlider(enemy);
  // The bar made on demand is kept rather than destroyed, so the pool ends at seven instead of
  // six.
  EXPECT_EQ(manager().enemyHpSlider.pool.IdleCount(), 7);
}

TEST_F(Overlays, TakingBackForAnAnchorWithoutAnElementChangesNothing) {
  HandOverTemplates();
  Transform* stranger = s.Anchor(0.5f, 0.5f, "stranger");
  s.log.Clear();
  // The last two kinds got no template in this test, so their calls also cover a pool that was
  // never filled.
  const std::vector<std::pair<const char*, std::function<void(const Transform*)>>> takeBacks = {
      {"RecycleSlider", [](const Transform* t) { manager().RecycleSlider(t); }},
      {"RecycleAttackWarnning", [](const Transform* t) { manager().RecycleAttackWarnning(t); }},
      {"RecyclePlayerSlider", [](const Transform* t) { manager().RecyclePlayerSlider(t); }},
      {"RecycleBossNoBodyTips", [](const Transform* t) { manager().RecycleBossNoBodyTips(t); }},
      {"RecycleMissileBulletTips", [](const Transform* t) { manager().RecycleMissileBulletTips(t); }},
      {"RecycleWeak", [](const Transform* t) { manager().RecycleWeak(t); }},
  };
  for (const auto& [name, takeBack] : takeBacks) {
    takeBack(stranger);
    takeBack(nullptr);
  }
  // Damage numbers have no anchor and are taken back by the number itself, so null is the only
  // stray value to try here.
  manager().Recycle(nullptr);
  EXPECT_EQ(manager().enemyHpSlider.pool.IdleCount(), 6);
  EXPECT_EQ(manager().enemyHurtWarning.pool.IdleCount(), 3);
  EXPECT_EQ(manager().playerHpSlider.pool.IdleCount(), 1);
  EXPECT_EQ(manager().bossNoBodyTipsDic.pool.IdleCount(), 1);
  EXPECT_EQ(s.log.Count(engine::LogLevel::Error), 0);
}

TEST_F(Overlays, AnEnemyBarHidesTwoSecondsAfterItsLastUpdate) {
  HandOverTemplates();
  Transform* enemy = s.Anchor(0.4f, 0.5f);
  manager().ShowSlider(enemy, 90, 100);
  s.Run(1.5f);
  // Restarts the two seconds at 1.5 s, which moves the hiding from 2.0 s to 3.5 s. The bar is
  // still lent at 3.4 s and gone at 3.6 s.
  manager().ShowSlider(enemy, 70, 100);
  s.Run(1.9f);
  ShowHpSlider* bar = manager().enemyHpSlider.Find(enemy);
  ASSERT_NE(bar, nullptr);
  s.Run(0.2f);
  EXPECT_EQ(manager().enemyHpSlider.Find(enemy), nullptr);
  // The pointer stays usable after the bar was taken back, because the pool parks the object and
  // does not destroy it.
  EXPECT_TRUE(Parked(*bar));
  EXPECT_EQ(manager().enemyHpSlider.pool.IdleCount(), 6);
}

TEST_F(Overlays, EveryLentElementFollowsItsAnchorEachFrame) {
  HandOverTemplates();
  Transform* enemy = s.Anchor(0.25f, 0.75f);
  manager().ShowSlider(enemy, 1, 2);
  manager().ShowAttackWanning(enemy, 3, HurtWarningType::Cure);
  manager().ShowNoBodyTips(enemy);
  // No frame has run yet, so this position comes from the show call itself and not from Update.
  ExpectNear(Anchored(*manager().enemyHpSlider.Find(enemy)), BattleOverlayFixture::UiPoint(0.25f, 0.75f));

  // The anchor moves in world space at a fixed depth from the camera, so the expected overlay
  // point follows from the viewport coordinates alone.
  enemy->SetPosition(s.camera->ViewportToWorldPoint(Vector3(0.6f, 0.2f, BattleOverlayFixture::kDepth)));
  manager().Update(BattleOverlayFixture::kFrame);
  Vector2 expected = BattleOverlayFixture::UiPoint(0.6f, 0.2f);
  ExpectNear(Anchored(*manager().enemyHpSlider.Find(enemy)), expected);
  ExpectNear(Anchored(*manager().enemyHurtWarning.Find(enemy)), expected);
  ExpectNear(Anchored(*manager().bossNoBodyTipsDic.Find(enemy)), expected);
}

TEST_F(Overlays, ThePlayerBarSitsFiftyAboveAndAHundredTowardTheScreensMiddle) {
  HandOverTemplates();
  struct Case {
    float viewportX;
    float side;
  };
  // An anchor in the right half (0.8) pushes the bar 100 to the left, one in the left half (0.2)
  // pushes it 100 to the right, so the bar leans inward in both cases.
  for (const Case& c : {Case{0.8f, -100}, Case{0.2f, 100}}) {
    Transform* player = s.Anchor(c.viewportX, 0.3f, "player");
    manager().ShowPlayerSlider(player, 100, 100, false);
    ShowHpSlider* bar = manager().playerHpSlider.Find(player);
    Vector2 point = BattleOverlayFixture::UiPoint(c.viewportX, 0.3f);
    ExpectNear(Anchored(*bar), point + Vector2(0, 50));  // no side offset when lent
    // The sideways shift is added by Update, so the bar is 50 above the anchor when lent and moves
    // aside on the first update.
    manager().Update(BattleOverlayFixture::kFrame);
    ExpectNear(Anchored(*bar), point + Vector2(c.side, 50));
    // Gives back the single pooled bar, so the second case borrows it again instead of making the
    // pool grow.
    manager().RecyclePlayerSlider(player);
  }
}

TEST_F(Overlays, ASecondNoPartsTipForTheSameBossChangesNothing) {
  HandOverTemplates();
  Transform* boss = s.Anchor(0.5f, 0.8f, "boss");
  manager().ShowNoBodyTips(boss);
  engine::RectTransform* tip = manager().bossNoBodyTipsDic.Find(boss);
  ASSERT_NE(tip, nullptr);
  // The boss moves without an Update, so a second show call that placed the tip anew would put it
  // at (0.1, 0.1) and fail the position check below.
  boss->SetPosition(s.camera->ViewportToWorldPoint(Vector3(0.1f, 0.1f, BattleOverlayFixture::kDepth)));
  manager().ShowNoBodyTips(boss);
  EXPECT_EQ(manager().bossNoBodyTipsDic.Find(boss), tip);
  ExpectNear(tip->anchoredPosition(), BattleOverlayFixture::UiPoint(0.5f, 0.8f));
  EXPECT_EQ(manager().bossNoBodyTipsDic.pool.IdleCount(), 0);
}

TEST_F(Overlays, AnElementWhoseAnchorWasDestroyedGoesBackToThePool) {
  HandOverTemplates();
  Transform* enemy = s.Anchor(0.5f, 0.5f);
  manager().ShowAttackWanning(enemy, 5, HurtWarningType::MissileRoket);
  ShowHurtWarning* warning = manager().enemyHurtWarning.Find(enemy);
  engine::Object::Destroy(enemy->gameObject());
  // Lets the destruction take effect before the manager looks at the anchor. Update then finds the
  // anchor gone and takes the warning back by itself, without a recycle call.
  s.Frame();
  manager().Update(BattleOverlayFixture::kFrame);
  EXPECT_EQ(manager().enemyHurtWarning.LentCount(), 0);
  EXPECT_EQ(manager().enemyHurtWarning.pool.IdleCount(), 3);
  EXPECT_TRUE(Parked(*warning));
  // The countdown has to end with the loan; left running for its 5 s, it would go on changing a
  // warning that sits in the pool or already belongs to another anchor.
  EXPECT_TRUE(warning->CDTimer->isCancelled());
}

TEST_F(Overlays, AMissileMarkerCountsDownOverItsMissileAndGoesBackWhenTheMissileArrives) {
  HandOverMarkers();
  EXPECT_EQ(manager().missileBulletTipsDictory.pool.IdleCount(), 1);
  Transform* missile = s.Anchor(0.3f, 0.7f, "missile");
  manager().ShowMissileBulletTips(missile, 2);
  MissileBulletTip* tip = manager().missileBulletTipsDictory.Find(missile);
  ASSERT_NE(tip, nullptr);
  ExpectNear(tip->rectTran->anchoredPosition(), BattleOverlayFixture::UiPoint(0.3f, 0.7f));
  // Halfway through the 2 s countdown the scale must lie strictly between its start of 1 and its
  // end of 0.5.
  s.Run(1);
  EXPECT_LT(tip->transform()->localScale().x, 1);  // shrinking toward half over the 2 s
  EXPECT_GT(tip->transform()->localScale().x, 0.5f);
  manager().ShowMissileBulletTips(missile, 2);  // restarted, the same marker
  EXPECT_EQ(manager().missileBulletTipsDictory.Find(missile), tip);
  // The restart puts the scale back to full size at once, before another frame runs.
  EXPECT_FLOAT_EQ(tip->transform()->localScale().x, 1);

  missile->SetPosition(s.camera->ViewportToWorldPoint(Vector3(0.6f, 0.4f, BattleOverlayFixture::kDepth)));
  manager().Update(BattleOverlayFixture::kFrame);
  ExpectNear(tip->rectTran->anchoredPosition(), BattleOverlayFixture::UiPoint(0.6f, 0.4f));
  Transform* second = s.Anchor(0.5f, 0.5f, "second missile");
  manager().ShowMissileBulletTips(second, 2);  // the pool of one grows
  EXPECT_NE(manager().missileBulletTipsDictory.Find(second), tip);

  manager().RecycleMissileBulletTips(missile);
  EXPECT_EQ(manager().missileBulletTipsDictory.Find(missile), nullptr);
  EXPECT_TRUE(Parked(*tip));
  // Read after the marker was taken back, so a tween that is still running would show as a
  // difference half a second later.
  float scale = tip->transform()->localScale().x;
  s.Run(0.5f);
  EXPECT_FLOAT_EQ(tip->transform()->localScale().x, scale);  // its countdown stopped
}

TEST_F(Overlays, AWeakPointMarkerFadesInOverItsPartAndStopsWhenThePartIsDestroyed) {
  HandOverMarkers();
  // One template gives three markers here, while the missile pool starts with one.
  EXPECT_EQ(manager().weakDic.pool.IdleCount(), 3);
  Transform* part = s.Anchor(0.4f, 0.8f, "part");
  manager().ShowWeak(part);
  BossWeaknessComponent* weak = manager().weakDic.Find(part);
  ASSERT_NE(weak, nullptr);
  ExpectNear(weak->rectTran->anchoredPosition(), BattleOverlayFixture::UiPoint(0.4f, 0.8f));
  // The fade-in is complete by 0.3 s, so the alpha is exactly 1 rather than a value on the way.
  s.Run(0.3f);
  EXPECT_FLOAT_EQ(weak->img_weak->color().a, 1);
  part->SetPosition(s.camera->ViewportToWorldPoint(Vector3(0.2f, 0.6f, BattleOverlayFixture::kDepth)));
  manager().Update(BattleOverlayFixture::kFrame);
  ExpectNear(weak->rectTran->anchoredPosition(), BattleOverlayFixture::UiPoint(0.2f, 0.6f));
  // Taking the marker back parks it, cancels its timer and brings the pool from two idle markers
  // back to three.
  manager().RecycleWeak(part);
  EXPECT_TRUE(Parked(*weak));
  EXPECT_TRUE(weak->timer->isCancelled());
  EXPECT_EQ(manager().weakDic.pool.IdleCount(), 3);
}

TEST_F(Overlays, ResetAllEmptiesTheMarkerPoolsAndMapsToo) {
  HandOverMarkers();
  Transform* missile = s.Anchor(0.5f, 0.5f, "missile");
  Transform* part = s.Anchor(0.5f, 0.6f, "part");
  manager().ShowMissileBulletTips(missile, 3);
  manager().ShowWeak(part);
  // Both kinds have an element on loan at this moment, so the reset has to clear the lent ones as
  // well as the idle ones.
  manager().ResetAll();
  // Destroyed objects leave the hierarchy by the end of the frame, so the child count of the
  // parent is read only after it.
  s.Frame();
  EXPECT_TRUE(manager().missileBulletTipsDictory.Empty());
  EXPECT_TRUE(manager().weakDic.Empty());
  EXPECT_EQ(manager().missileBulletTipsDictory.pool.IdleCount(), 0);
  EXPECT_EQ(manager().weakDic.pool.IdleCount(), 0);
  EXPECT_FALSE(manager().weakDic.pool.HasTemplate());
  EXPECT_EQ(s.overlayParent->childCount(), 0);
  // The owner of an anchor may still recycle after the reset. The call must find no entry and put
  // nothing into the emptied pool.
  manager().RecycleWeak(part);
  manager().RecycleMissileBulletTips(missile);
  EXPECT_EQ(manager().weakDic.pool.IdleCount(), 0);
}

TEST_F(Overlays, BeforeAnyTemplateArrivesEveryOperationIsHarmless) {
  s.log.Clear();
  Transform* enemy = s.Anchor(0.5f, 0.5f);
  // With no template there is nothing to copy, so the show calls must return without lending
  // anything or logging an error.
  manager().ShowTxtHp(10, enemy->position(), true);
  manager().ShowSlider(enemy, 1, 2);
  manager().ShowAttackWanning(enemy, 1, HurtWarningType::Missile);
  manager().ShowPlayerSlider(enemy, 1, 2, true);
  manager().ShowNoBodyTips(enemy);
  manager().Update(BattleOverlayFixture::kFrame);
  EXPECT_TRUE(manager().showHpAnims.empty());
  EXPECT_TRUE(manager().enemyHpSlider.Empty());
  EXPECT_TRUE(manager().playerHpSlider.Empty());
  EXPECT_EQ(s.log.Count(engine::LogLevel::Error), 0);
}

TEST_F(Overlays, ResetAllWithNothingCreatedIsHarmless) {
  s.log.Clear();
  manager().ResetAll();
  manager().Update(BattleOverlayFixture::kFrame);
  s.Frame();
  EXPECT_EQ(s.log.Count(engine::LogLevel::Error), 0);
  // The parent outlives the reset; templates can be handed over again without another Init.
  EXPECT_EQ(manager().parent.get(), s.overlayParent);
}

TEST_F(Overlays, ResetAllDestroysEverythingAndTheNextLevelBuildsFreshPools) {
  HandOverTemplates();
  Transform* enemy = s.Anchor(0.5f, 0.5f);
  manager().ShowSlider(enemy, 1, 2);
  manager().ShowTxtHp(12, enemy->position(), false);
  manager().ShowPlayerSlider(enemy, 30, 100, false);
  // Held as Ref because it compares equal to null once its object is destroyed; a raw pointer
  // would be left dangling and could not be checked after the reset.
  engine::Ref<ShowHpSlider> bar = manager().enemyHpSlider.Find(enemy);
  engine::Ref<ShowHpAnim> number = manager().showHpAnims.front();

  s.log.Clear();
  manager().ResetAll();
  s.Frame();
  EXPECT_EQ(bar, nullptr);
  EXPECT_EQ(number, nullptr);
  EXPECT_EQ(s.overlayParent->childCount(), 0);
  // The anchor still exists but its map entry is gone, so the pool must stay at zero.
  manager().RecycleSlider(enemy);
  EXPECT_EQ(manager().enemyHpSlider.pool.IdleCount(), 0);
  // Three seconds outlast the two-second hide timers of the bars and the flight of the number. A
  // timer left running would reach a destroyed object in that time.
  s.Run(3);  // the destroyed elements' timers never fire
  EXPECT_EQ(s.log.Count(engine::LogLevel::Error), 0);

  // A second handover refills the pools to their starting sizes, with nothing carried over from
  // the first level.
  HandOverTemplates();
  EXPECT_EQ(manager().enemyHpSlider.pool.IdleCount(), 6);
  EXPECT_EQ(manager().hpAnims.IdleCount(), 10);
}

}  // namespace
