// The shipped level scenes, each loaded as a battle loads it: what the game
// finds in them, where the player and the enemies can walk, and what the
// player's shots and the enemies' bullets meet on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/player/PlayerEnity.h"
#include "combat/player/PlayerManager.h"
#include "combat/scene/CameraComponent.h"
#include "combat/scene/SceneController.h"
#include "engine/nav/NavGraph.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "core/mvc/ApplicationFacade.h"
#include "support/GameFixture.h"
#include "tests/combat/scene/LevelSceneFixture.h"

namespace {

using combat::testing::LevelSceneFixture;
using engine::GameObject;
using engine::LayerMask;
using engine::LogLevel;
using engine::Vector3;

// kChest and kGunHeight are multiplied by the scene's enemy scale where they are used: at a scale
// of 1.2 the chest is at 1.56. kCrouched and kHidden are used as they stand.
constexpr float kChest = 1.3f;      // a standing soldier's chest above his feet, before the scene's enemy scale
constexpr float kCrouched = 0.55f;  // a crouching soldier's head
constexpr float kGunHeight = 1.4f;  // an enemy's muzzle when he fires
constexpr float kHidden = 0.7f;     // where enemies aim at the player in cover
constexpr float kLeanOut = 0.8f;    // how far an enemy steps out beside a tall cover
// The player's shots are swept as spheres of this radius, so a gap has to be more than 0.2 wide to
// let one through. Enemy bullets are cast as plain rays.
constexpr float kRifleRadius = 0.1f;

float Degrees(float radians) { return radians * 180.0f / 3.14159265f; }
Vector3 Up(float h) { return {0, h, 0}; }

// What the player's shots and the enemies' bullets are cast against.
int ShotMask() { return LayerMask::GetMask({"Enemy", "Default", "Obs", "Defence"}); }
// Unlike ShotMask this takes in the ground and the player and leaves out "Enemy", so one enemy
// never blocks another's bullet in these checks.
int InCoverBulletMask() { return LayerMask::GetMask({"Default", "Obs", "Plane", "Player", "Defence"}); }
// The ground layer "Plane" is left out, so a ray cast low along a path meets obstacles and walls
// but not the floor.
int SolidMask() { return LayerMask::GetMask({"Default", "Obs"}); }

// The warnings and errors logged so far, one a line.
std::string Problems(const engine::MemoryLogSink& log) {
  std::string text;
  for (const engine::LogEntry& e : log.Entries())
    if (e.level == LogLevel::Warning || e.level == LogLevel::Error) text += e.message + "\n";
  return text;
}

// An object's name; a cover's barrier or sandbags by its point's name too.
std::string Name(const engine::Component* c) {
  if (!c) return "nothing";
  const engine::GameObject* go = c->gameObject();
  engine::Transform* parent = go->transform()->parent();
  bool part = go->name() == "Barrier" || go->name() == "Sandbags";
  return part && parent ? parent->gameObject()->name() + "/" + go->name() : go->name();
}
std::string Where(const Vector3& v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// The rig's own offsets: the camera sits there when the player has popped out of `cover`.
class Rig {
 public:
  // The offsets are CameraComponent's defaults, not the scene's tuning. The object is not marked
  // to survive a scene load, so make a Rig only after the level is loaded.
  Rig() : rig_(GameObject::Create("Rig")->AddComponent<CameraComponent>()) {}

  Vector3 PopOut(const PlayerHidePoint& cover, float sideYaw) const {
    // The id of the cover's side picks RightPos or LeftPos and multiplies it. The sign of the
    // product, not the id, then picks the shoot position: an id of -1 with a LeftPos of 0.5 would
    // give -0.5 and so leftShootPos. An id of 0 gives no sideways shift and also takes
    // leftShootPos.
    int side = static_cast<int>(cover.LeftOrRightId);
    float direction = side > 0 ? rig_->RightPos * side : rig_->LeftPos * side;
    const Vector3& s = direction > 0 ? rig_->rightShootPos : rig_->leftShootPos;
    Vector3 offset{direction * s.x, s.y + rig_->camOffset.y, s.z};
    // The offset is turned about the vertical by the side's yaw before it is added one unit above
    // the point. The cover's own rotation plays no part.
    return cover.transform()->position() + Up(1) + engine::Quaternion::Euler({0, sideYaw, 0}) * offset;
  }

 private:
  CameraComponent* rig_;
};

// An enemy's body where he shows himself at `point`: beside a tall cover on his lean side, else at the point.
Vector3 ExposedAt(const EnemyHidePoint& point) {
  Vector3 at = point.transform()->position();
  // Only a tall cover makes him step aside. At the other types he is exposed where he stands.
  if (point.barrierType != BarrierType::Hight) return at;
  // He faces the player along the point's forward; his left is the point's -right.
  float side = point.EnemyDirType == DirectionType::Left ? -1.0f : 1.0f;
  // The step follows the point's own right axis, so it turns with the point. With right along +x,
  // a Left point at x = 5 puts him at x = 4.2.
  return at + point.transform()->right() * (side * kLeanOut);
}

// The parameter is a SceneId. SetUp finds the first level played on that scene and loads it anew
// for each test, so a test may change the scene, as the one that switches the obstacles off does.
// The tests then measure points, paths and casts in the loaded scene without playing a battle.
class LevelScene : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    level = LevelSceneFixture::FirstLevelOf(GetParam());
    ASSERT_NE(level, 0) << "no level plays scene " << GetParam();
    ASSERT_TRUE(s.LoadLevel(level)) << "scene " << GetParam() << " did not load";
    // Reached only when the level has loaded, since the navigation object comes with the scene.
    // After a fatal failure above, gtest does not run the test body either.
    graph = GameObject::Find("Navigation")->GetComponent<engine::NavGraph>();
  }

