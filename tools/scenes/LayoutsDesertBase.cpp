// Chapter 3, the desert base: sand, sandbag walls and a concrete bunker or
// hangar roof at the back, watch towers on the flanks.
#include "tools/scenes/LayoutKit.h"
#include "tools/scenes/Layouts.h"

namespace scenes {

// Base layout, player line, ground rows and roof come from the helpers; the scenery is placed by
// hand around them. The light set at the end replaces the one from NewField, so it has to come
// after that call.
SceneLayout DesertBaseA() {
  SceneLayout l = NewField(5, "DesertBase_A", "Ground_Desert");
  // The smallest z is 0, so the walkway lies at -1.5 and runs from x = -9 to 9.
  AddPlayerLine(l, {{{-7, 0, 0}, Side::Left}, {{-2.5, 0, 0.4}, Side::Right}, {{2.5, 0, 0.4}, Side::Left},
                    {{7, 0, 0}, Side::Right}});
  // The rows are 6.5 m apart, which leaves the front walkway at 17.5 a clear 4 m before the back
  // row.
  AddGroundRows(l, 15,
                {{-10, Barrier::Short, Surface::Sandbags},
                 {-4, Barrier::Short, Surface::Concrete},
                 {2, Barrier::Short, Surface::Crate},
                 {8.5, Barrier::Short, Surface::Sandbags}},
                21.5,
                {{-7, Barrier::NoneShoot, Surface::Fence},
                 {0, Barrier::Short, Surface::RoadBarrier},
                 {7, Barrier::Hight, Surface::Concrete}});
  // The bunker fills z = 33 to 41. Its covers stand at 34, the walkway at 36.5 and the hatches at
  // x = -12.5 and 12.5, z = 39.5.
  AddRoof(l, "Bunker", -14, 14, 33, 8, 4.5, Surface::Concrete,
          {{-9, Barrier::Short, Surface::Concrete},
           {-3, Barrier::NoneShoot, Surface::Metal},
           {3, Barrier::Short, Surface::Sandbags},
           {9, Barrier::Hight, Surface::Concrete}});
  // Appended, because AddRoof has already put the bunker into this list and an assignment would
  // drop it. Each centre is at half the block's height, so the blocks stand on the ground; the
  // towers begin at 19.5 m to either side, outside the ground starts at 17.5.
  l.blocks.insert(l.blocks.end(), {
      {"TowerLeft", {-21, 4, 20}, {3, 8, 3}, Surface::Wood},
      {"TowerRight", {21, 4, 20}, {3, 8, 3}, Surface::Wood},
      {"FuelTank", {-23, 2, 2}, {4, 4, 8}, Surface::Metal},
      {"Generator", {22, 1, 4}, {3, 2, 2}, Surface::Metal},
      {"WallBehind", {0, 1, -10}, {20, 2, 1}, Surface::Sandbags},
  });
  // Assigned outright, since no helper adds obstacles. They stand at z = 5 and 6, between the
  // player's covers and the front row at 15.
  l.obstacles = {
      {"RoadBarrier_0", {-12, 0.45, 5}, {1.8, 0.9, 0.5}, Surface::RoadBarrier, 60},
      {"Crate_0", {12, 0.5, 6}, {1, 1, 1}, Surface::Crate, 40},
      {"Fence_0", {-1, 0.3, 6}, {3, 0.6, 0.15}, Surface::Fence, 40},
  };
  l.camera.yLimit = {12, -18};
  l.light = {{0, 0, 18}, {65, 15, 0}};
  return l;
}

// The boss's airstrip: a hangar roof, trucks and an antenna mast.
SceneLayout DesertBaseB() {
  SceneLayout l = NewField(6, "DesertBase_B", "Ground_Desert");
  // The covers are not centred, so this walkway runs from x = -7.5 to 9.
  AddPlayerLine(l, {{{-5.5, 0, 0}, Side::Right}, {{-1.5, 0, 0.5}, Side::Left}, {{3, 0, 0.3}, Side::Right},
                    {{7, 0, 0}, Side::Left}});
  // The walkways lie at 18.5 and 24.5. The two tall covers at -6 and 7 lean Left and Right, both
  // toward the middle.
  AddGroundRows(l, 16,
                {{-9, Barrier::Short, Surface::Concrete},
                 {-3, Barrier::Short, Surface::Sandbags},
                 {3, Barrier::Short, Surface::Crate},
                 {9, Barrier::Short, Surface::RoadBarrier}},
                22,
                {{-6, Barrier::Hight, Surface::Concrete},
                 {0.5, Barrier::NoneShoot, Surface::Fence},
                 {7, Barrier::Hight, Surface::Metal}});
  // The hangar fills z = 34 to 44, with its covers at 35 and its walkway at 37.5.
  AddRoof(l, "Hangar", -16, 16, 34, 10, 5, Surface::Metal,
          {{-12, Barrier::Short, Surface::Concrete},
           {-6, Barrier::Hight, Surface::Metal},
           {0, Barrier::NoneShoot, Surface::Metal},
           {6, Barrier::Short, Surface::Sandbags},
           {12, Barrier::Short, Surface::Concrete}});
  // Kept 0.6 m in front of the hangar's face at 34, so the start is outside the block.
  l.starts.push_back({{0, 0, 33.4}, 1});  // the hangar door
  // The hover points are 11 and 12 m up, well above the roof at 5, and none is nearer than the
  // hangar's back edge at 44.
  AddBossSky(l, {{-10, 11, 44}, {0, 12, 48}, {10, 11, 44}});
  // The door is 0.1 deep and centred at 33.95, so its back touches the hangar's face and its front
  // stands out from it.
  l.blocks.insert(l.blocks.end(), {
      {"HangarDoor", {0, 2, 33.95}, {6, 4, 0.1}, Surface::Metal},
      {"TruckLeft", {-21, 1.2, 10}, {2.5, 2.4, 6}, Surface::Metal},
      {"TruckRight", {21, 1.2, 2}, {2.5, 2.4, 6}, Surface::Metal, false, 10},
      {"Mast", {22, 6, 30}, {0.4, 12, 0.4}, Surface::Metal},
      {"FuelTanks", {-24, 2, 28}, {4, 4, 10}, Surface::Metal},
      {"WallBehind", {0, 1, -10}, {22, 2, 1}, Surface::Sandbags},
  });
  l.obstacles = {
      {"RoadBarrier_0", {-12.5, 0.45, 6}, {1.8, 0.9, 0.5}, Surface::RoadBarrier, 60},
      {"Crate_0", {12, 0.5, 4}, {1, 1, 1}, Surface::Crate, 40},
  };
  l.camera.yLimit = {12, -18};
  l.light = {{0, 0, 19}, {65, -20, 0}};
  return l;
}

}  // namespace scenes
