// Chapter 2, the old town: a cobbled square between brick houses, the town
// hall's flat roof holding the raised positions.
#include "tools/scenes/LayoutKit.h"
#include "tools/scenes/Layouts.h"

namespace scenes {

// Sets up the square from the kit helpers and then adds the houses, the loose cover and the light
// by hand. The hall's door, the start before it and the front given to AddRoof are separate
// numbers that have to agree. OldTownB follows the same steps, with boss points but no door and no
// start of its own.
SceneLayout OldTownA() {
  SceneLayout l = NewField(3, "OldTown_A", "Ground_OldTown");
  AddPlayerLine(l, {{{-5, 0, 0}, Side::Left}, {{0, 0, 0.6}, Side::Right}, {{5, 0, 0}, Side::Right}});
  AddGroundRows(l, 16,
                {{-8.5, Barrier::Short, Surface::Brick},
                 {-1.5, Barrier::Short, Surface::Crate},
                 {6, Barrier::Short, Surface::Sandbags}},
                22,
                {{-4.5, Barrier::Hight, Surface::Brick},
                 {3, Barrier::NoneShoot, Surface::Fence},
                 {10, Barrier::Hight, Surface::Concrete}});
  AddRoof(l, "TownHall", -15, 15, 34, 10, 6, Surface::Brick,
          {{-10, Barrier::Short, Surface::Concrete},
           {-3.5, Barrier::Hight, Surface::Brick},
           {3.5, Barrier::NoneShoot, Surface::Wood},
           {10, Barrier::Short, Surface::Concrete}});
  // The door's front face is at 33.9, so this ground start is half a metre outside it.
  l.starts.push_back({{0, 0, 33.4}, 1});  // the hall's door
  // HouseBehind fills z -17 to -11, behind the player's line at z 0. The fountain is field cover
  // and goes on the Obs layer; the cart's false keeps it off that layer and is needed to reach the
  // yaw of 20.
  l.blocks.insert(l.blocks.end(), {
      {"HallDoor", {0, 1.6, 33.95}, {2.6, 3.2, 0.1}, Surface::Wood},
      {"HouseLeft", {-22, 3.5, 8}, {8, 7, 10}, Surface::Brick},
      {"HouseLeftBack", {-23, 4, 24}, {8, 8, 12}, Surface::Brick},
      {"HouseRight", {22, 3, 14}, {8, 6, 12}, Surface::Brick},
      {"HouseBehind", {0, 3.5, -14}, {24, 7, 6}, Surface::Brick},
      {"Fountain", {0, 0.4, 9}, {3, 0.8, 3}, Surface::Concrete, true},
      {"Cart", {-12, 0.6, 3}, {2, 1.2, 1.2}, Surface::Wood, false, 20},
  });
  // Assigned, not appended: this replaces whatever the list held. Each surface here must be one
  // that breaks, or the builder throws.
  l.obstacles = {
      {"Crate_0", {11, 0.5, 5}, {1, 1, 1}, Surface::Crate, 40},
      {"Crate_1", {-10.5, 0.5, 11}, {1, 1, 1}, Surface::Crate, 40},
      {"RoadBarrier_0", {14, 0.45, 9}, {1.8, 0.9, 0.5}, Surface::RoadBarrier, 60, 70},
  };
  l.light = {{0, 0, 19}, {62, 35, 0}};
  return l;
}

// The boss's square: a church roof at the back, a bell tower on the left.
SceneLayout OldTownB() {
  SceneLayout l = NewField(4, "OldTown_B", "Ground_OldTown");
  AddPlayerLine(l, {{{-6.5, 0, 0}, Side::Right}, {{-2, 0, 0.5}, Side::Left}, {{2.5, 0, 0.5}, Side::Right},
                    {{6.5, 0, 0}, Side::Left}});
  AddGroundRows(l, 15.5,
                {{-10, Barrier::Short, Surface::Sandbags},
                 {-3, Barrier::Short, Surface::Crate},
                 {4, Barrier::Short, Surface::Brick}},
                22.5,
                {{-7, Barrier::Hight, Surface::Concrete},
                 {0, Barrier::NoneShoot, Surface::Fence},
                 {7.5, Barrier::Short, Surface::RoadBarrier}});
  AddRoof(l, "Church", -16, 16, 34, 9, 5.5, Surface::Brick,
          {{-12, Barrier::Short, Surface::Concrete},
           {-6, Barrier::NoneShoot, Surface::Wood},
           {0, Barrier::Short, Surface::Concrete},
           {6, Barrier::Hight, Surface::Brick},
           {12, Barrier::Short, Surface::Concrete}});
  AddBossSky(l, {{-8, 11, 45}, {0, 12, 49}, {8, 11, 45}});
  // The tower is 14 m high, so its centre is at y 7; a change of height needs the centre moved by
  // half as much.
  l.blocks.insert(l.blocks.end(), {
      {"BellTower", {-20, 7, 37}, {4, 14, 4}, Surface::Brick},
      {"HouseLeft", {-23, 3, 10}, {8, 6, 12}, Surface::Brick},
      {"HouseRight", {23, 3.5, 8}, {8, 7, 10}, Surface::Brick},
      {"HouseRightBack", {22, 3, 26}, {8, 6, 10}, Surface::Brick},
      {"WellBehind", {-8, 0.5, -9}, {2, 1, 2}, Surface::Concrete},
      {"Cart", {13, 0.6, 2}, {2, 1.2, 1.2}, Surface::Wood, false, -15},
  });
  l.obstacles = {
      {"Crate_0", {-13, 0.5, 7}, {1, 1, 1}, Surface::Crate, 40},
      {"Fence_0", {12, 0.6, 9}, {3, 1.2, 0.15}, Surface::Fence, 50},
  };
  // Worked out by the builder, the projector lands at about (12.5, 43.3, -2.7), 50 m back from the
  // target.
  l.light = {{0, 0, 19}, {60, -30, 0}};
  return l;
}

}  // namespace scenes