  // The pointers are borrowed from the area and hold only while the scene is loaded. A type
  // without points gives an empty list, and a loop over it checks nothing, so the load test
  // compares the number of points with the scene's enemy counts.
  std::vector<EnemyHidePoint*> Covers(EnemyType type) const {
    std::vector<EnemyHidePoint*> out;
    if (auto found = s.Area().enemyHidetPointsDic.find(type); found != s.Area().enemyHidetPointsDic.end())
      for (const auto& p : found->second) out.push_back(p.get());
    return out;
  }
  std::vector<EnemyStartPoint*> Starts(EnemyType type) const {
    std::vector<EnemyStartPoint*> out;
    if (auto found = s.Area().enemyStartPointsDic.find(type); found != s.Area().enemyStartPointsDic.end())
      for (const auto& p : found->second) out.push_back(p.get());
    return out;
  }
  // Every type other than Bottom takes the upper scale, BossFly included.
  float Scale(EnemyType type) const {
    return static_cast<float>(type == EnemyType::Bottom ? s.Row().DownEnemyScale : s.Row().UpEnemyScale);
  }
  // The yaw comes from the copy of the tuning taken before the area read destroyed its object. Any
  // cover not marked Left counts as a right one.
  float SideYaw(const PlayerHidePoint& cover) const {
    return cover.LeftOrRightId == PlayerHideDirState::Left ? s.tuning.leftYaw : s.tuning.rightYaw;
  }

  // The first solid collider met by a walker following the path from `from` to `to`, `height` above his feet.
  const engine::Collider* WalkBlocker(const Vector3& from, const Vector3& to, float height, std::string& why) const {
    // Null is returned both for a clear way and for a path that ends short of the target. Only
    // `why` tells them apart, being empty for a clear way, so callers have to check it.
    std::vector<Vector3> corners = graph->FindPath(from, to);
    // A path may come back without reaching the target, so its last corner must lie within 0.05 of
    // `to`, height included.
    if (corners.empty() || Vector3::Distance(corners.back(), to) > 0.05f) {
      why = "the way ends at " + (corners.empty() ? std::string("nothing") : Where(corners.back()));
      return nullptr;
    }
    Vector3 at = from;
    for (const Vector3& corner : corners) {
      // Each leg is flattened to the walker's starting height and the corners' own heights are
      // ignored: from a roof at y = 3 with a height of 0.5, every ray runs at 3.5.
      Vector3 a{at.x, from.y + height, at.z}, b{corner.x, from.y + height, corner.z};
      float length = Vector3::Distance(a, b);
      engine::RaycastHit hit;
      // The direction is divided by the length, so a leg of almost no length is skipped. That
      // happens when the path's first corner is the start itself.
      if (length > 0.01f && engine::Physics::Raycast(a, (b - a) / length, hit, length, SolidMask())) {
        why = "the way from " + Where(a) + " to " + Where(b) + " runs into " + Name(hit.collider());
        return hit.collider();
      }
      at = corner;
    }
    why.clear();
    return nullptr;
  }

