// The level scenes: each holds what the levels played on it need. A scene is
// parsed as the bundle loader parses it, instantiated, read by the game's own
// scene reading, then destroyed again.
#include <algorithm>
#include <charconv>
#include <optional>

#include "combat/enemies/LevelEnemyConfigManager.h"
#include "combat/scene/CameraComponent.h"
#include "combat/scene/SceneData.h"
#include "core/data/GameJson.h"
#include "core/data/TableLookups.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/Template.h"
#include "engine/nav/NavGraph.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "tools/check/ContentCheck.h"
#include "tools/check/ContentFiles.h"
#include "tools/check/ContentRules.h"

namespace {

namespace fs = std::filesystem;

// Relative to the content folder. RunScenes appends the SceneName and the scene extension.
constexpr const char* kLevelsFolder = "Assets/Project/Scenes/Levels";

using contentfiles::ContentAssets;
using contentfiles::ReadText;

// Turns {"2|3", "5|1", "-1"} into caps of 3 for type 2 and 1 for type 5. The closing "-1" has no
// bar and is skipped. The form of the entries is judged by EnemyTypeMaxProblem, not here.
std::map<int, int> EnemyTypeCaps(const std::vector<std::string>& entries) {
  std::map<int, int> caps;
  for (const std::string& entry : entries) {
    std::size_t bar = entry.find('|');
    // The zeros are needed: from_chars leaves its target untouched when it finds no number, so a
    // malformed part reads as 0.
    int type = 0, cap = 0;
    if (bar == std::string::npos) continue;
    std::from_chars(entry.data(), entry.data() + bar, type);
    std::from_chars(entry.data() + bar + 1, entry.data() + entry.size(), cap);
    // The first cap of a type wins, as emplace does not overwrite.
    caps.emplace(type, cap);
  }
  return caps;
}

// The position type is taken from the last row of the enemy type; 0 stands for a type without a
// row.
int PositionOf(int enemyType) {
  const EnemyConfigStruct* row = TableLookups::LastEnemyOfType(enemyType);
  return row ? row->EnemyPosType : 0;
}

// What the levels played on one scene need of it.
struct SceneNeeds {
  struct Need {
    int covers = 0;  // cover points: the most enemies of the position type alive at once
    int level = 0;   // a level that needs that many
  };
  // Keyed by position type, not enemy type: several enemy types can share one position type and
  // then compete for the same cover points.
  std::map<int, Need> byPosition;
  int bossLevel = 0;  // a boss level played here (0: none)
  // This default holds when the boss's id has no EnemyConfig row.
  int bossPosition = kBossFlyPosition;
  int tutorialCovers = 0;  // the tutorial's cover points (0: the tutorial is not played here)
  int tutorialPosition = 1;
};

// Folds all levels of a scene into one set of needs. Demands are not added across levels; the
// largest per position type is kept, so levels needing 3 and 5 cover points ask for 5.
SceneNeeds NeedsOf(int sceneId) {
  SceneNeeds needs;
  const auto& levels = GameJson::LevelConfigJson;
  const auto& plans = GameJson::LevelEnemyConfigJson;
  // Levels and plans are paired by index, so the loop stops at the shorter table and a level
  // without a plan adds no enemy needs.
  for (std::size_t i = 0; i < levels.size() && i < plans.size(); ++i) {
    if (levels[i].SceneId != sceneId) continue;
    const LevelEnemyConfigStruct& plan = plans[i];
    // The larger of the two limits caps how many enemies are counted as alive at once, whatever
    // the plan lists.
    int alive = std::max(plan.AutoEnemy, plan.MaxEnemyNum);
    std::map<int, int> caps = EnemyTypeCaps(plan.EnemyTypeMax);
    std::map<int, int> planned;  // position type -> the most planned enemies of it
    for (int type : plan.WaveTypeFirst) planned[PositionOf(type)] += 1;
    // Each first-round entry counts one enemy; each drawn type adds its cap, or MaxLvEnemyNum if
    // uncapped. With a first round {1, 1}, drawn type 1 capped at 3 and at most 4 alive, 2 + 3 = 5
    // are planned and min(4, 5) = 4 cover points are needed. Looking up with count first keeps an
    // uncapped type from being inserted with a cap of 0.
    for (int type : plan.EnemyType) planned[PositionOf(type)] += caps.count(type) ? caps[type] : plan.MaxLvEnemyNum;
    for (const auto& [position, count] : planned) {
      SceneNeeds::Need& need = needs.byPosition[position];
      int covers = std::min(alive, count);
      // The comparison is strict, so among levels with equal demand the report names the earliest.
      if (position > 0 && covers > need.covers) need = {covers, levels[i].LevelID};
    }
    // The first boss level with boss hit points sets both the level and the position type; later
    // ones on this scene leave them as they are.
    if (levels[i].IsBoss != 0 && plan.BossHp > 0 && !needs.bossLevel) {
      needs.bossLevel = levels[i].LevelID;
      if (const EnemyConfigStruct* boss = TableLookups::EnemyById(levels[i].IsBoss)) needs.bossPosition = boss->EnemyPosType;
    }
  }
  // The tutorial counts as played on the scene of the first level row.
  if (!levels.empty() && levels.front().SceneId == sceneId) {
    const LevelEnemyConfigManager& plan = LevelEnemyConfigManager::Instance();
    // The larger group decides, not the sum: groups of 2 and 3 need 3 cover points.
    needs.tutorialCovers = std::max(plan.newGuideFirst, plan.newGuideSecond);
    if (const EnemyConfigStruct* tutorial = TableLookups::EnemyById(kTutorialEnemyId))
      needs.tutorialPosition = tutorial->EnemyPosType;
  }
  return needs;
}

// Takes the roots in order and compares a root's own name before searching below it, so the first
// match wins. Null means no root yielded one.
engine::GameObject* FindBelow(const std::vector<engine::GameObject*>& roots, const std::string& name) {
  for (engine::GameObject* root : roots) {
    if (root->name() == name) return root;
    if (engine::Transform* found = root->transform()->Find(name)) return found->gameObject();
  }
  return nullptr;
}

template <class T>
std::vector<T*> AllBelow(const std::vector<engine::GameObject*>& roots) {
  std::vector<T*> all;
  for (engine::GameObject* root : roots)
    for (T* c : root->GetComponentsInChildren<T>(true)) all.push_back(c);
  return all;
}

// Uses find so that an absent position type counts as 0 points without being added to the map.
template <class Points>
std::size_t CountOf(const std::map<EnemyType, Points>& byType, int position) {
  auto found = byType.find(static_cast<EnemyType>(position));
  return found == byType.end() ? 0 : found->second.size();
}

using InstantiatedScene = contentfiles::Instantiated;

}  // namespace

