/*
 * Builds small bundles in memory and checks how AssetBundle lists, loads, links and releases their
 * contents. A helper writes the entries with BundleFile and passes the bytes straight to
 * LoadFromMemory, so writer and reader are exercised together. Loaded bundles affect shared state:
 * their scenes become loadable through SceneManager, and an asset name inside one bundle's JSON
 * can be resolved from another loaded bundle. Several tests therefore unload bundles on purpose
 * and check what remains reachable.
 */
#include "engine/io/AssetBundle.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/io/AssetKinds.h"
#include "engine/io/BundleFile.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

// Makes a view without copying, so the text must outlive the span. The callers pass string
// literals or constants, which last for the whole program.
std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The entries hold views of their payloads, which are gathered into one byte vector here before
// loading. The name is what the bundle's log lines show.
std::shared_ptr<AssetBundle> Open(std::string name, std::vector<BundleFile::Entry> entries) {
  return AssetBundle::LoadFromMemory(BundleFile::Write(entries), std::move(name));
}

// Two roots, one with a child, let the tests look up both a top-level object and the nested path
// "Spawn/Point".
constexpr std::string_view kLevel = R"({"format": "sandbag-scene", "version": 1,
  "roots": [{"name": "Ground"}, {"name": "Spawn", "children": [{"name": "Point"}]}]})";

// A component naming assets of other bundles.
class Holder : public Behaviour {
 public:
  std::shared_ptr<TextAsset> table;
  std::shared_ptr<Template> nested;
  // The strings are the keys used under "fields" in the template JSON below, and they must match
  // for the pointers to be filled.
  void Reflect(Fields& f) override {
    f("table", table);
    f("nested", nested);
  }
};

class AssetBundleTest : public ::testing::Test {
 protected:
  // The type name must be registered before a template that mentions "Holder" is loaded.
  AssetBundleTest() { ComponentRegistry::Register<Holder>("Holder"); }
  EngineFixture e;
};

TEST_F(AssetBundleTest, ListsItsAssetsAndScenesAndLoadsByNameInAnyCase) {
  auto bundle = Open(
      "one",
      {{"Assets.Project.GameJson.Level.json", "text", "Assets/Project/GameJson/Level.json", Bytes("[]")},
       {"Assets.Project.Scenes.Levels.7.kestle", "scene", "Assets/Project/Scenes/Levels/7.kestle", Bytes(kLevel)}});
  ASSERT_NE(bundle, nullptr);
  // The two lists do not overlap: the scene entry is missing from the asset names and is listed by
  // its path with slashes.
  EXPECT_EQ(bundle->GetAllAssetNames(), std::vector<std::string>{"Assets.Project.GameJson.Level.json"});
  EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"Assets/Project/Scenes/Levels/7.kestle"});
  auto text = std::dynamic_pointer_cast<TextAsset>(bundle->LoadAsset("assets.project.gamejson.level.json"));
  ASSERT_NE(text, nullptr);
  // The asset's own name is just the file name without folders and extension, so Level.json
  // becomes "Level".
  EXPECT_EQ(text->name(), "Level");
  EXPECT_EQ(text->text, "[]");
  // The first load used lower case, so getting the same pointer also shows that both spellings
  // share one cached object.
  EXPECT_EQ(bundle->LoadAsset("Assets.Project.GameJson.Level.json"), text);  // cached
  EXPECT_EQ(bundle->LoadAsset("Assets.Project.Nope.json"), nullptr);
  EXPECT_TRUE(e.log.Contains("AssetBundle one: no asset Assets.Project.Nope.json", LogLevel::Error));
}