  int level = 0;
  LevelSceneFixture s;
  engine::NavGraph* graph = nullptr;
};

TEST_P(LevelScene, LoadsThroughTheSceneControllerWithEveryPointItsLevelsNeed) {
  const SceneAreaData& area = s.Area();
  EXPECT_EQ(s.Row().SceneId, GetParam());
  EXPECT_NE(area.playerStartPoint, nullptr);
  EXPECT_NE(area.SceneProjectorShadow, nullptr);
  bool left = false;
  // The battle test further down relies on this, as it searches the list for the first Left cover.
  for (const auto& cover : area.playerHidetPointsList) left |= cover->LeftOrRightId == PlayerHideDirState::Left;
  EXPECT_TRUE(left) << "no Left cover point";
  EXPECT_GE(Covers(EnemyType::Bottom).size(), static_cast<std::size_t>(s.Row().DownEnemyCount));
  EXPECT_GE(Covers(EnemyType::Upper).size(), static_cast<std::size_t>(s.Row().TopEnemyCount));
  EXPECT_FALSE(Starts(EnemyType::Bottom).empty());
  EXPECT_FALSE(Starts(EnemyType::Upper).empty());
  // Every obstacle of the area is registered under the object its shots hit.
  std::vector<ScenceObsHp*> obstacles = s.area->GetComponentsInChildren<ScenceObsHp>();
  // Equal sizes show that no two obstacles share a key. The loop then shows that each one is found
  // through its own object.
  EXPECT_EQ(area.scenceObsDic.size(), obstacles.size());
  for (ScenceObsHp* obstacle : obstacles)
    EXPECT_EQ(SceneController::Instance().GetScenceObs(*obstacle->gameObject()), obstacle) << Name(obstacle);
  // The camera tuning sat below the area, limits set, and is gone once read.
  ASSERT_TRUE(s.tuning.found);
  EXPECT_FALSE(s.tuning.onTheAreaItself);
  // The two limits are stored in opposite orders: xLimit runs from low to high, yLimit from high
  // to low. A yLimit of (20, -15) allows pitches from -15 to 20, which is why the pitch checks use
  // y as the lower bound.
  EXPECT_LT(s.tuning.xLimit.x, s.tuning.xLimit.y);
  EXPECT_LT(s.tuning.yLimit.y, s.tuning.yLimit.x);
  EXPECT_TRUE(Problems(s.log).empty()) << Problems(s.log);
  // The tuning object is looked for only after a further frame, because a destroyed object can
  // still be found during the frame that destroys it. The search takes in inactive objects too.
  s.Frame();
  EXPECT_EQ(s.area->GetComponentInChildren<CameraComponent>(true), nullptr);
}

TEST_P(LevelScene, ThePlayerCanRunFromTheStartToEveryCoverWithoutPassingThroughCover) {
  Vector3 start = s.Area().playerStartPoint->transform()->position();
  for (const auto& cover : s.Area().playerHidetPointsList) {
    std::string why;
    EXPECT_EQ(WalkBlocker(start, cover->transform()->position(), 0.5f, why), nullptr) << Name(cover.get()) << ": " << why;
    // A path that ends short also returns null, so the check above would pass it. Only `why` shows
    // that failure.
    EXPECT_TRUE(why.empty()) << Name(cover.get()) << ": " << why;
  }
}

TEST_P(LevelScene, EnemiesCanRunFromEveryStartToEveryCoverOfTheirPositionType) {
  for (EnemyType type : {EnemyType::Bottom, EnemyType::Upper}) {
    for (EnemyStartPoint* start : Starts(type)) {
      for (EnemyHidePoint* cover : Covers(type)) {
        std::string why;
        // The result is not needed, since `why` is filled both when the way is blocked and when it
        // ends short.
        WalkBlocker(start->transform()->position(), cover->transform()->position(), 0.5f, why);
        EXPECT_TRUE(why.empty()) << Name(start) << " to " << Name(cover) << ": " << why;
      }
    }
  }
}

