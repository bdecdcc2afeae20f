/*
 * Builds layouts by appending to one that NewField has set up. Covers and the walkway behind them
 * come from the same points, so a walkway has a node at the x of each cover in its row. Ground
 * pieces lie at height 0 and roof pieces at the height of their building. Smaller z is nearer the
 * player's side.
 */
#include "tools/scenes/LayoutKit.h"

#include <algorithm>

namespace scenes {
namespace {

// Nodes across at height `y` and depth `z`: from `from` to `to` through every `xs` between.
std::vector<V3> Across(double from, double to, std::vector<double> xs, double y, double z) {
  // Covers may come in any order. Sorting puts equal values side by side, as std::unique needs, so
  // a cover right at an end gives one node: -13 to 13 through 2 and -10 becomes -13, -10, 2, 13.
  xs.push_back(from);
  xs.push_back(to);
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::vector<V3> nodes;
  for (double x : xs) nodes.push_back({x, y, z});
  return nodes;
}

std::vector<double> XsOf(const std::vector<RowPoint>& row) {
  std::vector<double> xs;
  for (const RowPoint& p : row) xs.push_back(p.x);
  return xs;
}

// A tall cover's enemy leans out toward the middle of the field, where the player's covers are, so that
// he shows himself to them (facing the player, his left is the player's right).
void AddRow(std::vector<EnemyCover>& covers, double y, double z, const std::vector<RowPoint>& row) {
  for (const RowPoint& p : row) {
    // A tall cover at x = -6 leans Left and one at 0 or above leans Right; other barriers get Left
    // wherever they stand.
    Side lean = p.barrier == Barrier::Hight ? (p.x < 0 ? Side::Left : Side::Right) : Side::Left;
    covers.push_back({{p.x, y, z + p.dz}, p.barrier, p.surface, lean});
  }
}

}  // namespace

SceneLayout NewField(int sceneId, const char* sceneName, const char* ground) {
  SceneLayout l;
  l.sceneId = sceneId;
  l.sceneName = sceneName;
  l.areaId = std::string("Area_") + sceneName;
  l.ground = ground;
  // The slab is 0.2 thick and centred at -0.1, so its top lies at height 0; it reaches from z =
  // -25 to 65.
  l.groundCenter = {0, -0.1, 20};
  l.groundSize = {70, 0.2, 90};
  l.playerStart = {0, 0, -6};
  l.light = {{0, 0, 18}, {60, 20, 0}};
  return l;
}

// Needs at least one cover, as the first one starts the search for the limits. Covers from x = -7
// to 7 with the smallest z at 0 give a walkway from -9 to 9 at z = -1.5.
void AddPlayerLine(SceneLayout& l, std::vector<PlayerCover> covers) {
  double nearest = covers.front().at.z, left = covers.front().at.x, right = left;
  std::vector<double> xs;
  for (const PlayerCover& c : covers) {
    nearest = std::min(nearest, c.at.z);
    left = std::min(left, c.at.x);
    right = std::max(right, c.at.x);
    xs.push_back(c.at.x);
  }
  l.playerCovers = std::move(covers);
  l.walkways.push_back({Walkers::Player, Across(left - 2, right + 2, xs, 0, nearest - 1.5)});
}

void AddGroundRows(SceneLayout& l, double front, const std::vector<RowPoint>& frontRow, double back,
                   const std::vector<RowPoint>& backRow) {
  AddRow(l.groundCovers, 0, front, frontRow);
  AddRow(l.groundCovers, 0, back, backRow);
  // With rows at 15 and 21.5 the walkways lie at 17.5 and 24. Each side path runs from (13, 17.5)
  // through (14.5, 20.75) to (16, 24), or its mirror image, sharing its end points with both
  // walkways; the starts are at x = 17.5 either side and z = 26.
  double zA = front + kRowWalkBehind, zB = back + kRowWalkBehind;
  l.walkways.push_back({Walkers::Ground, Across(-kRowWalkEnd, kRowWalkEnd, XsOf(frontRow), 0, zA)});
  l.walkways.push_back({Walkers::Ground, Across(-kBackWalkEnd, kBackWalkEnd, XsOf(backRow), 0, zB)});
  for (double side : {-1.0, 1.0}) {
    double middle = (kRowWalkEnd + kBackWalkEnd) / 2;
    l.walkways.push_back(
        {Walkers::Ground,
         {{side * kRowWalkEnd, 0, zA}, {side * middle, 0, (zA + zB) / 2}, {side * kBackWalkEnd, 0, zB}}});
    l.starts.push_back({{side * (kBackWalkEnd + 1.5), 0, zB + 2}, 1});
  }
}

void AddRoof(SceneLayout& l, const char* name, double xMin, double xMax, double zFront, double depth, double height,
             Surface surface, const std::vector<RowPoint>& points) {
  // Centred at half its height, the block stands on the ground with its top at `height`, where the
  // covers, walkway and starts are placed.
  l.blocks.push_back(
      {name, {(xMin + xMax) / 2, height / 2, zFront + depth / 2}, {xMax - xMin, height, depth}, surface});
  AddRow(l.raisedCovers, height, zFront + 1, points);
  l.walkways.push_back({Walkers::Raised, Across(xMin + 1, xMax - 1, XsOf(points), height, zFront + 3.5)});
  for (double x : {xMin + 1.5, xMax - 1.5}) l.starts.push_back({{x, height, zFront + depth - 1.5}, 2});
}

void AddBossSky(SceneLayout& l, const std::vector<V3>& hovers) {
  // A hover point at (10, 11, 44) is entered from (15, 15, 69); one at x = 0 is entered straight
  // on.
  for (const V3& h : hovers) l.bossPoints.push_back({h, {h.x * 1.5, h.y + 4, h.z + 25}});
  l.starts.push_back({{-35, 20, 95}, 3});
  l.starts.push_back({{35, 20, 95}, 3});
}

}  // namespace scenes
