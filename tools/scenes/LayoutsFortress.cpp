// Chapter 6, the iron fortress: concrete blocks and tank traps below a
// rampart or a keep, towers at the corners.
#include "tools/scenes/LayoutKit.h"
#include "tools/scenes/Layouts.h"

namespace scenes {

// Describes a fortress scene as plain data, which BuildScene later turns into JSON. NewField
// starts the layout, the kit helpers work on that same object, and the blocks, obstacles and light
// are then set on it directly. FortressB goes the same way and adds a gate start and boss points.
// In both, x runs across the field, y up and z away from the player's line. A box is placed by its
// centre, so one that stands on the ground has y at half its height.
SceneLayout FortressA() {
  SceneLayout l = NewField(11, "Fortress_A", "Ground_Fortress");
  AddPlayerLine(l, {{{-5.5, 0, 0}, Side::Right}, {{0, 0, 0.6}, Side::Left}, {{5.5, 0, 0}, Side::Right}});
  // The surface decides more than the look: the builder gives a Crate, RoadBarrier or Fence
  // barrier a ScenceObsHp component, while Concrete and Sandbags stay whole.
  AddGroundRows(l, 15,
                {{-10, Barrier::Short, Surface::Concrete},
                 {-3.5, Barrier::Short, Surface::Concrete},
                 {3, Barrier::Short, Surface::Sandbags},
                 {9.5, Barrier::Short, Surface::Crate}},
                21,
                {{-9, Barrier::NoneShoot, Surface::Fence},
                 {-3, Barrier::Short, Surface::RoadBarrier},
                 {3, Barrier::Hight, Surface::Concrete},
                 {9, Barrier::Short, Surface::Sandbags}});
  AddRoof(l, "Rampart", -17, 17, 33, 7, 6, Surface::Concrete,
          {{-12, Barrier::Short, Surface::Concrete},
           {-6, Barrier::Hight, Surface::Concrete},
           {0, Barrier::Short, Surface::Concrete},
           {6, Barrier::Short, Surface::Concrete},
           {12, Barrier::NoneShoot, Surface::Metal}});
  // Appended rather than assigned, so the blocks already in the layout stay. On the tank traps,
  // true is fieldCover, which moves them from the Default layer to Obs, and 45 is the yaw.
  l.blocks.insert(l.blocks.end(), {
      {"TowerLeft", {-21, 5, 36}, {4, 10, 4}, Surface::Concrete},
      {"TowerRight", {21, 5, 36}, {4, 10, 4}, Surface::Concrete},
      {"TankTrap_0", {-20, 0.5, 6}, {1, 1, 1}, Surface::Metal, true, 45},
      {"TankTrap_1", {-21, 0.5, 14}, {1, 1, 1}, Surface::Metal, true, 45},
      {"TankTrap_2", {20, 0.5, 8}, {1, 1, 1}, Surface::Metal, true, 45},
      {"TankTrap_3", {21, 0.5, 16}, {1, 1, 1}, Surface::Metal, true, 45},
      {"BunkerBehind", {0, 1.25, -12}, {10, 2.5, 4}, Surface::Concrete},
  });
  l.obstacles = {
      {"RoadBarrier_0", {-12, 0.45, 5}, {1.8, 0.9, 0.5}, Surface::RoadBarrier, 70},
      {"Crate_0", {12.5, 0.5, 6}, {1, 1, 1}, Surface::Crate, 50},
      {"Fence_0", {0, 0.3, 6}, {3, 0.6, 0.15}, Surface::Fence, 50},
  };
  // The second triple is pitch and yaw in degrees. A positive yaw aims toward +x, so the builder
  // puts the projector on the -x side of the target.
  l.light = {{0, 0, 18}, {62, 10, 0}};
  return l;
}

// The boss's keep: the last yard before the keep's flat roof.
SceneLayout FortressB() {
  SceneLayout l = NewField(12, "Fortress_B", "Ground_Fortress");
  AddPlayerLine(l, {{{-7, 0, 0}, Side::Left}, {{-2.5, 0, 0.5}, Side::Right}, {{2, 0, 0.5}, Side::Left},
                    {{6.5, 0, 0}, Side::Right}});
  AddGroundRows(l, 15.5,
                {{-9, Barrier::Short, Surface::Concrete},
                 {-3, Barrier::Short, Surface::Sandbags},
                 {3, Barrier::Short, Surface::Concrete},
                 {9, Barrier::Short, Surface::Concrete}},
                22,
                {{-10, Barrier::Short, Surface::Crate},
                 {-4, Barrier::NoneShoot, Surface::Fence},
                 {2, Barrier::Short, Surface::RoadBarrier},
                 {8, Barrier::Hight, Surface::Concrete}});
  AddRoof(l, "Keep", -17, 17, 34, 9, 6, Surface::Concrete,
          {{-13, Barrier::Short, Surface::Concrete},
           {-6.5, Barrier::NoneShoot, Surface::Metal},
           {0, Barrier::Hight, Surface::Concrete},
           {6.5, Barrier::Short, Surface::Concrete},
           {13, Barrier::Short, Surface::Concrete}});
  // Type 1 makes this a ground start. The gate's front face is at 33.95 - 0.05 = 33.9, so the
  // start is half a metre before it.
  l.starts.push_back({{0, 0, 33.4}, 1});  // the keep's gate
  // Boss points stay out of the navigation graph, so they need no walkway.
  AddBossSky(l, {{-10, 12, 46}, {0, 13, 50}, {10, 12, 46}});
  // The gate's back face is at z 34, the front given to AddRoof above; move the roof and the gate
  // and its start must follow.
  l.blocks.insert(l.blocks.end(), {
      {"KeepGate", {0, 2, 33.95}, {4, 4, 0.1}, Surface::Metal},
      {"TowerLeft", {-22, 5, 37}, {4, 10, 4}, Surface::Concrete},
      {"TowerRight", {22, 5, 37}, {4, 10, 4}, Surface::Concrete},
      {"WallLeft", {-24, 2, 16}, {1.5, 4, 24}, Surface::Concrete},
      {"WallRight", {24, 2, 16}, {1.5, 4, 24}, Surface::Concrete},
      {"TankTrap_0", {-20, 0.5, 4}, {1, 1, 1}, Surface::Metal, true, 45},
      {"TankTrap_1", {20, 0.5, 6}, {1, 1, 1}, Surface::Metal, true, 45},
  });
  l.obstacles = {
      {"Crate_0", {-13, 0.5, 6}, {1, 1, 1}, Surface::Crate, 50},
      {"RoadBarrier_0", {13, 0.45, 5}, {1.8, 0.9, 0.5}, Surface::RoadBarrier, 70},
  };
  l.light = {{0, 0, 19}, {62, -15, 0}};
  return l;
}

}  // namespace scenes