TEST_P(LevelScene, EveryPointStandsOnTheGroundOrARoof) {
  auto standsOn = [](const engine::Component* point, const char* layer) {
    engine::RaycastHit hit;
    Vector3 at = point->transform()->position();
    // The ray starts 0.3 above the point and reaches 0.5 down, so it accepts a surface from 0.3
    // above the point to 0.2 below it.
    return engine::Physics::Raycast(at + Up(0.3f), Vector3::down, hit, 0.5f, LayerMask::GetMask({layer}));
  };
  EXPECT_TRUE(standsOn(s.Area().playerStartPoint.get(), "Plane"));
  for (const auto& cover : s.Area().playerHidetPointsList) EXPECT_TRUE(standsOn(cover.get(), "Plane")) << Name(cover.get());
  for (EnemyHidePoint* p : Covers(EnemyType::Bottom)) EXPECT_TRUE(standsOn(p, "Plane")) << Name(p);
  for (EnemyStartPoint* p : Starts(EnemyType::Bottom)) EXPECT_TRUE(standsOn(p, "Plane")) << Name(p);
  // Upper points must find a "Default" surface, which is what the roofs are on. With a mask of one
  // layer, an upper point set down on the street's "Plane" fails.
  for (EnemyHidePoint* p : Covers(EnemyType::Upper)) EXPECT_TRUE(standsOn(p, "Default")) << Name(p);
  for (EnemyStartPoint* p : Starts(EnemyType::Upper)) EXPECT_TRUE(standsOn(p, "Default")) << Name(p);
}

TEST_P(LevelScene, FromEveryCoverEveryEnemyPointIsWithinTheCameraLimits) {
  Rig rig;
  for (const auto& cover : s.Area().playerHidetPointsList) {
    float sideYaw = SideYaw(*cover);
    Vector3 camera = rig.PopOut(*cover, sideYaw);
    for (EnemyType type : {EnemyType::Bottom, EnemyType::Upper}) {
      for (EnemyHidePoint* point : Covers(type)) {
        Vector3 to = ExposedAt(*point) + Up(kChest * Scale(type)) - camera;
        // The angle is measured from the world's +z and the side's yaw is then taken off, because
        // the limits are relative to the turned view. A target 10 to the right and 10 ahead is at
        // 45 degrees, and a side yaw of 15 leaves 30.
        float yaw = Degrees(std::atan2(to.x, to.z)) - sideYaw;
        // Looking up counts as negative pitch, hence the sign: a target 5 higher and 10 away along
        // the ground gives about -26.6.
        float pitch = -Degrees(std::atan2(to.y, std::hypot(to.x, to.z)));
        EXPECT_TRUE(yaw >= s.tuning.xLimit.x && yaw <= s.tuning.xLimit.y)
            << Name(cover.get()) << " to " << Name(point) << ": yaw " << yaw;
        EXPECT_TRUE(pitch >= s.tuning.yLimit.y && pitch <= s.tuning.yLimit.x)
            << Name(cover.get()) << " to " << Name(point) << ": pitch " << pitch;
      }
    }
  }
}