TEST_F(AssetBundleTest, ScenesLoadByNameOrPathWhileTheBundleIsLoaded) {
  auto bundle = Open("level", {{"Assets.Project.Scenes.Levels.7.kestle", "scene",
                                "Assets/Project/Scenes/Levels/7.kestle", Bytes(kLevel)}});
  // A scene answers to its file name without extension, here "7", and to its full path. The second
  // round loads it again while the first copy is active.
  for (std::string_view nameOrPath : {"7", "Assets/Project/Scenes/Levels/7.kestle"}) {
    auto operation = SceneManager::LoadSceneAsync(nameOrPath);
    ASSERT_NE(operation, nullptr) << nameOrPath;
    // The operation completes while frames run, so the checks wait for a few of them.
    e.Frames(5);
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().path(), "Assets/Project/Scenes/Levels/7.kestle");
    ASSERT_NE(GameObject::Find("Spawn/Point"), nullptr);
  }
  bundle->Unload();
  // Unloading has to withdraw both keys, the short name and the path.
  EXPECT_FALSE(SceneManager::CanLoad("7"));
  EXPECT_FALSE(SceneManager::CanLoad("Assets/Project/Scenes/Levels/7.kestle"));
}

TEST_F(AssetBundleTest, SceneLoadQueuedBeforeTheUnloadStillBuilds) {
  auto bundle = Open("level", {{"Assets.Project.Scenes.Levels.7.kestle", "scene",
                                "Assets/Project/Scenes/Levels/7.kestle", Bytes(kLevel)}});
  auto operation = SceneManager::LoadSceneAsync("7");
  // Drops the test's only reference to the bundle before a frame has run. The queued load must
  // still have what it needs to build the scene.
  bundle.reset();
  e.Frames(5);
  EXPECT_TRUE(operation->isDone());
  EXPECT_NE(GameObject::Find("Ground"), nullptr);
}

