// Chapter 5, the jungle outpost: logs and rocks for cover, a hut platform or
// a ruined temple at the back, trees on the flanks.
#include "tools/scenes/LayoutKit.h"
#include "tools/scenes/Layouts.h"

namespace scenes {

// Sets up the outpost in the usual order: field, player line, two ground rows, platform, then
// loose boxes and light. The helpers all change the one layout object, which is returned as data;
// layer names, paths and walkway links are worked out only when BuildScene reads it. JungleB
// follows the same steps and adds a gate start and boss points.
SceneLayout JungleA() {
  SceneLayout l = NewField(9, "Jungle_A", "Ground_Jungle");
  AddPlayerLine(l, {{{-6, 0, 0}, Side::Left}, {{-2, 0, 0.5}, Side::Right}, {{2, 0, 0.5}, Side::Left},
                    {{6, 0, 0}, Side::Right}});
  AddGroundRows(l, 15,
                {{-10, Barrier::Short, Surface::Rock},
                 {-4, Barrier::Short, Surface::Wood},
                 {2, Barrier::Short, Surface::Crate},
                 {8, Barrier::Short, Surface::Wood}},
                21.5,
                {{-8, Barrier::Hight, Surface::Wood},
                 {-2, Barrier::NoneShoot, Surface::Fence},
                 {4, Barrier::Short, Surface::RoadBarrier},
                 {10, Barrier::Hight, Surface::Rock}});
  // Wood has no break effect, so these barriers get no ScenceObsHp, unlike the crate, road barrier
  // and fence in the ground rows.
  AddRoof(l, "HutPlatform", -15, 15, 34, 8, 4.5, Surface::Wood,
          {{-12, Barrier::Short, Surface::Wood},
           {-6, Barrier::NoneShoot, Surface::Wood},
           {0, Barrier::Short, Surface::Wood},
           {6, Barrier::Hight, Surface::Wood},
           {12, Barrier::Short, Surface::Wood}});
  // With fieldCover left out, these boxes go on the Default layer. A Crate, RoadBarrier or Fence
  // surface in this list would make the builder throw; such boxes belong in obstacles.
  l.blocks.insert(l.blocks.end(), {
      {"TreeLeft", {-21, 5, 8}, {0.8, 10, 0.8}, Surface::Wood},
      {"TreeLeftBack", {-22, 5, 26}, {0.8, 10, 0.8}, Surface::Wood},
      {"TreeRight", {21, 5, 14}, {0.8, 10, 0.8}, Surface::Wood},
      {"TreeRightBack", {23, 5, 32}, {0.8, 10, 0.8}, Surface::Wood},
      {"BoulderLeft", {-20, 1.25, -2}, {4, 2.5, 3}, Surface::Rock},
      {"BoulderRight", {20.5, 1, 24}, {3, 2, 3}, Surface::Rock},
      {"LogsBehind", {4, 0.4, -10}, {6, 0.8, 1}, Surface::Wood},
  });
  l.obstacles = {
      {"Crate_0", {-12.5, 0.5, 6}, {1, 1, 1}, Surface::Crate, 40},
      {"Fence_0", {12.5, 0.6, 7}, {3, 1.2, 0.15}, Surface::Fence, 50},
      {"RoadBarrier_0", {3, 0.45, 5}, {1.8, 0.9, 0.5}, Surface::RoadBarrier, 60},
  };
  // A pitch of 68 is steep: 50 m back along the light, the projector stands about 46.4 m up and
  // only 18.7 m away on the ground.
  l.light = {{0, 0, 18}, {68, 40, 0}};
  return l;
}

// The boss's temple: a stone roof at the back, the trees thicker on the flanks.
SceneLayout JungleB() {
  SceneLayout l = NewField(10, "Jungle_B", "Ground_Jungle");
  AddPlayerLine(l, {{{-6.5, 0, 0}, Side::Right}, {{-2, 0, 0.4}, Side::Left}, {{2.5, 0, 0.4}, Side::Right},
                    {{7, 0, 0}, Side::Left}});
  AddGroundRows(l, 16,
                {{-9.5, Barrier::Short, Surface::Sandbags},
                 {-3.5, Barrier::Short, Surface::Wood},
                 {2.5, Barrier::Short, Surface::Rock},
                 {9, Barrier::Short, Surface::Crate}},
                22.5,
                {{-10, Barrier::Hight, Surface::Wood},
                 {-4, Barrier::Short, Surface::RoadBarrier},
                 {2, Barrier::NoneShoot, Surface::Fence},
                 {8.5, Barrier::Short, Surface::Sandbags}});
  AddRoof(l, "Temple", -16, 16, 35, 10, 6, Surface::Rock,
          {{-12, Barrier::Short, Surface::Rock},
           {-6, Barrier::Hight, Surface::Rock},
           {0, Barrier::Short, Surface::Rock},
           {6, Barrier::NoneShoot, Surface::Wood},
           {12, Barrier::Short, Surface::Rock}});
  // A ground start half a metre before the gate, whose front face is at z 34.9.
  l.starts.push_back({{0, 0, 34.4}, 1});  // the temple gate
  AddBossSky(l, {{-9, 12, 46}, {0, 13, 50}, {9, 12, 46}});
  // The gate is 0.1 m thick and its back face touches z 35, the front passed to AddRoof, so the
  // two numbers change together.
  l.blocks.insert(l.blocks.end(), {
      {"TempleGate", {0, 1.75, 34.95}, {3, 3.5, 0.1}, Surface::Wood},
      {"TreeLeft", {-21, 5, 4}, {0.8, 10, 0.8}, Surface::Wood},
      {"TreeLeftMiddle", {-23, 5, 18}, {0.8, 10, 0.8}, Surface::Wood},
      {"TreeLeftBack", {-21, 5, 34}, {0.8, 10, 0.8}, Surface::Wood},
      {"TreeRight", {22, 5, 10}, {0.8, 10, 0.8}, Surface::Wood},
      {"TreeRightBack", {21, 5, 30}, {0.8, 10, 0.8}, Surface::Wood},
      {"BoulderRight", {23, 1.25, 20}, {4, 2.5, 4}, Surface::Rock},
  });
  // After the surface come hit points and then yaw: the road barrier has 60 and is turned by -20
  // degrees.
  l.obstacles = {
      {"Crate_0", {-13, 0.5, 6}, {1, 1, 1}, Surface::Crate, 40},
      {"RoadBarrier_0", {13, 0.45, 5}, {1.8, 0.9, 0.5}, Surface::RoadBarrier, 60, -20},
  };
  l.light = {{0, 0, 19}, {68, -35, 0}};
  return l;
}

}  // namespace scenes