TEST_P(LevelScene, PoppedOutThePlayerHitsExposedEnemiesAndTheCoverOfHiddenOnes) {
  Rig rig;
  for (const auto& cover : s.Area().playerHidetPointsList) {
    Vector3 camera = rig.PopOut(*cover, SideYaw(*cover));
    for (EnemyType type : {EnemyType::Bottom, EnemyType::Upper}) {
      for (EnemyHidePoint* point : Covers(type)) {
        // A standing enemy is in the clear.
        Vector3 chest = ExposedAt(*point) + Up(kChest * Scale(type));
        float distance = Vector3::Distance(camera, chest);
        engine::RaycastHit hit;
        // The sweep is one radius short of the full distance, so that the front of the sphere ends
        // at the chest: over 20 units the centre travels 19.9. Anything met on the way is scenery
        // between the camera and the enemy.
        bool blocked = engine::Physics::SphereCast(camera, kRifleRadius, (chest - camera) / distance, hit,
                                                   distance - kRifleRadius, ShotMask());
        EXPECT_FALSE(blocked) << Name(cover.get()) << " to " << Name(point) << " stands: hits " << Name(hit.collider());
        // Behind a short or tall cover he is hidden, by his own cover or one in front of it.
        if (point->barrierType != BarrierType::Short && point->barrierType != BarrierType::Hight) continue;
        // Behind a short cover he crouches, and his head is taken at 0.55 whatever the scale.
        // Behind a tall one he stands, so the scaled chest height is used, at the point itself and
        // not at the leaned-out place.
        float hiddenHeight = point->barrierType == BarrierType::Short ? kCrouched : kChest * Scale(type);
        Vector3 hidden = point->transform()->position() + Up(hiddenHeight);
        distance = Vector3::Distance(camera, hidden);
        // Only "Obs" counts here, so a wall on "Default" in between does not pass for cover.
        EXPECT_TRUE(engine::Physics::SphereCast(camera, kRifleRadius, (hidden - camera) / distance, hit, distance,
                                                LayerMask::GetMask({"Obs"})))
            << Name(cover.get()) << " to " << Name(point) << " hidden: no cover in the way";
      }
    }
  }
}

TEST_P(LevelScene, ThePlayersCoverStopsEveryEnemysFireEvenWithTheObstaclesBroken) {
  // With the registered obstacles switched off before any ray is cast, the bullet has to be
  // stopped by something that does not break away with them.
  for (const auto& [key, obstacle] : s.Area().scenceObsDic) obstacle->gameObject()->SetActive(false);
  for (const auto& cover : s.Area().playerHidetPointsList) {
    Vector3 target = cover->transform()->position() + Up(kHidden);
    for (EnemyType type : {EnemyType::Bottom, EnemyType::Upper}) {
      for (EnemyHidePoint* point : Covers(type)) {
        Vector3 muzzle = ExposedAt(*point) + Up(kGunHeight * Scale(type));
        float distance = Vector3::Distance(muzzle, target);
        engine::RaycastHit hit;
        // This has to be an ASSERT, because the next check reads the object that was hit.
        ASSERT_TRUE(engine::Physics::Raycast(muzzle, (target - muzzle) / distance, hit, distance, InCoverBulletMask()))
            << Name(point) << " to " << Name(cover.get()) << ": the bullet reaches the hidden player";
        // The collider must be a direct child of this very cover. A bullet stopped by some other
        // piece of the scene fails too, even though it would not reach the player.
        EXPECT_EQ(hit.gameObject()->transform()->parent(), cover->transform())
            << Name(point) << " to " << Name(cover.get()) << ": stopped by " << Name(hit.collider()) << " at "
            << Where(hit.point);
      }
    }
  }
}

// The scenes of the boss levels: the helicopter's starts and hover points, each with its flight in.
class BossScene : public LevelScene {};

TEST_P(BossScene, TheBossHasHoverPointsWithFlightPathsInSightOfEveryCover) {
  ASSERT_FALSE(Starts(EnemyType::BossFly).empty());
  std::vector<EnemyHidePoint*> hovers = Covers(EnemyType::BossFly);
  ASSERT_FALSE(hovers.empty());
  Rig rig;
  for (EnemyHidePoint* hover : hovers) {
    // Two points are the least that make a leg. The distance check below indexes size() - 2, which
    // is unsigned and would wrap round for a shorter path.
    ASSERT_GE(hover->bossPath.size(), 2u) << Name(hover);
    for (const auto& point : hover->bossPath) ASSERT_NE(point, nullptr) << Name(hover);
    const Vector3 at = hover->transform()->position();
    EXPECT_EQ(hover->bossPath.back()->position(), at) << Name(hover);
    // The flight's last leg is long enough for its blend to rise.
    EXPECT_GT(Vector3::Distance(hover->bossPath[hover->bossPath.size() - 2]->position(), at), 10.0f) << Name(hover);
    for (const auto& cover : s.Area().playerHidetPointsList) {
      float sideYaw = SideYaw(*cover);
      Vector3 camera = rig.PopOut(*cover, sideYaw);
      // The aim is the hover point itself, with no chest height or scale added.
      Vector3 to = at - camera;
      float yaw = Degrees(std::atan2(to.x, to.z)) - sideYaw;
      float pitch = -Degrees(std::atan2(to.y, std::hypot(to.x, to.z)));
      EXPECT_TRUE(yaw >= s.tuning.xLimit.x && yaw <= s.tuning.xLimit.y) << Name(hover) << ": yaw " << yaw;
      EXPECT_TRUE(pitch >= s.tuning.yLimit.y && pitch <= s.tuning.yLimit.x) << Name(hover) << ": pitch " << pitch;
      engine::RaycastHit hit;
      float distance = to.magnitude();
      // The whole distance is swept here, without the radius taken off as for soldiers, so the
      // sphere's front has to pass the hover point freely.
      EXPECT_FALSE(engine::Physics::SphereCast(camera, kRifleRadius, to / distance, hit, distance, ShotMask()))
          << Name(cover.get()) << " to " << Name(hover) << ": hits " << Name(hit.collider());
    }
  }
  // The boss view's pitch lies within the limits, so the first drag does not jump.
  EXPECT_TRUE(s.tuning.bossOffsetY >= s.tuning.yLimit.y && s.tuning.bossOffsetY <= s.tuning.yLimit.x);
}