TEST_F(AssetBundleTest, TemplatesFindTheAssetsOfOtherLoadedBundlesAndKeepThemAfterTheUnload) {
  // The table and the lid sit in bundles of their own, opened before the crate is loaded, because
  // the crate refers to them by name alone. The crate spells the table's name in lower case, so
  // lookups across bundles must ignore case too.
  auto table =
      Open("table", {{"Assets.Project.GameJson.T.json", "text", "Assets/Project/GameJson/T.json", Bytes("x")}});
  auto nested = Open("nested", {{"Assets.Project.Prefabs.Lid.prefab", "template", "Assets/Project/Prefabs/Lid.prefab",
                                 Bytes(R"({"format": "sandbag-template", "version": 1, "root": {"name": "Lid"}})")}});
  auto crate = Open("crate", {{"Assets.Project.Prefabs.Crate.prefab", "template", "Assets/Project/Prefabs/Crate.prefab",
                               Bytes(R"({"format": "sandbag-template", "version": 1, "root": {"name": "Crate",
                                 "components": [{"type": "Holder", "fields": {
                                   "table": "assets.project.gamejson.t.json",
                                   "nested": "Assets.Project.Prefabs.Lid.prefab"}}]}})")}});
  auto prefab = std::dynamic_pointer_cast<Template>(crate->LoadAsset("Assets.Project.Prefabs.Crate.prefab"));
  ASSERT_NE(prefab, nullptr);
  // This raw pointer leads into the template, so it is valid only while `prefab` is held.
  auto* holder = prefab->root()->GetComponent<Holder>();
  ASSERT_NE(holder->table, nullptr);
  EXPECT_EQ(holder->table->text, "x");
  ASSERT_NE(holder->nested, nullptr);
  EXPECT_EQ(holder->nested->root()->name(), "Lid");
  table->Unload();
  nested->Unload();
  crate->Unload();
  // The text survives its bundle because the holder shares ownership of it. Lookup by name is a
  // separate matter and stops finding it once the bundle is unloaded.
  EXPECT_EQ(holder->table->text, "x");
  EXPECT_EQ(AssetBundle::FindLoadedAsset("Assets.Project.GameJson.T.json"), nullptr);
}

TEST_F(AssetBundleTest, AnAnimatorTakesItsControllerFromItsOwnBundle) {
  // The controller is in a different bundle from the button, so the Animator gets it through the
  // same lookup by name as the fields of Holder.
  auto controllers = Open("controllers", {{"Assets.Project.Animators.Pressed.controller", "controller",
                                           "Assets/Project/Animators/Pressed.controller",
                                           Bytes(R"({"format": "sandbag-animator", "version": 1,
                                             "parameters": [{"name": "Pressed", "type": "trigger"}],
                                             "layers": [{"name": "Base Layer", "states": [{"name": "Idle"}]}]})")}});
  auto button = Open("button", {{"Assets.Project.Prefabs.Button.prefab", "template", "Assets/Project/Prefabs/Button.prefab",
                                 Bytes(R"({"format": "sandbag-template", "version": 1, "root": {"name": "Button",
                                   "components": [{"type": "Animator", "fields": {
                                     "controller": "Assets.Project.Animators.Pressed.controller"}}]}})")}});
  auto prefab = std::dynamic_pointer_cast<Template>(button->LoadAsset("Assets.Project.Prefabs.Button.prefab"));
  ASSERT_NE(prefab, nullptr);
  const auto& controller = prefab->root()->GetComponent<Animator>()->controller();
  ASSERT_NE(controller, nullptr);
  // The JSON gives the controller no name at its top level; "Pressed" comes from the file name.
  EXPECT_EQ(controller->name(), "Pressed");
  // FindParameter returns a position, and the only parameter has index 0.
  EXPECT_EQ(controller->FindParameter("Pressed"), 0);
}

TEST_F(AssetBundleTest, AssetThatNamesItselfStopsWithALogLine) {
  auto loop = Open("loop", {{"Assets.Project.Prefabs.Loop.prefab", "template", "Assets/Project/Prefabs/Loop.prefab",
                             Bytes(R"({"format": "sandbag-template", "version": 1, "root": {"name": "Loop",
                               "components": [{"type": "Holder", "fields": {"nested": "Assets.Project.Prefabs.Loop.prefab"}}]}})")}});
  // While the template is being built, its field asks for the same template again, which would
  // recurse without end. The load must still succeed, with just that field left null and the error
  // logged.
  auto prefab = std::dynamic_pointer_cast<Template>(loop->LoadAsset("Assets.Project.Prefabs.Loop.prefab"));
  ASSERT_NE(prefab, nullptr);
  EXPECT_EQ(prefab->root()->GetComponent<Holder>()->nested, nullptr);
  EXPECT_TRUE(e.log.Contains("Assets.Project.Prefabs.Loop.prefab refers to itself", LogLevel::Error));
}

TEST_F(AssetBundleTest, KindsComeFromTheRegistry) {
  // A bundle with an unknown kind still opens. The missing loader shows up only when the asset is
  // requested.
  auto bundle =
      Open("mixed", {{"Assets.Project.Sound.shot.ogg", "vorbis", "Assets/Project/Sound/shot.ogg", Bytes("OggS")}});
  EXPECT_EQ(bundle->LoadAsset("Assets.Project.Sound.shot.ogg"), nullptr);
  EXPECT_TRUE(e.log.Contains("AssetBundle mixed: no loader for the kind 'vorbis' of Assets.Project.Sound.shot.ogg"));

  std::string seen;
  // Registering a function is enough to support a new kind. It receives the raw payload, the short
  // asset name and a resolver for references to other assets; this one ignores the resolver and
  // records the payload, so the test can check that the bytes arrive unchanged.
  AssetKinds::Register("clip",
                       [&](std::span<const std::uint8_t> payload, const std::string& name, const AssetResolver&) {
                         seen = std::string(payload.begin(), payload.end());
                         return std::make_shared<Asset>(name);
                       });
  auto again =
      Open("mixed", {{"Assets.Project.Sound.shot.wav", "clip", "Assets/Project/Sound/shot.wav", Bytes("RIFF")}});
  auto clip = again->LoadAsset("Assets.Project.Sound.shot.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "shot");
  EXPECT_EQ(seen, "RIFF");
}

TEST_F(AssetBundleTest, BytesThatAreNotABundleAreLoggedWithTheBundleName) {
  // Three bytes are too few even for the header. The caller gets null, and the log line carries
  // the name that was passed in.
  EXPECT_EQ(AssetBundle::LoadFromMemory({1, 2, 3}, "0123.strundle"), nullptr);
  EXPECT_TRUE(e.log.Contains("AssetBundle 0123.strundle: not a bundle", LogLevel::Error));
}

}  // namespace
}  // namespace engine
