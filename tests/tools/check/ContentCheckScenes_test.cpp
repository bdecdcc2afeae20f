// The content check of the level scenes: the shipped scenes pass, and a
// scene spoiled in one way is refused with the scene and the item named.
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/app/GameSetup.h"
#include "core/data/GameJson.h"
#include "support/EngineFixture.h"
#include "tests/tools/check/Breaches.h"
#include "tests/tools/check/ContentJson.h"
#include "tools/check/ContentCheck.h"

namespace {

using Json = nlohmann::ordered_json;

// Returns the whole file as text. A file that can't be opened gives an empty string, which
// Json::parse in the calling test refuses with an exception, so the test fails there.
std::string ShippedScene(const std::string& sceneName) {
  std::ifstream in(std::filesystem::path(SANDBAG_CONTENT_DIR) / "Assets/Project/Scenes/Levels" / (sceneName + ".kestle"));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The node at a slash-separated path of names from the scene's roots; the test fails without one.
Json& NodeAt(Json& scene, const std::string& path) {
  // Pointers are used because the walk moves from list to list, and a reference can't be bound
  // anew. For "Area_Harbor_A/PlayerCovers" the list is first the roots, then the children of
  // Area_Harbor_A.
  Json* list = &scene["roots"];
  Json* node = nullptr;
  std::istringstream names(path);
  for (std::string name; std::getline(names, name, '/');) {
    // Cleared for each name, so that a name missing further down isn't answered with its parent.
    // Among siblings of the same name the last one wins, as the loop runs on after a match.
    node = nullptr;
    for (Json& child : *list)
      if (child["name"] == name) node = &child;
    if (!node) throw std::runtime_error("no node " + path);
    // Asking a node without "children" for them adds a null value, which iterates as empty. A
    // further name in the path then ends in the exception above.
    list = &(*node)["children"];
  }
  return *node;
}
// Takes out the first child of that name. An empty parentPath means the scene's roots, a list that
// belongs to no node and so can't be reached through NodeAt.
void Remove(Json& scene, const std::string& parentPath, const std::string& name) {
  Json& list = parentPath.empty() ? scene["roots"] : NodeAt(scene, parentPath)["children"];
  for (auto it = list.begin(); it != list.end(); ++it)
    if ((*it)["name"] == name) {
      // Erasing invalidates the iterator, so the loop must not go on after it.
      list.erase(it);
      return;
    }
  // A node that isn't there is an error, so a case can't run on a scene it failed to spoil.
  throw std::runtime_error("no node " + name + " below " + parentPath);
}

// The shipped tables and the game's types, as the build checks the scenes.
class SceneCheck : public ::testing::Test {
 protected:
  // Runs once the engine fixture below is built and before SetUp loads the tables.
  SceneCheck() { RegisterGame(); }
  void SetUp() override {
    std::vector<Breach> breaches = check.LoadTables(SANDBAG_TABLES_DIR);
    ASSERT_TRUE(breaches.empty()) << Describe(breaches);
  }

  engine::testing::EngineFixture e;
  ContentCheck check;
};

TEST_F(SceneCheck, TheShippedScenesHoldWhatTheirLevelsNeed) {
  std::vector<Breach> breaches = check.RunScenes(SANDBAG_CONTENT_DIR);
  EXPECT_TRUE(breaches.empty()) << Describe(breaches);
}

TEST_F(SceneCheck, ASceneWithoutItsFileIsReportedOnItsTableRow) {
  GameJson::SceneConfigJson[4].SceneName = "DesertBase_Z";
  std::vector<Breach> breaches = check.RunScenes(SANDBAG_CONTENT_DIR);
  // Exactly one breach shows that the other scenes are still accepted with this row changed. Index
  // 4 is reported as row 5.
  ASSERT_EQ(breaches.size(), 1u) << Describe(breaches);
  EXPECT_EQ(breaches[0].table, "SceneConfig");
  EXPECT_EQ(breaches[0].row, 5);
  EXPECT_EQ(breaches[0].field, "SceneName");
}

// One way to spoil a scene, and the field of the breach that must follow. The item is empty where
// the breach names no field, as for an unknown component.
struct SpoiledScene {
  const char* name;
  int sceneRow;  // 1-based row of SceneConfig: 1 Harbor_A (the tutorial's), 2 Harbor_B (a boss's), 11 Fortress_A
  std::function<void(Json&)> spoil;
  const char* item;
};
// GoogleTest finds this by its name and signature and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const SpoiledScene& c, std::ostream* os) { *os << c.name; }

class SpoiledScenes : public SceneCheck, public ::testing::WithParamInterface<SpoiledScene> {};

TEST_P(SpoiledScenes, AreRefusedWithTheSceneAndTheItemNamed) {
  // Rows count from 1 and the vector from 0, so sceneRow 11 reads index 10.
  const SceneConfigStruct& row = GameJson::SceneConfigJson[GetParam().sceneRow - 1];
  // The scene is spoiled in memory and handed to RunScene as text, so the shipped file stays as it
  // is and no copy of the content is needed.
  Json scene = Json::parse(ShippedScene(row.SceneName));
  GetParam().spoil(scene);
  std::vector<Breach> breaches = check.RunScene(GetParam().sceneRow, scene.dump(), SANDBAG_CONTENT_DIR);
  ASSERT_FALSE(breaches.empty()) << "nothing reported";
  bool found = false;
  // The comparisons bind tighter than |=, so both must hold for the same breach. Other breaches
  // may come with it, since one missing node can upset more than one rule.
  for (const Breach& b : breaches) found |= b.table == "Scene " + row.SceneName && b.field == GetParam().item;
  EXPECT_TRUE(found) << "expected Scene " << row.SceneName << ", " << GetParam().item << "; got:" << Describe(breaches);
}

INSTANTIATE_TEST_SUITE_P(
    Case, SpoiledScenes,
    ::testing::Values(
        SpoiledScene{"NoStartPoint", 1, [](Json& s) { Remove(s, "Area_Harbor_A", "PlayerStart"); }, "PlayerStartPoint"},
        SpoiledScene{"NoLeftCover", 1,
                     [](Json& s) {
                       // Gives all covers the same side rather than removing some, so their number
                       // stays the same and only the choice of sides is spoiled.
                       for (Json& cover : NodeAt(s, "Area_Harbor_A/PlayerCovers")["children"])
                         Fields(cover, "PlayerHidePoint")["LeftOrRightId"] = 1;
                     },
                     "PlayerHidePoint"},
        SpoiledScene{"TooFewRaisedCovers", 11,
                     [](Json& s) {
                       Remove(s, "Area_Fortress_A/RaisedPoints", "RaisedCover_4");
                       Remove(s, "Area_Fortress_A/RaisedPoints", "RaisedCover_3");
                     },
                     "EnemyHidePoint"},
        SpoiledScene{"NoGroundStart", 11,
                     [](Json& s) {
                       Remove(s, "Area_Fortress_A/GroundPoints", "GroundStart_0");
                       Remove(s, "Area_Fortress_A/GroundPoints", "GroundStart_1");
                     },
                     "EnemyStartPoint"},
        SpoiledScene{"TutorialWithOneGroundCover", 1,
                     [](Json& s) {
                       Json& points = NodeAt(s, "Area_Harbor_A/GroundPoints")["children"];
                       // erase returns the iterator after the removed element, so the loop steps
                       // forward only when it keeps a node. GroundCover_0 stays, GroundCover_1
                       // would go, and a node whose name begins otherwise stays.
                       for (auto it = points.begin(); it != points.end();)
                         it = (*it)["name"] != "GroundCover_0" && (*it)["name"].get<std::string>().starts_with("GroundCover")
                                  ? points.erase(it)
                                  : it + 1;
                     },
                     "EnemyHidePoint"},
        SpoiledScene{"BossSceneWithoutBossPoints", 2, [](Json& s) { Remove(s, "Area_Harbor_B", "BossPoints"); },
                     "EnemyHidePoint"},
        SpoiledScene{"FlightPathOfOnePoint", 2,
                     [](Json& s) {
                       // The reference leads into the scene itself, so erasing here shortens the
                       // path that is later dumped. A copy would leave the scene unspoiled.
                       Json& path = Fields(NodeAt(s, "Area_Harbor_B/BossPoints/BossCover_1"), "EnemyHidePoint")["bossPath"];
                       path.erase(path.begin());
                     },
                     "bossPath"},
        SpoiledScene{"BossViewOutsideThePitchLimits", 2,
                     [](Json& s) {
                       Fields(NodeAt(s, "Area_Harbor_B/CameraTuning"), "CameraComponent")["BossOffsetY"] = -30;
                     },
                     "BossOffsetY"},
        SpoiledScene{"NoCameraTuning", 1, [](Json& s) { Remove(s, "Area_Harbor_A", "CameraTuning"); }, "CameraComponent"},
        SpoiledScene{"CameraTuningOnTheArea", 1,
                     [](Json& s) {
                       Json& tuning = NodeAt(s, "Area_Harbor_A/CameraTuning");
                       // The components must be copied to the area before the node is removed,
                       // because tuning refers into the tree and dangles once Remove has erased
                       // it.
                       NodeAt(s, "Area_Harbor_A")["components"] = tuning["components"];
                       Remove(s, "Area_Harbor_A", "CameraTuning");
                     },
                     "CameraComponent"},
        SpoiledScene{"YawLimitsOfZero", 1,
                     [](Json& s) {
                       // The braces make a JSON array of two numbers, so the field keeps its form
                       // and only its values are spoiled.
                       Fields(NodeAt(s, "Area_Harbor_A/CameraTuning"), "CameraComponent")["xLimit"] = {0, 0};
                     },
                     "xLimit"},
        SpoiledScene{"NoProjector", 1, [](Json& s) { Remove(s, "", "ProjectorShadow"); }, "ProjectorShadow"},
        SpoiledScene{"NoNavigation", 1, [](Json& s) { Remove(s, "", "Navigation"); }, "NavGraph"},
        SpoiledScene{"GroundOffThePlane", 1, [](Json& s) { NodeAt(s, "Ground")["layer"] = 0; }, "Plane"},
        SpoiledScene{"ObstacleWithoutHitPoints", 1,
                     [](Json& s) { Fields(NodeAt(s, "Area_Harbor_A/Obstacles/Crate_0"), "ScenceObsHp")["hp"] = 0; },
                     "ScenceObsHp"},
        SpoiledScene{"AreaOfAnotherName", 1, [](Json& s) { NodeAt(s, "Area_Harbor_A")["name"] = "Area_Harbour_A"; },
                     "AreaId"},
        SpoiledScene{"UnknownComponent", 1,
                     [](Json& s) { NodeAt(s, "Area_Harbor_A/PlayerStart")["components"].push_back({{"type", "Spawner"}}); },
                     ""},
        SpoiledScene{"MaterialThatDoesNotShip", 1,
                     [](Json& s) {
                       // A braced single string becomes an array with one element, the list form
                       // that the field needs, and not a plain string.
                       Fields(NodeAt(s, "Ground"), "MeshRenderer")["materials"] = {"Assets.Project.Materials.Scene.Lava.mat"};
                     },
                     ""}),
    [](const ::testing::TestParamInfo<SpoiledScene>& info) { return info.param.name; });

}  // namespace