// A battle of the scene's first level started as the level map starts it, with the whole game.
class SceneBattle : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { ASSERT_TRUE(game.StartUp()); }
  game::testing::GameFixture game;
};

TEST_P(SceneBattle, ThePlayerIsBuiltAtTheStartAndRunsToTheCoverAfterTheFirstLeftOne) {
  int level = LevelSceneFixture::FirstLevelOf(GetParam());
  LevelManager::Instance().LV = level;
  LevelManager::Instance().curSelectLv = level;
  // The probe is registered before GAME_START is sent, so it cannot miss the message that ends the
  // wait.
  auto probe = std::make_shared<screens::testing::ProbeMediator>("SceneBattleProbe",
                                                                 std::vector<std::string>{"BATTLE_VIEW_GETPLAYERHIDE"});
  ApplicationFacade::Instance().RegisterMediator(probe);
  ApplicationFacade::Instance().SendNotification("GAME_START");
  ASSERT_TRUE(game.RunUntil([&] { return probe->Count("BATTLE_VIEW_GETPLAYERHIDE") > 0; }))
      << "the player never reached cover";
  const SceneAreaData& area = SceneController::Instance().GetCurAreaData();
  EXPECT_EQ(SceneController::Instance().GetCurSceneConfig().SceneId, GetParam());
  std::size_t firstLeft = 0;
  while (area.playerHidetPointsList[firstLeft]->LeftOrRightId != PlayerHideDirState::Left) ++firstLeft;
  // The index wraps round: with four covers and the first Left one at index 3, the target is cover
  // 0. With the first Left one at 1 it is cover 2.
  const PlayerHidePoint& target = *area.playerHidetPointsList[(firstLeft + 1) % area.playerHidetPointsList.size()];
  Vector3 body = PlayerManager::Instance().playerEnity->transform()->position();
  Vector3 point = target.transform()->position();
  // Only the distance along the ground is compared, so a difference in height between body and
  // point does not matter.
  EXPECT_LT(std::hypot(body.x - point.x, body.z - point.z), 1.0f)
      << Name(&target) << " at " << Where(point) << ", the player at " << Where(body);
}

// gtest takes only letters, digits and underscores in these names and needs each to be unique, as
// in "Scene7".
std::string SceneName(const ::testing::TestParamInfo<int>& info) { return "Scene" + std::to_string(info.param); }

// The end of Range is not included, so this runs scenes 1 to 12.
INSTANTIATE_TEST_SUITE_P(Shipped, LevelScene, ::testing::Range(1, 13), SceneName);
INSTANTIATE_TEST_SUITE_P(Shipped, SceneBattle, ::testing::Range(1, 13), SceneName);
// Only the test written for BossScene runs here. The ones inherited through LevelScene are not
// repeated for these scenes.
INSTANTIATE_TEST_SUITE_P(Shipped, BossScene, ::testing::Values(2, 4, 6, 8, 10, 12), SceneName);

}  // namespace
