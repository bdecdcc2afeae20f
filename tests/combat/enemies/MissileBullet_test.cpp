/*
 * Flies missiles from the enemy manager's pool at the real player and checks how their flights
 * end. StartMissileMove takes a hurt action, the aimed point, a path, a start and an end scale, a
 * flag for the tip overlay and a flight time; from then on tweens carry the missile until it
 * arrives, is shot, touches an obstacle or is destroyed. Launch takes the bombing token by hand,
 * so finding it free later shows that the missile gave it back. The hits field counts damage that
 * landed, and Blasts counts the blast effects showing at that moment.
 */
#include "combat/enemies/MissileBullet.h"

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "combat/enemies/EnemyBody.h"
#include "combat/enemies/ProjectileBattleFixture.h"
#include "combat_screens/overlays/ShowHpManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/Tweens.h"

namespace {

using combat::testing::ProjectileBattle;

class Missile : public ProjectileBattle {
 protected:
  // Launched as the boss launches one: the token taken and the marker up at the player's cover point.
  MissileBullet* Launch(float flightTime = 3.5f) {
    enemies.SetCanThrowBombing(false);
    enemies.ShowBombWarnning(player.playerEnity->CurPlayerHidePoint.get());
    MissileBullet* missile = enemies.GetMissileBullet();
    EXPECT_NE(missile, nullptr);
    const engine::Vector3 cover = CoverPosition();
    const engine::Vector3 from = cover + engine::Vector3(0, 12, 30);
    missile->transform()->SetPosition(from);
    // The path begins where the missile stands and ends at the aimed cover, so an undisturbed
    // flight comes down on the player.
    const std::vector<engine::Vector3> path = {from, from + engine::Vector3(1, -1, -12), cover};
    // The scale goes from 2 to 1 on the way. CountingHurt(true) passes isNoDefence, without which
    // cover would protect the player from the blast.
    missile->StartMissileMove(CountingHurt(true), cover, path, 2, 1, false, flightTime);
    return missile;
  }
  // The missile blast's pooled effect copies that show.
  static int Blasts() { return ShownCount("Eff_Mi28_daodan_death"); }
  // The box goes straight to OnTriggerEnter, so it need not stand in the missile's way; its layer
  // decides what the contact does.
  engine::Collider* Obstacle(const char* layer) {
    engine::GameObject* box = engine::GameObject::Create(std::string("Obstacle_") + layer);
    box->SetLayer(engine::LayerMask::NameToLayer(layer));
    return box->AddComponent<engine::BoxCollider>();
  }
};

TEST_F(Missile, ItFliesItsPathInItsTimeAndBlowsUpOnceHurtingThePlayerStillAtTheAimedCover) {
  MissileBullet* missile = Launch();
  const engine::Vector3 start = missile->transform()->position();
  EXPECT_FLOAT_EQ(missile->transform()->localScale().x, 2);
  game.Run(1.5f);
  EXPECT_TRUE(missile->gameObject()->activeSelf());
  EXPECT_LT(missile->transform()->localScale().x, 2);
  EXPECT_GT(engine::Vector3::Distance(start, missile->transform()->position()), 1);
  // After 1.5 s of 3.5 s about 2 s remain, 120 frames at 60 a second, so 150 leaves some slack.
  ASSERT_TRUE(game.RunUntil([&] { return !missile->gameObject()->activeSelf(); }, 150));
  EXPECT_TRUE(missile->isArrive);
  EXPECT_EQ(hits, 1) << "in cover, at the aimed point";
  EXPECT_EQ(Blasts(), 1);
  EXPECT_TRUE(enemies.GetCanThrowBombing());
  EXPECT_EQ(ShownCopy("MineWarning"), nullptr);
  game.Run(1);
  EXPECT_EQ(hits, 1);
}

// The name also picks the branch in the test body. A name other than ShotDown or TwoContactsAtOnce
// runs the moved-player branch, so a new kind of ending needs its own branch there.
struct EndCase {
  const char* name;
  int hits;
  friend void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }
};

class MissileEnd : public Missile, public ::testing::WithParamInterface<EndCase> {};

