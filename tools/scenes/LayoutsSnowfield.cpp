// Chapter 4, the snowfield: rocks and pines round a wooden lodge or a
// concrete station, a radar tower behind.
#include "tools/scenes/LayoutKit.h"
#include "tools/scenes/Layouts.h"

namespace scenes {

// Sets up the lodge scene as data: the kit helpers lay out the field, the player's line, the
// ground rows and the roof, then the rocks, pines, tower, obstacles and light are filled in by
// hand. SnowfieldB does the same for the station and adds a door start and boss points. Positions
// are scene coordinates, as the builder puts its groups at the origin.
SceneLayout SnowfieldA() {
  SceneLayout l = NewField(7, "Snowfield_A", "Ground_Snow");
  AddPlayerLine(l, {{{-5, 0, 0}, Side::Left}, {{0, 0, 0.6}, Side::Right}, {{5, 0, 0}, Side::Left}});
  AddGroundRows(l, 15.5,
                {{-10, Barrier::Short, Surface::Rock},
                 {-4, Barrier::Short, Surface::Sandbags},
                 {2.5, Barrier::Short, Surface::Crate},
                 {9, Barrier::Short, Surface::Rock}},
                22,
                {{-5.5, Barrier::NoneShoot, Surface::Fence},
                 {1, Barrier::Hight, Surface::Rock},
                 {8, Barrier::Short, Surface::RoadBarrier}});
  AddRoof(l, "Lodge", -14, 14, 34, 9, 5, Surface::Wood,
          {{-9, Barrier::Short, Surface::Wood},
           {-3, Barrier::NoneShoot, Surface::Wood},
           {3, Barrier::Hight, Surface::Wood},
           {9, Barrier::Short, Surface::Wood}});
  // RockRight's false is fieldCover, spelled out only to reach the yaw of 25; like the other boxes
  // here it stays on the Default layer.
  l.blocks.insert(l.blocks.end(), {
      {"RockLeft", {-21, 1.5, 12}, {5, 3, 4}, Surface::Rock},
      {"RockRight", {21, 2, 18}, {6, 4, 5}, Surface::Rock, false, 25},
      {"PineLeft", {-24, 4, 30}, {0.6, 8, 0.6}, Surface::Wood},
      {"PineRight", {24, 4, 2}, {0.6, 8, 0.6}, Surface::Wood},
      {"RadarTower", {21, 5, 40}, {3, 10, 3}, Surface::Metal},
      {"RockBehind", {-6, 1, -11}, {6, 2, 3}, Surface::Rock},
  });
  // The road barrier stands straight ahead of the middle player cover, and at 0.9 m it is a little
  // lower than the 1 m sandbags.
  l.obstacles = {
      {"Fence_0", {-11, 0.6, 6}, {3, 1.2, 0.15}, Surface::Fence, 50},
      {"Crate_0", {11, 0.5, 7}, {1, 1, 1}, Surface::Crate, 40},
      {"RoadBarrier_0", {0, 0.45, 5}, {1.8, 0.9, 0.5}, Surface::RoadBarrier, 60},
  };
  // A pitch of 55 is low for these scenes: the projector stands about 41 m up.
  l.light = {{0, 0, 19}, {55, 30, 0}};
  return l;
}

// The boss's station: a long concrete roof, rocks on both flanks.
SceneLayout SnowfieldB() {
  SceneLayout l = NewField(8, "Snowfield_B", "Ground_Snow");
  AddPlayerLine(l, {{{-7, 0, 0}, Side::Right}, {{-2.5, 0, 0.4}, Side::Left}, {{2, 0, 0.5}, Side::Left},
                    {{6.5, 0, 0}, Side::Right}});
  AddGroundRows(l, 15,
                {{-8.5, Barrier::Short, Surface::Sandbags},
                 {-2, Barrier::Short, Surface::Rock},
                 {4, Barrier::Short, Surface::Crate},
                 {9, Barrier::Short, Surface::Sandbags}},
                21.5,
                {{-9.5, Barrier::Short, Surface::RoadBarrier},
                 {-2.5, Barrier::NoneShoot, Surface::Fence},
                 {5.5, Barrier::Hight, Surface::Rock}});
  AddRoof(l, "Station", -16, 16, 33, 9, 5.5, Surface::Concrete,
          {{-12, Barrier::Short, Surface::Concrete},
           {-6, Barrier::Short, Surface::Metal},
           {0, Barrier::Hight, Surface::Metal},
           {6, Barrier::NoneShoot, Surface::Metal},
           {12, Barrier::Short, Surface::Concrete}});
  // A ground start, half a metre before the door's front face at z 32.9.
  l.starts.push_back({{0, 0, 32.4}, 1});  // the station door
  AddBossSky(l, {{-9, 11, 45}, {1, 12, 49}, {10, 11, 45}});
  // The door's back face lies at z 33, the front given to AddRoof, so the door and its start have
  // to move with the station.
  l.blocks.insert(l.blocks.end(), {
      {"StationDoor", {0, 1.5, 32.95}, {2.4, 3, 0.1}, Surface::Metal},
      {"RockLeft", {-22, 2, 8}, {6, 4, 6}, Surface::Rock, false, -20},
      {"RockRight", {22, 1.5, 20}, {5, 3, 5}, Surface::Rock},
      {"PineLeft", {-25, 4, 24}, {0.6, 8, 0.6}, Surface::Wood},
      {"PineRight", {25, 4, 36}, {0.6, 8, 0.6}, Surface::Wood},
      {"HutBehind", {9, 1.5, -11}, {4, 3, 4}, Surface::Wood},
  });
  // Hit points follow the surface: 40 for the crate, 50 for the fence.
  l.obstacles = {
      {"Crate_0", {-12.5, 0.5, 5}, {1, 1, 1}, Surface::Crate, 40},
      {"Fence_0", {12.5, 0.6, 8}, {3, 1.2, 0.15}, Surface::Fence, 50},
  };
  l.light = {{0, 0, 18}, {55, -30, 0}};
  return l;
}

}  // namespace scenes