// A scene whose text is missing or empty is reported and skipped, so the remaining rows are still
// checked.
std::vector<Breach> ContentCheck::RunScenes(const fs::path& content) {
  _breaches.clear();
  const auto& scenes = GameJson::SceneConfigJson;
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    fs::path file = content / kLevelsFolder / (scenes[i].SceneName + ".kestle");
    std::string text = ReadText(file);
    if (text.empty()) {
      Report("SceneConfig", static_cast<int>(i) + 1, "SceneName", "no level scene " + file.string());
      continue;
    }
    CheckScene(static_cast<int>(i) + 1, text, content);
  }
  return _breaches;
}

// Checks one scene from text the caller already holds. The row counts from 1 and must exist in
// SceneConfig, as CheckScene reads the name, area and SceneId from it.
std::vector<Breach> ContentCheck::RunScene(int sceneRow, std::string_view sceneText, const fs::path& content) {
  _breaches.clear();
  CheckScene(sceneRow, sceneText, content);
  return _breaches;
}

// Parses the scene, brings it to life and finds its area, then compares what the game's reading
// yields with what NeedsOf asks. Only a failed parse or a missing area ends it early; other
// findings are collected, so one run lists them together.
void ContentCheck::CheckScene(int sceneRow, std::string_view sceneText, const fs::path& content) {
  // An invalid row throws std::out_of_range. Row 0 does too, because subtracting 1 from an
  // unsigned 0 wraps to the largest value.
  const SceneConfigStruct& row = GameJson::SceneConfigJson.at(static_cast<std::size_t>(sceneRow) - 1);
  const std::string table = "Scene " + row.SceneName;
  auto report = [&](std::string_view item, std::string message) { Report(table, 0, item, std::move(message)); };
  // Declared before the scene and its live roots so that it is destroyed after them; removing the
  // roots still needs a running engine.
  std::optional<engine::Engine> own;
  if (!engine::Engine::Exists()) own.emplace();

  // Whatever the parse logs (an unknown component, a reference or asset not found) is a breach.
  std::shared_ptr<engine::Template> scene;
  {
    engine::MemoryLogSink log;
    scene = engine::Template::Parse(sceneText, row.SceneName + ".kestle", ContentAssets(content));
    for (const engine::LogEntry& entry : log.Entries())
      if (entry.level == engine::LogLevel::Warning || entry.level == engine::LogLevel::Error) report("", entry.message);
  }
  if (!scene) return;
  if (!scene->isScene()) report("format", "is a template, not a scene");
  // From here on the roots are destroyed on every way out, including the early return for a
  // missing area.
  InstantiatedScene live{scene->InstantiateRoots()};
  engine::GameObject* area = FindBelow(live.roots, row.AreaId);
  if (!area) {
    report("AreaId", "no object " + row.AreaId + ", the area the game reads");
    return;
  }

  SceneNeeds needs = NeedsOf(row.SceneId);
  const CameraComponent* tuning = area->GetComponentInChildren<CameraComponent>(true);
  if (!tuning) {
    report("CameraComponent", "no camera tuning below " + row.AreaId + "; the rig's limits of 0 would freeze the aim");
  } else {
    if (tuning->gameObject() == area)
      report("CameraComponent", "the camera tuning sits on " + row.AreaId + " itself; put it on a child of the area");
    // Written as a negated less-than so that equal limits and NaN are breaches too. Mind the
    // order: xLimit holds lower then upper, yLimit upper then lower.
    if (!(tuning->xLimit.x < tuning->xLimit.y)) report("xLimit", "the yaw limits (lower, upper) leave no room to aim");
    if (!(tuning->yLimit.y < tuning->yLimit.x)) report("yLimit", "the pitch limits (upper, lower) leave no room to aim");
    // With yLimit (30, -10), a BossOffsetY of 35 is reported, while 30 and -10 themselves pass.
    // Scenes without a boss level skip this.
    if (needs.bossLevel && (tuning->BossOffsetY < tuning->yLimit.y || tuning->BossOffsetY > tuning->yLimit.x))
      report("BossOffsetY", "the boss view's pitch lies outside the pitch limits");
  }

  SceneData data;
  data.SceneName = row.SceneName;
  data.CurSceneConfig = row;
  // Init fills CurSceneAreaData from the live area; the point checks below read that result, not
  // the scene objects directly.
  data.Init(*area);
  const SceneAreaData& a = data.CurSceneAreaData;

  if (!a.playerStartPoint) report("PlayerStartPoint", "none below " + row.AreaId + "; the player would stand at the origin");
  if (a.playerHidetPointsList.empty()) report("PlayerHidePoint", "no player cover point");
  // Null entries are passed over. An empty list fails this test as well as the one above, giving
  // two breaches.
  if (std::none_of(a.playerHidetPointsList.begin(), a.playerHidetPointsList.end(),
                   [](const auto& p) { return p && p->LeftOrRightId == PlayerHideDirState::Left; }))
    report("PlayerHidePoint", "no cover point with LeftOrRightId Left (-1); the player's first run starts from one");
  if (!a.SceneProjectorShadow) report("ProjectorShadow", "no object ProjectorShadow with a ProjectorShadow component");
  if (AllBelow<engine::NavGraph>(live.roots).empty())
    report("NavGraph", "no navigation graph; agents would walk straight through cover");
  // Colliders are sought below all the roots, not just below the area, so ground or cover placed
  // beside the area counts.
  for (const char* layer : {"Plane", "Obs"}) {
    int wanted = engine::LayerMask::NameToLayer(layer);
    auto colliders = AllBelow<engine::Collider>(live.roots);
    if (std::none_of(colliders.begin(), colliders.end(), [&](auto* c) { return c->gameObject()->layer() == wanted; }))
      report(layer, std::string("no collider on the layer ") + layer +
                        (std::string(layer) == "Plane" ? " (the ground shadows and grenades land on)" : " (cover)"));
  }
  for (const ScenceObsHp* obstacle : area->GetComponentsInChildren<ScenceObsHp>(true)) {
    const std::string& name = obstacle->gameObject()->name();
    if (!obstacle->meshRenderer) report("ScenceObsHp", name + " names no mesh renderer");
    if (obstacle->hp <= 0) report("ScenceObsHp", name + " has no hit points");
    int kind = static_cast<int>(obstacle->obsType);
    if (kind < 5 || kind > 7) report("ScenceObsHp", name + ": obsType " + std::to_string(kind) + " is not 5, 6 or 7");
  }

  for (const auto& [position, need] : needs.byPosition) {
    std::string type = std::to_string(position);
    // Surplus points are fine; only fewer than the need is a breach. Start points are tested
    // separately below, where a single one is enough.
    std::size_t covers = CountOf(a.enemyHidetPointsDic, position);
    if (covers < static_cast<std::size_t>(need.covers))
      report("EnemyHidePoint", "level " + std::to_string(need.level) + " can have " + std::to_string(need.covers) +
                                   " enemies of position type " + type + " alive at once; the scene has " +
                                   std::to_string(covers) + " cover points of that type");
    if (CountOf(a.enemyStartPointsDic, position) == 0)
      report("EnemyStartPoint", "no start point of position type " + type + ", which level " +
                                    std::to_string(need.level) + " spawns from");
  }
  if (needs.bossLevel) {
    std::string level = "level " + std::to_string(needs.bossLevel);
    std::string type = std::to_string(needs.bossPosition);
    if (CountOf(a.enemyStartPointsDic, needs.bossPosition) == 0)
      report("EnemyStartPoint", level + " is a boss level; the scene has no start point of position type " + type);
    auto hovers = a.enemyHidetPointsDic.find(static_cast<EnemyType>(needs.bossPosition));
    // The end test must come first, as the iterator cannot be read when the position type is
    // absent.
    if (hovers == a.enemyHidetPointsDic.end() || hovers->second.empty()) {
      report("EnemyHidePoint", level + " is a boss level; the scene has no boss point of position type " + type);
    } else {
      for (const auto& hover : hovers->second) {
        // Only set entries count, so a path of three slots with one empty has 2 points and passes,
        // while two slots with one empty fail.
        auto points = std::count_if(hover->bossPath.begin(), hover->bossPath.end(), [](const auto& t) { return t; });
        if (points < 2)
          report("bossPath", hover->gameObject()->name() + " has a flight path of " + std::to_string(points) +
                                 " points; the boss's arrival needs at least two");
      }
    }
  }
  // Zero means there is nothing to place, either because the tutorial is played elsewhere or
  // because both of its groups are empty.
  if (needs.tutorialCovers) {
    std::size_t covers = CountOf(a.enemyHidetPointsDic, needs.tutorialPosition);
    if (covers < static_cast<std::size_t>(needs.tutorialCovers))
      report("EnemyHidePoint", "the tutorial places its enemies on the first " + std::to_string(needs.tutorialCovers) +
                                   " cover points of position type " + std::to_string(needs.tutorialPosition) +
                                   "; the scene has " + std::to_string(covers));
    if (CountOf(a.enemyStartPointsDic, needs.tutorialPosition) == 0)
      report("EnemyStartPoint", "no start point of position type " + std::to_string(needs.tutorialPosition) +
                                    ", which the tutorial's enemies run in from");
  }
}