// Whatever ends the flight, the blast comes once: a shot down, two contacts in one step, or a moved player.
TEST_P(MissileEnd, ItBlowsUpOnceAndHurtsOnlyWhenItReachesTheHeldCover) {
  MissileBullet* missile = Launch();
  game.Run(1);
  const std::string end = GetParam().name;
  if (end == "ShotDown") {
    // The player still holds the aimed cover here, yet a missile that is shot down hurts nobody.
    missile->BulletHit();
    missile->BulletHit();
  } else if (end == "TwoContactsAtOnce") {
    missile->OnTriggerEnter(Obstacle("Enemy"));  // enemies and the boss are flown through
    EXPECT_FALSE(missile->isArrive);
    // The first of these contacts ends the flight. The second comes before another frame has run
    // and must add neither a blast nor a hit.
    missile->OnTriggerEnter(Obstacle("Obs"));
    missile->OnTriggerEnter(Obstacle("Plane"));
  } else {
    // The missile stays on its path to the old cover, so it blows up there without the player.
    ASSERT_TRUE(player.ChangePosClick());
  }
  ASSERT_TRUE(game.RunUntil([&] { return !missile->gameObject()->activeSelf(); }, 200));
  // Read before the extra second runs, because only effects that are still showing are counted.
  EXPECT_EQ(Blasts(), 1);
  game.Run(1);
  EXPECT_EQ(hits, GetParam().hits);
  EXPECT_TRUE(enemies.GetCanThrowBombing());
}

INSTANTIATE_TEST_SUITE_P(Ends, MissileEnd,
                         ::testing::Values(EndCase{"ShotDown", 0}, EndCase{"TwoContactsAtOnce", 1},
                                           EndCase{"PlayerMoved", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Missile, ARocketWithItsMarkerShowsItOverItselfForTheFlightAndHandsItBackAtTheBlast) {
  enemies.SetCanThrowBombing(false);
  MissileBullet* rocket = enemies.GetMissileBullet();
  const engine::Vector3 cover = CoverPosition();
  const engine::Vector3 from = cover + engine::Vector3(0, 3, 20);
  rocket->transform()->SetPosition(from);
  const std::vector<engine::Vector3> path = {from, from + engine::Vector3(0.5f, 0.5f, -2), cover};
  rocket->StartMissileMove(CountingHurt(true), cover, path, 0.7f, 1.2f, true, 2.5f);
  ShowHpManager& overlays = ShowHpManager::Instance();
  ASSERT_NE(overlays.missileBulletTipsDictory.Find(rocket->transform()), nullptr);
  game.Run(1.25f);
  // At 1.25 s of 2.5 s the tip is halfway from 1 to 0.5, which gives 0.75.
  EXPECT_NEAR(overlays.missileBulletTipsDictory.Find(rocket->transform())->transform()->localScale().x, 0.75f, 0.2f);
  ASSERT_TRUE(game.RunUntil([&] { return !rocket->gameObject()->activeSelf(); }, 120));
  EXPECT_EQ(overlays.missileBulletTipsDictory.Find(rocket->transform()), nullptr);
  EXPECT_NEAR(rocket->transform()->localScale().x, 1.2f, 0.05f) << "grown from 0.7 to 1.2 on the way";
}

// The player's shot finds the missile through the collider's body.
TEST_F(Missile, ItsHitBodyKnowsItsMissile) {
  MissileBullet* missile = Launch();
  const EnemyBody* body = missile->GetComponent<EnemyBody>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->IsMissileBullet);
  EXPECT_EQ(body->bullet.get(), missile);
}

TEST_F(Missile, APauseHoldsItsPath) {
  MissileBullet* missile = Launch();
  game.Run(1);
  missile->PauseBomb();
  const engine::Vector3 held = missile->transform()->position();
  game.Run(5);
  EXPECT_EQ(missile->transform()->position(), held);
  EXPECT_TRUE(missile->gameObject()->activeSelf());
  missile->ResumeBomb();
  ASSERT_TRUE(game.RunUntil([&] { return !missile->gameObject()->activeSelf(); }, 200));
  EXPECT_EQ(hits, 1);
}

TEST_F(Missile, AMissileDestroyedInFlightStopsItsTweensAndGivesTheTokenBack) {
  MissileBullet* missile = Launch();
  game.Run(1);
  const int tweens = engine::Tweens::ActiveCount();
  engine::Object::Destroy(missile->gameObject());
  game.Frame();
  EXPECT_TRUE(enemies.GetCanThrowBombing());
  // An upper bound rather than an exact count, since unrelated tweens may end in the same frame.
  EXPECT_LE(engine::Tweens::ActiveCount(), tweens - 2) << "its path and its growth";
  // Longer than the 2.5 s left of the flight, so an arrival callback that survived the destruction
  // would show as a hit or an error.
  game.Run(4);
  EXPECT_EQ(hits, 0);
  EXPECT_EQ(Blasts(), 0);
  EXPECT_EQ(game.log.Count(engine::LogLevel::Error), 0) << Errors();
}

}  // namespace
