/*
 * Throws grenades from the enemy manager's pool and follows them through two timed stages: a
 * flight of about 1.5 s, which a contact can cut short, and a fuse of 3 s that starts at the
 * landing. The landing sets isArrive and sends one warning notification, which Landings counts;
 * the blast hides the grenade, frees the bombing token and removes the marker. Most throws start
 * in empty sky, where time alone drives them, and the cover cases throw at the real player.
 * Pausing, recycling and destroying are tried in both stages between them.
 */
#include "combat/enemies/NpcBomb.h"

#include <ostream>

#include <gtest/gtest.h>

#include "combat/enemies/ProjectileBattleFixture.h"
#include "engine/physics/Collision.h"

namespace {

using combat::testing::ProjectileBattle;

// Far from every collider, so only the timer lands it and the blast is far below the player.
constexpr engine::Vector3 kEmptySky{200, 50, 200};

class Grenade : public ProjectileBattle {
 protected:
  // Thrown as a grenadier throws: the token taken and the marker up at the player's cover point.
  NpcBomb* Throw(const engine::Vector3& from, const engine::Vector3& target) {
    enemies.SetCanThrowBombing(false);
    enemies.ShowBombWarnning(player.playerEnity->CurPlayerHidePoint.get());
    NpcBomb* bomb = enemies.GetNpcBomb();
    EXPECT_NE(bomb, nullptr);
    bomb->transform()->SetPosition(from);
    bomb->StartBombMove(CountingHurt(true), target);
    return bomb;
  }
  // The probe listens from SetUp on, so this is the total for the whole test and not for one
  // grenade.
  int Landings() const { return enemyProbe->Count("BATTLE_VIEW_GRENADE_WARNING"); }
};

// The expected push does not grow in step with the distance: 533.33 for 8 m, 500 for 14 m.
struct ThrowCase {
  float distance;
  float push;
  friend void PrintTo(const ThrowCase& c, std::ostream* out) { *out << c.distance << " m"; }
};

class GrenadeThrow : public Grenade, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(GrenadeThrow, NearThrowsAreSlowLobsAndFarOnesHarder) {
  NpcBomb* bomb = Throw(kEmptySky, kEmptySky + engine::Vector3(0, 0, GetParam().distance));
  EXPECT_FLOAT_EQ(bomb->dis, GetParam().distance);
  // The tolerance covers the expected 533.33, which is rounded to two decimals.
  EXPECT_NEAR(bomb->v, GetParam().push, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Distances, GrenadeThrow, ::testing::Values(ThrowCase{8, 533.33f}, ThrowCase{14, 500}));

TEST_F(Grenade, WithoutAContactItLandsAfterItsFlightAndBlowsUpThreeSecondsLater) {
  const engine::Vector3 target = kEmptySky + engine::Vector3(0, 0, 8);
  NpcBomb* bomb = Throw(kEmptySky, target);
  // The two runs bracket the landing between 1.45 s and 1.55 s after the throw.
  game.Run(1.45f);
  EXPECT_EQ(Landings(), 0);
  game.Run(0.1f);
  ASSERT_EQ(Landings(), 1);
  EXPECT_FALSE(enemyProbe->last.at("BATTLE_VIEW_GRENADE_WARNING")->Body().AsBool());
  EXPECT_TRUE(bomb->isArrive);
  // The landing lies up to 0.1 s back, so the fuse has now burnt for 2.9 to 3 s and the grenade
  // must still be there. The next 0.1 s takes it past 3 s.
  game.Run(2.9f);
  EXPECT_TRUE(bomb->gameObject()->activeSelf());
  EXPECT_FALSE(enemies.GetCanThrowBombing());
  game.Run(0.1f);
  EXPECT_FALSE(bomb->gameObject()->activeSelf());
  EXPECT_EQ(hits, 0) << "the player holds another point";
  EXPECT_TRUE(enemies.GetCanThrowBombing());
  EXPECT_EQ(ShownCopy("MineWarning"), nullptr);
  engine::GameObject* blast = engine::GameObject::Find("Explosion");
  ASSERT_NE(blast, nullptr);
  const float playerY = player.playerEnity->transform()->position().y;
  EXPECT_LT(engine::Vector3::Distance(blast->transform()->position(), {target.x, playerY, target.z}), 1e-3f)
      << "a blast far below the player is raised to the player's height at the target";
  // The Ref compares equal to null once its object is destroyed, so the check after 3.1 s shows
  // that the blast is removed and not merely hidden.
  engine::Ref<engine::GameObject> shown = blast;
  game.Run(3.1f);
  EXPECT_EQ(shown, nullptr);
  EXPECT_EQ(Landings(), 1);
}

struct CoverCase {
  const char* name;
  bool changeCover;
  int hits;
  friend void PrintTo(const CoverCase& c, std::ostream* out) { *out << c.name; }
};

class GrenadeAtCover : public Grenade, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(GrenadeAtCover, TheBlastReachesThePlayerInCoverOnlyAtTheAimedPoint) {
  const engine::Vector3 cover = CoverPosition();
  NpcBomb* bomb = Throw(cover + engine::Vector3(0, 1.5f, 8), cover);
  // The player leaves after the throw, so the grenade stays aimed at the old cover.
  if (GetParam().changeCover) {
    ASSERT_TRUE(player.ChangePosClick());
  }
  // Flight and fuse take at most about 4.5 s together; touching something on the way only makes
  // the landing earlier.
  game.Run(4.6f);
  EXPECT_FALSE(bomb->gameObject()->activeSelf());
  EXPECT_EQ(Landings(), 1);
  EXPECT_EQ(hits, GetParam().hits);
  EXPECT_TRUE(enemies.GetCanThrowBombing());
}

INSTANTIATE_TEST_SUITE_P(Covers, GrenadeAtCover,
                         ::testing::Values(CoverCase{"StaysAndIsHit", false, 1}, CoverCase{"MovesAndIsSpared", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Grenade, ARepeatedContactLandsItOnce) {
  NpcBomb* bomb = Throw(kEmptySky, kEmptySky + engine::Vector3(0, 0, 8));
  for (int contact = 0; contact < 3; ++contact) bomb->OnCollisionEnter(engine::Collision(nullptr, {}));
  // Long enough for the 1.5 s flight timer to run out as well, which must not land the grenade
  // again, but shorter than the fuse.
  game.Run(2);
  EXPECT_EQ(Landings(), 1);
}

TEST_F(Grenade, APauseHoldsTheFlightTimerAndTheFuseEvenOfAGrenadeThatLandsDuringIt) {
  NpcBomb* bomb = Throw(kEmptySky, kEmptySky + engine::Vector3(0, 0, 8));
  game.Run(1);
  bomb->PauseBomb();
  game.Run(5);
  EXPECT_EQ(Landings(), 0);
  bomb->OnCollisionEnter(engine::Collision(nullptr, {}));  // it hits the ground while the battle is paused
  // A contact lands the grenade even during the pause; only the fuse it starts has to wait.
  EXPECT_EQ(Landings(), 1);
  game.Run(5);
  EXPECT_TRUE(bomb->gameObject()->activeSelf());
  bomb->ResumeBomb();
  // The fuse has its full 3 s left after the pause: still ticking at 2.9 s, gone by 3.1 s.
  game.Run(2.9f);
  EXPECT_TRUE(bomb->gameObject()->activeSelf());
  game.Run(0.2f);
  EXPECT_FALSE(bomb->gameObject()->activeSelf());
}

// The win hides a grenade in the air; the teardown destroys one that ticks. Either way the throw ends.
TEST_F(Grenade, AGrenadeThatNeverBlowsUpGivesTheTokenBackAndStopsItsTimers) {
  NpcBomb* flying = Throw(kEmptySky, kEmptySky + engine::Vector3(0, 0, 8));
  game.Run(0.5f);
  flying->RecycleBomb();
  EXPECT_TRUE(enemies.GetCanThrowBombing());
  EXPECT_EQ(ShownCopy("MineWarning"), nullptr);

  // Throw takes the token again, so the later check speaks for this grenade and not for the
  // recycled one.
  NpcBomb* ticking = Throw(kEmptySky, kEmptySky + engine::Vector3(0, 0, 8));
  game.Run(2);
  ASSERT_TRUE(ticking->isArrive);
  engine::Object::Destroy(ticking->gameObject());
  game.Frame();
  EXPECT_TRUE(enemies.GetCanThrowBombing());
  // About 2.5 s of fuse are left at the destruction, so a timer that outlived the grenade would go
  // off within this time.
  game.Run(4);
  EXPECT_EQ(hits, 0);
  EXPECT_EQ(engine::GameObject::Find("Explosion"), nullptr);
  EXPECT_EQ(game.log.Count(engine::LogLevel::Error), 0) << Errors();
}

}  // namespace
