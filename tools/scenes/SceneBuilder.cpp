/*
 * Turns a SceneLayout into the scene's JSON tree. Small helpers make nodes, components and solid
 * boxes, and Builder puts them together as five roots: the area with its points, the ground, the
 * scenery, the navigation graph and the shadow projector. While the area is built, each player and
 * enemy point is also noted in walkPoints_, and Navigation later links those to the walkways, so
 * the area has to come first. A layout that breaks a rule ends in a LayoutError instead of a
 * partial scene.
 */
#include "tools/scenes/SceneBuilder.h"

#include <cmath>
#include <limits>
#include <map>

#include "engine/physics/LayerMask.h"

namespace scenes {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kPi = 3.14159265358979323846;

// Sizes of the built cover, in metres.
constexpr V3 kSandbags{2.4, 1.0, 0.5};      // the player's cover
// Measured along the point's own +z to the box's centre: the sandbags are 0.5 m deep, so their
// near face is 0.45 m from the player's point.
constexpr double kSandbagsAhead = 0.7;      // its centre in front of the point
constexpr double kSandbagsShift = 0.2;      // toward the side the player does not lean to
constexpr V3 kShortBarrier{1.6, 1.0, 0.6};  // an enemy crouches behind it
constexpr V3 kHighBarrier{1.2, 2.3, 0.4};   // an enemy leans out beside it, 0.8 m past his point
constexpr double kHighShift = 0.3;          // the wall stands off to the side away from the lean
constexpr double kHighAhead = 0.4;          // close in front, so the lean-out shows over a wide angle
constexpr V3 kLowFence{1.8, 0.6, 0.25};     // an enemy shoots over it
constexpr double kBarrierAhead = 0.7;
constexpr double kFenceAhead = 0.6;

// Millimetres are enough; whole numbers are written without a fraction.
Json Round(double v) {
  // 1.23456 becomes 1.235, and -0.0004 becomes a plain 0. The 1e9 limit keeps the cast to long
  // long within range.
  double r = std::round(v * 1000) / 1000;
  if (r == std::floor(r) && std::abs(r) < 1e9) return static_cast<long long>(r);
  return r;
}
Json Vec(const V3& v) { return Json::array({Round(v.x), Round(v.y), Round(v.z)}); }
Json Vec(const V2& v) { return Json::array({Round(v.x), Round(v.y)}); }
V3 Add(const V3& a, const V3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

int Layer(const char* name) {
  int layer = engine::LayerMask::NameToLayer(name);
  // A misspelt layer name stops the build here rather than ending up as a negative layer in the
  // scene.
  if (layer < 0) throw LayoutError(std::string("the game has no layer ") + name);
  return layer;
}

// Ground is the one surface whose material differs by scene, which is why the layout is passed in.
std::string MaterialName(Surface surface, const SceneLayout& layout) {
  switch (surface) {
    case Surface::Ground: return layout.ground;
    case Surface::Sandbags: return "Sandbags";
    case Surface::Concrete: return "Concrete";
    case Surface::Brick: return "Brick";
    case Surface::Metal: return "Metal";
    case Surface::Wood: return "Wood";
    case Surface::Rock: return "Rock";
    case Surface::Roof: return "Roof";
    case Surface::Crate: return "Crate";
    case Surface::RoadBarrier: return "RoadBarrier";
    case Surface::Fence: return "Fence";
  }
  return "Concrete";
}
std::string MaterialPath(Surface surface, const SceneLayout& layout) {
  std::string path = kMaterialPath;
  // kMaterialPath has to contain {0}: without it find returns npos and replace throws
  // std::out_of_range.
  return path.replace(path.find("{0}"), 3, MaterialName(surface, layout));
}

// The obstacle effect a breakable surface breaks with; 0 for the others.
int BreakEffect(Surface surface) {
  switch (surface) {
    case Surface::RoadBarrier: return 5;
    case Surface::Crate: return 6;
    case Surface::Fence: return 7;
    default: return 0;
  }
}

Json Node(const std::string& name, const V3& position, const V3& euler = {}, const V3& scale = {1, 1, 1}) {
  Json node = {{"name", name}};
  // Only values that differ from the defaults are written, so a node at the origin with no turn
  // and unit scale is just its name. The test uses the unrounded numbers.
  Json fields = Json::object();
  if (position.x != 0 || position.y != 0 || position.z != 0) fields["localPosition"] = Vec(position);
  if (euler.x != 0 || euler.y != 0 || euler.z != 0) fields["localRotation"] = Vec(euler);
  if (scale.x != 1 || scale.y != 1 || scale.z != 1) fields["localScale"] = Vec(scale);
  if (!fields.empty()) node["transform"] = {{"fields", fields}};
  return node;
}
Json Component(const std::string& type, Json fields = Json::object()) {
  Json c = {{"type", type}};
  if (!fields.empty()) c["fields"] = std::move(fields);
  return c;
}
// The first push_back turns the missing entry, a JSON null, into an array, so nodes without
// components or children never carry empty lists.
void AddComponent(Json& node, Json component) { node["components"].push_back(std::move(component)); }
void AddChild(Json& node, Json child) { node["children"].push_back(std::move(child)); }

// A unit box scaled to `size`, drawn and solid. `path` is its path from the scene root.
Json SolidBox(const std::string& name, const std::string& path, const V3& center, const V3& size, double yaw,
              Surface surface, int layer, const SceneLayout& layout, double hp = 0) {
  Json node = Node(name, center, {0, yaw, 0}, size);
  node["layer"] = layer;
  AddComponent(node, Component("MeshRenderer", {{"materials", Json::array({MaterialPath(surface, layout)})}}));
  AddComponent(node, Component("BoxCollider"));
  // Only a breakable surface uses `path`, so callers with other surfaces pass an empty one.
  // Without hit points, as for an enemy's barrier, the hp field is left out.
  if (int effect = BreakEffect(surface)) {
    Json fields = {{"meshRenderer", path}, {"obsType", effect}};
    if (hp > 0) fields["hp"] = Round(hp);
    AddComponent(node, Component("ScenceObsHp", fields));
  }
  return node;
}

// Degrees of yaw that turn +z toward `to` from `from`, on the ground plane.
double YawToward(const V3& from, const V3& to) {
  // x comes first, so 0 is +z and 90 is +x: from (0, 0, 16) to the origin gives atan2(0, -16), or
  // 180 degrees.
  return std::atan2(to.x - from.x, to.z - from.z) * 180 / kPi;
}

// The mean of the player covers, which the enemy points face. An empty list would divide zero by
// zero; Build rejects it first.
V3 PlayerCentre(const SceneLayout& layout) {
  V3 sum;
  for (const PlayerCover& c : layout.playerCovers) sum = Add(sum, c.at);
  double n = static_cast<double>(layout.playerCovers.size());
  return {sum.x / n, sum.y / n, sum.z / n};
}

// Builds one scene and is then done with: walkPoints_ is never cleared, so a second Build would
// link each point twice. The layout is held by reference and has to outlive the builder.
class Builder {
 public:
  explicit Builder(const SceneLayout& layout)
      : layout_(layout), obs_(Layer("Obs")), plane_(Layer("Plane")), default_(Layer("Default")) {}

  Json Build() {
    if (layout_.playerCovers.empty()) throw LayoutError(layout_.sceneName + ": no player cover point");
    Json scene = {{"format", "sandbag-scene"}, {"version", 1}, {"roots", Json::array()}};
    // Has to run before Navigation, which reads the walk points collected here.
    scene["roots"].push_back(Area());
    scene["roots"].push_back(SolidBox("Ground", "Ground", layout_.groundCenter, layout_.groundSize, 0,
                                      Surface::Ground, plane_, layout_));
    scene["roots"].push_back(Scenery());
    scene["roots"].push_back(Navigation());
    scene["roots"].push_back(Projector());
    return scene;
  }

 private:
  std::string AreaPath(const std::string& rest) const { return layout_.areaId + "/" + rest; }

  Json Area() {
    // The area and the groups below it sit at the origin, unturned and unscaled, so a point's
    // local position is also its scene position. Navigation relies on that, as it uses the same
    // coordinates directly.
    Json area = Node(layout_.areaId, {});
    AddChild(area, Tuning());
    Json start = Node("PlayerStart", layout_.playerStart);
    AddComponent(start, Component("PlayerStartPoint"));
    AddComponent(start, Component("DrawStartPoint", {{"AreaId", layout_.sceneId}}));
    AddChild(area, start);
    Walk(Walkers::Player, layout_.playerStart);
    AddChild(area, PlayerCovers());
    AddChild(area, EnemyPoints("GroundPoints", 1, layout_.groundCovers, Walkers::Ground));
    AddChild(area, EnemyPoints("RaisedPoints", 2, layout_.raisedCovers, Walkers::Raised));
    // Type 3 starts are written by BossPoints, so they are left out as well when there are no boss
    // points.
    if (!layout_.bossPoints.empty()) AddChild(area, BossPoints());
    if (!layout_.obstacles.empty()) AddChild(area, Obstacles());
    return area;
  }

  Json Tuning() const {
    const CameraTuning& c = layout_.camera;
    Json node = Node("CameraTuning", {});
    node["active"] = false;
    AddComponent(node, Component("CameraComponent", {{"LeftCamerOffsetRotate", Round(c.leftYaw)},
                                                     {"RightCamerOffsetRotate", Round(c.rightYaw)},
                                                     {"initCamRota", Vec(c.initRotation)},
                                                     {"xLimit", Vec(c.xLimit)},
                                                     {"yLimit", Vec(c.yLimit)},
                                                     {"BossOffsetY", Round(c.bossOffsetY)},
                                                     {"BossCameraPosOffset", Vec(c.bossPositionOffset)}}));
    return node;
  }

  Json PlayerCovers() {
    Json group = Node("PlayerCovers", {});
    for (std::size_t i = 0; i < layout_.playerCovers.size(); ++i) {
      const PlayerCover& cover = layout_.playerCovers[i];
      Json point = Node("PlayerCover_" + std::to_string(i), cover.at);
      AddComponent(point, Component("PlayerHidePoint", {{"LeftOrRightId", static_cast<int>(cover.side)}}));
      // The sandbags reach out on the side away from the lean, so the player leans past their end.
      double shift = cover.side == Side::Left ? kSandbagsShift : -kSandbagsShift;
      // A Left point's box is centred at x 0.2 and spans -1.0 to 1.4, which leaves the shorter end
      // on the lean side.
      AddChild(point, SolidBox("Sandbags", "", {shift, kSandbags.y / 2, kSandbagsAhead}, kSandbags, 0, Surface::Sandbags,
                               obs_, layout_));
      AddChild(group, point);
      // Player points are not turned, so their front is +z; a node more than 0.2 m ahead of the
      // point is refused.
      Walk(Walkers::Player, cover.at, {0, 1});
    }
    return group;
  }

  Json EnemyPoints(const std::string& groupName, int type, const std::vector<EnemyCover>& covers, Walkers walkers) {
    Json group = Node(groupName, {});
    int starts = 0;
    for (const EnemyStart& start : layout_.starts) {
      if (start.type != type) continue;
      // The counter moves only for starts of this type, so the names run from 0 without gaps even
      // when the list mixes types.
      Json point = Node((type == 1 ? "GroundStart_" : "RaisedStart_") + std::to_string(starts++), start.at);
      AddComponent(point, Component("EnemyStartPoint", {{"EnemyType", type}}));
      AddChild(group, point);
      Walk(walkers, start.at);
    }
    V3 player = PlayerCentre(layout_);
    for (std::size_t i = 0; i < covers.size(); ++i) {
      const EnemyCover& cover = covers[i];
      std::string name = (type == 1 ? "GroundCover_" : "RaisedCover_") + std::to_string(i);
      double yaw = YawToward(cover.at, player);
      Json point = Node(name, cover.at, {0, yaw, 0});
      AddComponent(point, Component("EnemyHidePoint", {{"barrierType", static_cast<int>(cover.barrier)},
                                                       {"EnemyType", type},
                                                       {"EnemyDirType", static_cast<int>(cover.lean)}}));
      // As a call, Barrier is the method below; before :: the compiler looks only for types and
      // namespaces, so it is the enum there.
      if (cover.barrier != Barrier::None) AddChild(point, Barrier(groupName + "/" + name, cover));
      AddChild(group, point);
      // The yaw as a unit vector on the ground, with V2's y holding z. A point without a barrier
      // gets a zero front, which makes every node of its group acceptable.
      V2 front{std::sin(yaw * kPi / 180), std::cos(yaw * kPi / 180)};
      Walk(walkers, cover.at, cover.barrier == Barrier::None ? V2{} : front);
    }
    return group;
  }

  // In the point's own frame: it faces the player along +z, its left is -x.
  Json Barrier(const std::string& pointPath, const EnemyCover& cover) const {
    V3 center, size;
    switch (cover.barrier) {
      case Barrier::Short:
        size = kShortBarrier;
        center = {0, size.y / 2, kBarrierAhead};
        break;
      case Barrier::Hight:
        size = kHighBarrier;
        // For a Left lean the 1.2 m wall is centred at x 0.3 and spans -0.3 to 0.9, so little of
        // it is in the way on the lean side. Since the point faces the player, its left is +x in
        // the scene: HarborA's cover at x -9.5 leans Left, toward the middle.
        center = {cover.lean == Side::Left ? kHighShift : -kHighShift, size.y / 2, kHighAhead};
        break;
      case Barrier::NoneShoot:
        size = kLowFence;
        center = {0, size.y / 2, kFenceAhead};
        break;
      case Barrier::None: break;
    }
    // The path must repeat the node names above it, as in
    // Area_Harbor_A/GroundPoints/GroundCover_4/Barrier, since a breakable barrier's component
    // refers to its own box by it.
    return SolidBox("Barrier", AreaPath(pointPath + "/Barrier"), center, size, 0, cover.surface, obs_, layout_);
  }

  Json BossPoints() {
    Json group = Node("BossPoints", {});
    int starts = 0;
    for (const EnemyStart& start : layout_.starts) {
      if (start.type != 3) continue;
      Json point = Node("BossStart_" + std::to_string(starts++), start.at);
      AddComponent(point, Component("EnemyStartPoint", {{"EnemyType", 3}}));
      AddChild(group, point);
    }
    for (std::size_t i = 0; i < layout_.bossPoints.size(); ++i) {
      const BossPoint& boss = layout_.bossPoints[i];
      std::string name = "BossCover_" + std::to_string(i);
      std::string path = AreaPath("BossPoints/" + name);
      Json point = Node(name, boss.hover);
      AddComponent(point,
                   Component("EnemyHidePoint", {{"barrierType", 0},
                                                {"EnemyType", 3},
                                                {"bossPath", Json::array({path + "/FlyIn", path + "/Hover"})}}));
      // The point stands at the hover position, so the approach is written relative to it. The
      // plain subtraction holds because the point has no turn or scale.
      AddChild(point, Node("FlyIn", {boss.approach.x - boss.hover.x, boss.approach.y - boss.hover.y,
                                     boss.approach.z - boss.hover.z}));
      AddChild(point, Node("Hover", {}));
      AddChild(group, point);
    }
    return group;
  }

  Json Obstacles() const {
    Json group = Node("Obstacles", {});
    for (const Obstacle& o : layout_.obstacles) {
      // The counterpart of the test in Scenery: together they keep breakable boxes in obstacles
      // and lasting ones in blocks.
      if (!BreakEffect(o.surface)) throw LayoutError(layout_.sceneName + ": the obstacle " + o.name + " cannot break");
      AddChild(group, SolidBox(o.name, AreaPath("Obstacles/" + o.name), o.center, o.size, o.yaw, o.surface, obs_,
                               layout_, o.hp));
    }
    return group;
  }

  Json Scenery() const {
    Json group = Node("Scenery", {});
    for (const Block& b : layout_.blocks) {
      if (BreakEffect(b.surface)) throw LayoutError(layout_.sceneName + ": the block " + b.name + " would break; make it an obstacle");
      AddChild(group, SolidBox(b.name, "", b.center, b.size, b.yaw, b.surface, b.fieldCover ? obs_ : default_,
                               layout_));
    }
    return group;
  }

  // ---- navigation: walkway nodes joined in order, every point joined to the nearest node of its group

  // A cover point joins a node beside or behind it, never one past its cover (`front`, on the ground plane).
  struct WalkPoint {
    Walkers walkers;
    V3 at;
    V2 front;
  };
  void Walk(Walkers walkers, const V3& at, V2 front = {}) { walkPoints_.push_back({walkers, at, front}); }

  static bool PastTheCover(const WalkPoint& p, const V3& node) {
    constexpr double kBeside = 0.2;
    // A dot product: how far the node lies ahead of the point, ignoring height. With a front of
    // (0, -1) at z 16, a node at z 15 gives 1 and is refused, one at z 19.5 gives -3.5 and passes.
    return (node.x - p.at.x) * p.front.x + (node.z - p.at.z) * p.front.y > kBeside;
  }

  Json Navigation() const {
    // Walkway nodes take the first indices and the walk points follow; links is a flat list of
    // index pairs. HarborA has 24 distinct nodes, 0 to 23, so its player start becomes point 24,
    // linked to node 2 at (0, 0, -1.5).
    std::vector<V3> points;
    std::vector<int> links;
    std::map<Walkers, std::vector<int>> nodesOf;
    // Walkways that share a node position meet there.
    auto nodeAt = [&](const V3& at, Walkers walkers) {
      // Only nodes of the same group are compared, so a player node and a ground node in one place
      // stay separate and the groups' paths do not join.
      for (int i : nodesOf[walkers]) {
        const V3& n = points[i];
        if (std::hypot(n.x - at.x, n.y - at.y, n.z - at.z) < 1e-3) return i;
      }
      points.push_back(at);
      nodesOf[walkers].push_back(static_cast<int>(points.size()) - 1);
      return static_cast<int>(points.size()) - 1;
    };
    for (const Walkway& way : layout_.walkways) {
      int previous = -1;
      for (const V3& at : way.nodes) {
        int index = nodeAt(at, way.walkers);
        if (previous >= 0) links.insert(links.end(), {previous, index});
        previous = index;
      }
    }
    for (const WalkPoint& p : walkPoints_) {
      auto group = nodesOf.find(p.walkers);
      // Even a lone start needs a walkway of its group; a group without points needs none.
      if (group == nodesOf.end()) throw LayoutError(layout_.sceneName + ": a point has no walkway of its group");
      int nearest = -1;
      double best = std::numeric_limits<double>::max();
      for (int node : group->second) {
        const V3& n = points[node];
        if (PastTheCover(p, n)) continue;
        double d = std::hypot(n.x - p.at.x, n.y - p.at.y, n.z - p.at.z);
        // On equal distance the earlier node stays. Walk points are never added to nodesOf, so a
        // point joins walkway nodes only, not another point.
        if (d < best) best = d, nearest = node;
      }
      if (nearest < 0) throw LayoutError(layout_.sceneName + ": a cover point has no walkway node behind it");
      // The link goes in before the push, while points.size() is still the index the new point
      // will get.
      links.insert(links.end(), {nearest, static_cast<int>(points.size())});
      points.push_back(p.at);
    }
    Json list = Json::array();
    for (const V3& p : points) list.push_back(Vec(p));
    Json node = Node("Navigation", {});
    AddComponent(node, Component("NavGraph", {{"points", list}, {"links", links}}));
    return node;
  }

  Json Projector() const {
    const ShadowLight& light = layout_.light;
    double pitch = light.euler.x * kPi / 180, yaw = light.euler.y * kPi / 180;
    // The direction the light looks in; a positive pitch points it down. Roll does not change it
    // and only goes into the node's rotation.
    V3 forward{std::cos(pitch) * std::sin(yaw), -std::sin(pitch), std::cos(pitch) * std::cos(yaw)};
    constexpr double kBack = 50;
    // Stepping 50 m back puts the target midway between the clip planes at 0.1 and 100. HarborA's
    // target (0, 0, 18) with pitch 60 and yaw 20 gives about (-8.6, 43.3, -5.5).
    V3 at{light.target.x - forward.x * kBack, light.target.y - forward.y * kBack, light.target.z - forward.z * kBack};
    Json node = Node("ProjectorShadow", at, light.euler);
    AddComponent(node, Component("Projector", {{"orthographic", true},
                                               {"orthographicSize", 9},
                                               {"nearClipPlane", 0.1},
                                               {"farClipPlane", 100},
                                               {"material", kShadowMaterial}}));
    AddComponent(node, Component("ProjectorShadow"));
    return node;
  }

  const SceneLayout& layout_;
  const int obs_, plane_, default_;
  std::vector<WalkPoint> walkPoints_;
};

}  // namespace

// A fresh Builder for each call, so no walk points carry over from one scene to the next; a
// LayoutError passes through to the caller.
nlohmann::ordered_json BuildScene(const SceneLayout& layout) { return Builder(layout).Build(); }

}  // namespace scenes
