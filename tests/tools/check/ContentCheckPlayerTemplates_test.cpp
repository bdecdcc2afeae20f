// The content check of the player's templates: the shipped ones pass, and a
// copy of the content spoiled in one way is refused with the table row and
// the template named.
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/app/GameSetup.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "tests/tools/check/Breaches.h"
#include "tests/tools/check/ContentJson.h"
#include "tools/check/ContentCheck.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The templates' folders of the shipped content, copied into a temp folder to be spoiled.
class ContentCopy {
 public:
  // Keeps each folder's relative path, so that an asset is looked up in the copy just as in the
  // shipped content. The target is created first because a recursive fs::copy makes the last
  // folder of its target but not the parents above it.
  ContentCopy() {
    for (const char* folder : {"Assets/Project/Prefabs/Player", "Assets/Project/Prefabs/Gun",
                               "Assets/Project/Prefabs/MuzzleFlash", "Assets/Project/Prefabs/Bullet",
                               "Assets/Project/Animators", "Assets/Project/Materials"}) {
      fs::create_directories(folder_ / folder);
      fs::copy(fs::path(SANDBAG_CONTENT_DIR) / folder, folder_ / folder, fs::copy_options::recursive);
    }
  }
  fs::path Root() const { return folder_.Path(); }
  // Reads, changes and writes back one file of the copy.
  void Edit(const std::string& file, const std::function<void(Json&)>& change) const {
    // The input stream is a temporary that closes at the end of its statement, so the file is no
    // longer open for reading when the output stream truncates it, and the output is closed before
    // the check reads the file. Text that isn't JSON throws out of the read and fails the test.
    Json json;
    std::ifstream(folder_ / file) >> json;
    change(json);
    std::ofstream(folder_ / file) << json.dump(2);
  }
  // A path that doesn't exist is no error to fs::remove. The copy then stays unspoiled, and the
  // case fails for want of the expected breach.
  void Remove(const std::string& file) const { fs::remove(folder_ / file); }

 private:
  engine::TempFolder folder_;
};

// Members are built before the constructor's body runs, so the engine fixture is in place when
// RegisterGame is called, and the tables are loaded after that in SetUp. A failed assertion in
// SetUp keeps the test body from running.
class TemplateCheck : public ::testing::Test {
 protected:
  TemplateCheck() { RegisterGame(); }
  void SetUp() override {
    std::vector<Breach> breaches = check.LoadTables(SANDBAG_TABLES_DIR);
    ASSERT_TRUE(breaches.empty()) << Describe(breaches);
  }

  engine::testing::EngineFixture e;
  ContentCheck check;
};

TEST_F(TemplateCheck, TheShippedPlayerAndGunTemplatesHoldWhatTheConstructionNeeds) {
  std::vector<Breach> breaches = check.RunPlayerTemplates(SANDBAG_CONTENT_DIR);
  EXPECT_TRUE(breaches.empty()) << Describe(breaches);
}

// One way to spoil the copy, and the breach it must cause. Rows count from 1, and 0 stands for a
// breach tied to no single row, as with BulletShell.
struct SpoiledTemplate {
  const char* name;
  std::function<void(const ContentCopy&)> spoil;
  const char* table;
  int row;
  const char* field;
  const char* says;  // part of the message
};

class SpoiledTemplates : public TemplateCheck, public ::testing::WithParamInterface<SpoiledTemplate> {};

TEST_P(SpoiledTemplates, AreRefusedWithTheRowAndTheTemplateNamed) {
  ContentCopy copy;
  GetParam().spoil(copy);
  std::vector<Breach> breaches = check.RunPlayerTemplates(copy.Root());
  // All four parts have to match in one and the same breach, while further breaches are allowed
  // beside it.
  auto named = [&](const Breach& b) {
    return b.table == GetParam().table && b.row == GetParam().row && b.field == GetParam().field &&
           b.message.find(GetParam().says) != std::string::npos;
  };
  EXPECT_TRUE(std::any_of(breaches.begin(), breaches.end(), named)) << Describe(breaches);
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, SpoiledTemplates,
    ::testing::Values(
        SpoiledTemplate{"GunTemplateMissing", [](const ContentCopy& c) { c.Remove("Assets/Project/Prefabs/Gun/Gun_M14.prefab"); },
                        "GunConfig", 2, "GunPrefabName", "Gun_M14.prefab is not in the content"},
        SpoiledTemplate{"GunWithoutItsMuzzle",
                        [](const ContentCopy& c) {
                          c.Edit("Assets/Project/Prefabs/Gun/Gun_AK47.prefab",
                                 [](Json& t) { Fields(t["root"], "GunEnity").erase("FirePos"); });
                        },
                        "GunConfig", 1, "GunPrefabName", "FirePos unset"},
        SpoiledTemplate{"FlashThatNeverShows",
                        [](const ContentCopy& c) {
                          c.Edit("Assets/Project/Prefabs/MuzzleFlash/MuzzleFlash_Sniper.prefab",
                                 [](Json& t) { Fields(t["root"], "MuzzleFlashes").erase("obj"); });
                        },
                        "GunConfig", 2, "MuzzleFlashName", "obj unset"},
        SpoiledTemplate{"TracerWithoutItsComponent",
                        [](const ContentCopy& c) {
                          // The template still exists and parses, so the check has to look for the
                          // component and not just for the file.
                          c.Edit("Assets/Project/Prefabs/Bullet/Bullet_Rifle.prefab",
                                 [](Json& t) { t["root"]["components"] = Json::array(); });
                        },
                        "GunConfig", 1, "BulletName", "no BulletProjectile"},
        SpoiledTemplate{"BodyThatCannotRun",
                        [](const ContentCopy& c) {
                          // The field stays present with a value of 0, unlike the erased fields of
                          // other cases, so the check has to look at the value too.
                          c.Edit("Assets/Project/Prefabs/Player/Player_Soldier.prefab",
                                 [](Json& t) { Fields(t["root"], "NavMeshAgent")["speed"] = 0; });
                        },
                        "PlayerConfig", 1, "SkinValue", "agent speed"},
        SpoiledTemplate{"BodyAnimatorWithoutDeath",
                        [](const ContentCopy& c) {
                          c.Edit("Assets/Project/Animators/Player_Soldier.controller", [](Json& ctl) {
                            Json& states = ctl["layers"][0]["states"];
                            // Drops the last state, which has to be "death" for the expected
                            // message to appear, so the case depends on the order of states in the
                            // controller. The breach is expected on the SkinValue column, although
                            // the changed file is the controller.
                            states.erase(states.end() - 1);
                          });
                        },
                        "PlayerConfig", 1, "SkinValue", "no state \"death\""},
        SpoiledTemplate{"HandWithoutItsGunPlace",
                        [](const ContentCopy& c) {
                          c.Edit("Assets/Project/Prefabs/Player/PlayerHand_Soldier.prefab",
                                 [](Json& t) { Fields(t["root"], "PlayerHand").erase("WeaponPos"); });
                        },
                        "PlayerConfig", 1, "HandSkinValue", "WeaponPos unset"},
        SpoiledTemplate{"ShellMissing", [](const ContentCopy& c) { c.Remove("Assets/Project/Prefabs/Bullet/BulletShell.prefab"); },
                        "GunConfig", 0, "BulletShell", "is not in the content"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
