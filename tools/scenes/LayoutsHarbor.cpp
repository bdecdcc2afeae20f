// Chapter 1, the harbour: a concrete quay with container stacks, a
// warehouse whose flat roof holds the raised positions.
#include "tools/scenes/LayoutKit.h"
#include "tools/scenes/Layouts.h"

namespace scenes {

// Writes its lists out by hand, where HarborB has the kit helpers do part of the work. The lists
// depend on each other: the player start, each cover and each start of type 1 or 2 must find a
// walkway node of its own group, and a cover needs one that is not past its barrier, or BuildScene
// throws. So a cover that is moved or added may need a new node in walkways.
SceneLayout HarborA() {
  SceneLayout l;
  l.sceneId = 1;
  l.sceneName = "Harbor_A";
  l.areaId = "Area_Harbor_A";
  l.ground = "Ground_Harbor";
  // The slab is 0.2 m thick with its centre at -0.1, so its top lies at y 0, the height the ground
  // points use.
  l.groundCenter = {0, -0.1, 18};
  l.groundSize = {70, 0.2, 90};
  l.playerStart = {0, 0, -6};
  l.playerCovers = {{{-4.5, 0, 0}, Side::Right}, {{0, 0, 0.5}, Side::Left}, {{4.5, 0, 0}, Side::Right}};
  // The first two are the tutorial's: near, low and in the open middle.
  l.groundCovers = {
      {{-3.5, 0, 16}, Barrier::Short, Surface::Sandbags},
      {{4, 0, 17}, Barrier::Short, Surface::Crate},
      {{-9.5, 0, 18}, Barrier::Hight, Surface::Concrete, Side::Left},
      {{9.5, 0, 18.5}, Barrier::Hight, Surface::Concrete, Side::Right},
      {{1.5, 0, 24}, Barrier::Short, Surface::RoadBarrier},
      {{-5, 0, 26}, Barrier::NoneShoot, Surface::Fence},
  };
  // On the warehouse roof, 5.5 m up.
  l.raisedCovers = {
      {{-10, 5.5, 36}, Barrier::Short, Surface::Concrete},
      {{-3.5, 5.5, 36}, Barrier::NoneShoot, Surface::Metal},
      {{3.5, 5.5, 36}, Barrier::Hight, Surface::Metal, Side::Right},
      {{10, 5.5, 36}, Barrier::Short, Surface::Concrete},
  };
  // The second value is the type: 1 joins the ground group, 2 the raised group. The raised ones
  // carry the roof's height in y.
  l.starts = {
      {{-18, 0, 31}, 1}, {{18, 0, 31}, 1}, {{0, 0, 34.5}, 1},  // the alleys and the warehouse door
      {{-13, 5.5, 43}, 2}, {{13, 5.5, 43}, 2},                 // the roof hatches
  };
  // The warehouse is 5.5 m high, which is where the 5.5 in the raised covers, starts and walkway
  // comes from; a new height has to be changed in all of them. Its front face is at 40.5 - 5.5 =
  // 35, so the raised covers stand 1 m in from the edge. The upper container's centre is one
  // container height plus a half: 2.6 + 1.3 = 3.9.
  l.blocks = {
      {"Warehouse", {0, 2.75, 40.5}, {32, 5.5, 11}, Surface::Brick},
      {"WarehouseDoor", {0, 1.6, 34.95}, {3.2, 3.2, 0.1}, Surface::Metal},
      {"ContainerLeft", {-20, 1.3, 10}, {2.44, 2.6, 6.06}, Surface::Metal},
      {"ContainerLeftTop", {-20, 3.9, 10.5}, {2.44, 2.6, 6.06}, Surface::Metal},
      {"ContainerRight", {21, 1.3, 16}, {2.44, 2.6, 12.19}, Surface::Metal},
      {"ContainerBehind", {-11, 1.3, -9}, {6.06, 2.6, 2.44}, Surface::Metal},
      {"ContainerBehindRight", {12, 1.3, -7}, {6.06, 2.6, 2.44}, Surface::Metal, false, 15},
      {"LampLeft", {-15, 3, 6}, {0.2, 6, 0.2}, Surface::Metal},
      {"LampRight", {15, 3, 6}, {0.2, 6, 0.2}, Surface::Metal},
      {"Bollard_0", {-26, 0.3, -4}, {0.4, 0.6, 0.4}, Surface::Metal, true},
      {"Bollard_1", {-26, 0.3, 8}, {0.4, 0.6, 0.4}, Surface::Metal, true},
      {"Bollard_2", {-26, 0.3, 20}, {0.4, 0.6, 0.4}, Surface::Metal, true},
  };
  // The number after the surface is the hit points, written to the box's ScenceObsHp component.
  l.obstacles = {
      {"RoadBarrier_0", {-7.5, 0.45, 9}, {1.8, 0.9, 0.5}, Surface::RoadBarrier, 60},
      {"Crate_0", {7.5, 0.5, 10}, {1, 1, 1}, Surface::Crate, 40},
      {"Fence_0", {10.5, 0.6, 26}, {3, 1.2, 0.15}, Surface::Fence, 50},
  };
  // The two ground walkways share their end nodes at x -17 and 17, which the builder merges, so
  // they form a loop. The front covers at z 16 to 18.5 join the nodes at z 19.5; the two at z 24
  // and 26 join those at z 28.5, because the nearer row lies past their barriers.
  l.walkways = {
      {Walkers::Player, {{-6.5, 0, -1.5}, {-4.5, 0, -1.5}, {0, 0, -1.5}, {4.5, 0, -1.5}, {6.5, 0, -1.5}}},
      // Behind the front row, round both ends, and along the back.
      {Walkers::Ground,
       {{-17, 0, 28.5}, {-14, 0, 24}, {-12, 0, 19.5}, {-9.5, 0, 19.5}, {-3.5, 0, 19.5}, {1.5, 0, 19.5},
        {4, 0, 19.5}, {9.5, 0, 19.5}, {12, 0, 19.5}, {14, 0, 24}, {17, 0, 28.5}}},
      {Walkers::Ground, {{-17, 0, 28.5}, {-5, 0, 28.5}, {1.5, 0, 28.5}, {17, 0, 28.5}}},
      {Walkers::Raised,
       {{-13, 5.5, 38.5}, {-10, 5.5, 38.5}, {-3.5, 5.5, 38.5}, {3.5, 5.5, 38.5}, {10, 5.5, 38.5}, {13, 5.5, 38.5}}},
  };
  l.light = {{0, 0, 18}, {60, 20, 0}};
  return l;
}

// The boss's quay: the dock office's long roof, container walls on both
// flanks, the helicopter coming in over the water.
SceneLayout HarborB() {
  SceneLayout l = NewField(2, "Harbor_B", "Ground_Harbor");
  AddPlayerLine(l, {{{-6, 0, 0}, Side::Right}, {{-2, 0, 0.5}, Side::Left}, {{2, 0, 0.5}, Side::Right},
                    {{6, 0, 0}, Side::Left}});
  AddGroundRows(l, 15,
                {{-9, Barrier::Short, Surface::Sandbags},
                 {-2.5, Barrier::Short, Surface::Metal},
                 {5, Barrier::Short, Surface::Crate}},
                21.5,
                {{-6, Barrier::NoneShoot, Surface::Fence},
                 {1.5, Barrier::Short, Surface::RoadBarrier},
                 {9, Barrier::Hight, Surface::Concrete}});
  AddRoof(l, "DockOffice", -16, 16, 33, 9, 5, Surface::Brick,
          {{-12, Barrier::Short, Surface::Concrete},
           {-6, Barrier::NoneShoot, Surface::Metal},
           {0, Barrier::Hight, Surface::Metal},
           {6, Barrier::Short, Surface::Concrete},
           {12, Barrier::NoneShoot, Surface::Metal}});
  // Half a metre before the door, whose front face is at 32.95 - 0.05 = 32.9.
  l.starts.push_back({{0, 0, 32.4}, 1});  // the office door
  AddBossSky(l, {{-9, 11, 44}, {0, 12, 48}, {9, 11, 44}});
  // The upper left container spans z 6.97 to 13.03, inside the lower one's 1.9 to 14.1, so it
  // rests on it along its whole length. In ContainerRightBack, false keeps the Default layer and
  // is there to reach the yaw of 30.
  l.blocks.insert(l.blocks.end(), {
      {"OfficeDoor", {0, 1.5, 32.95}, {2.4, 3, 0.1}, Surface::Metal},
      {"ContainerWallLeft", {-22, 1.3, 8}, {2.44, 2.6, 12.19}, Surface::Metal},
      {"ContainerWallLeftTop", {-22, 3.9, 10}, {2.44, 2.6, 6.06}, Surface::Metal},
      {"ContainerWallRight", {22, 1.3, 14}, {2.44, 2.6, 12.19}, Surface::Metal},
      {"ContainerRightBack", {21, 1.3, 28}, {6.06, 2.6, 2.44}, Surface::Metal, false, 30},
      {"LightTowerLeft", {-20, 5, 40}, {0.5, 10, 0.5}, Surface::Metal},
      {"LightTowerRight", {20, 5, 40}, {0.5, 10, 0.5}, Surface::Metal},
      {"ContainerBehind", {-9, 1.3, -10}, {6.06, 2.6, 2.44}, Surface::Metal},
      {"Bollard_0", {-27, 0.3, 0}, {0.4, 0.6, 0.4}, Surface::Metal, true},
      {"Bollard_1", {-27, 0.3, 12}, {0.4, 0.6, 0.4}, Surface::Metal, true},
  });
  l.obstacles = {
      {"RoadBarrier_0", {-13, 0.45, 6}, {1.8, 0.9, 0.5}, Surface::RoadBarrier, 60},
      {"Crate_0", {13.5, 0.5, 8}, {1, 1, 1}, Surface::Crate, 40},
      {"Fence_0", {0, 0.3, 6.5}, {3, 0.6, 0.15}, Surface::Fence, 40},
  };
  // The yaw is negative here, so the projector stands on the +x side, opposite to HarborA.
  l.light = {{0, 0, 20}, {58, -25, 0}};
  return l;
}

}  // namespace scenes
