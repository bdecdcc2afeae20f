#pragma once
// A level scene as its author thinks of it: where the player starts and takes
// cover, where enemies come in and hide (with the kind of cover each point
// has), where the boss hovers, the scenery blocks, the destructible obstacles,
// the walkways and the camera tuning. SceneBuilder turns it into the scene
// asset with every collider, renderer, marker and the navigation graph.
//
// Units are metres. The player faces +z from every cover point; +x is the
// player's right. A cover is a metre high, a soldier 1.8 m tall.

#include <string>
#include <vector>

namespace scenes {

struct V2 {
  double x = 0, y = 0;
};
struct V3 {
  double x = 0, y = 0, z = 0;
};

// The side toward which someone leans out of cover.
enum class Side { Left = -1, Right = 1 };
// The cover kind of an enemy point, as the game reads it.
enum class Barrier { None = 0, NoneShoot = 1, Short = 2, Hight = 3 };
// What a barrier or block is made of: its material, and for the breakable
// kinds the obstacle effect it breaks with.
enum class Surface {
  Ground,       // the scene's own ground material
  Sandbags,     // the player's covers and dug-in enemy spots
  Concrete,     // blocks and walls that never break
  Brick,        // buildings
  Metal,        // containers, vents, tanks
  Wood,         // huts, platforms
  Rock,         // boulders
  Roof,         // flat roofs and walkways
  Crate,        // breaks like a wooden box (effect 6)
  RoadBarrier,  // breaks like a plastic road barrier (effect 5)
  Fence,        // breaks like a fence (effect 7)
};

struct PlayerCover {
  V3 at;
  Side side = Side::Left;
};

// An enemy cover point of the ground (type 1) or of a raised spot (type 2).
// The barrier is built between the point and the player: Short a metre-high
// block to crouch behind, Hight a 2.3 m wall to lean out from on `lean`'s side
// (as the enemy faces the player), NoneShoot a low fence to shoot over, None
// nothing.
struct EnemyCover {
  V3 at;
  Barrier barrier = Barrier::Short;
  Surface surface = Surface::Sandbags;
  Side lean = Side::Left;
};

struct EnemyStart {
  V3 at;
  int type = 1;  // 1 ground, 2 raised, 3 the boss's sky
};

// A hover point of the boss and the way it flies in: from `approach` to the point.
struct BossPoint {
  V3 hover;
  V3 approach;
};

// A scenery box: a building, a container, a wall. Walls and buildings stop
// shots and bullets as "Default"; field cover as "Obs".
struct Block {
  std::string name;
  V3 center;
  V3 size;
  Surface surface = Surface::Concrete;
  bool fieldCover = false;  // on "Obs" instead of "Default"
  double yaw = 0;           // degrees about the vertical
};

// A destructible obstacle standing free in the field.
struct Obstacle {
  std::string name;
  V3 center;
  V3 size;
  Surface surface = Surface::RoadBarrier;  // Crate, RoadBarrier or Fence
  double hp = 50;
  double yaw = 0;
};

// A walkway of the navigation graph: its nodes joined in order. Points of a
// group are joined to the nearest node of a walkway of their group.
enum class Walkers { Player, Ground, Raised };
struct Walkway {
  Walkers walkers = Walkers::Ground;
  std::vector<V3> nodes;
};

// The scene's camera tuning, copied into the battle camera.
struct CameraTuning {
  double leftYaw = 10, rightYaw = -10;  // rig yaw with the player on the left / right
  V3 initRotation;                      // Euler degrees; the yaw is replaced by the player's
  V2 xLimit{-55, 55};                   // yaw (lower, upper)
  V2 yLimit{12, -20};                   // pitch (upper, lower); positive looks down
  double bossOffsetY = -12.5;           // pitch during the boss fight
  V3 bossPositionOffset{0, 0.4, 0};
};

// The scene's shadow projector looks at `target` along `euler` from 50 m away.
struct ShadowLight {
  V3 target;
  V3 euler{60, 20, 0};
};

struct SceneLayout {
  int sceneId = 0;
  std::string sceneName;
  std::string areaId;
  std::string ground;  // the ground's material name
  V3 groundCenter;     // top of the ground at y = 0
  V3 groundSize;
  V3 playerStart;
  std::vector<PlayerCover> playerCovers;  // in the order the player moves through them
  std::vector<EnemyCover> groundCovers;   // type 1; the first two are the tutorial's
  std::vector<EnemyCover> raisedCovers;   // type 2
  std::vector<EnemyStart> starts;
  std::vector<BossPoint> bossPoints;  // only on the scenes of boss levels
  std::vector<Block> blocks;
  std::vector<Obstacle> obstacles;
  std::vector<Walkway> walkways;
  CameraTuning camera;
  ShadowLight light;
};

// The twelve level scenes, in SceneId order.
const std::vector<SceneLayout>& LevelSceneLayouts();

}  // namespace scenes
