// The shipped soldier templates: each loads whole, with its kind, every reference it names, hit colliders
// per body part on the layers the player's cast hits, an agent and an animator whose controller holds
// every parameter and state the enemy code drives.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/enemies/EnemyBody.h"
#include "combat/enemies/EnemyCure.h"
#include "combat/enemies/EnemyDefence.h"
#include "combat/enemies/EnemyEnity.h"
#include "combat/enemies/EnemyGrenadier.h"
#include "combat/enemies/EnemyGuidanceEnity.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/EnemyRocket.h"
#include "combat/enemies/EnemySniper.h"
#include "combat/scene/PointRendering.h"
#include "combat/scene/RenderVis.h"
#include "core/assets/AssetBundleManager.h"
#include "engine/core/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "support/ScreenFixture.h"

namespace {

// One test parameter: the template to load, the check for its class, and the references expected
// to stay empty. The name also becomes the test's name, so it must be unique and made of letters
// and digits.
struct Soldier {
  const char* name;
  // A plain function pointer is enough, as both Is<Kind> and IsRifleman capture nothing.
  bool (*isKind)(const EnemyEnity&);
  std::vector<std::string> unset;  // references the kind never uses
};

template <class Kind>
bool Is(const EnemyEnity& enemy) {
  // This also accepts classes derived from Kind, which is why the rifleman needs a check of its
  // own.
  return dynamic_cast<const Kind*>(&enemy) != nullptr;
}
// The rifleman is the base class itself, so a dynamic_cast to it would succeed for every other
// soldier too. Comparing typeid accepts the exact class only.
bool IsRifleman(const EnemyEnity& enemy) { return typeid(enemy) == typeid(EnemyEnity); }

class EnemyTemplates : public ::testing::TestWithParam<Soldier> {
 protected:
  engine::GameObject* LoadCopy(const std::string& name) {
    engine::GameObject* copy = nullptr;
    // Kept apart from copy, because an answer without a template also leaves copy null: the wait
    // must end on the answer, not on the copy.
    bool answered = false;
    Game::ABSystem::AssetBundleManager::Instance()->Load(
        EnemyManager::EnemyTemplatePath(name), [&](std::shared_ptr<Game::ABSystem::AssetBundleInfo> info) {
          answered = true;
          if (info) copy = info->Instantiate(false);
        });
    // The callback writes to the locals above, so the copy can be returned only after the answer
    // has come. ASSERT_TRUE cannot be used here, as it needs a function that returns void.
    EXPECT_TRUE(s.RunUntil([&] { return answered; }, 600));
    return copy;
  }

  screens::testing::ScreenFixture s;
};

TEST_P(EnemyTemplates, LoadWholeWithHitCollidersAnAgentAndAController) {
  const Soldier& soldier = GetParam();
  engine::GameObject* copy = LoadCopy(soldier.name);
  ASSERT_NE(copy, nullptr);
  auto* enemy = copy->GetComponent<EnemyEnity>();
  ASSERT_NE(enemy, nullptr);
  EXPECT_TRUE(soldier.isKind(*enemy));
  // The whole list is compared, so a reference that is unexpectedly empty fails, and so does one
  // that is listed as unset but filled in.
  EXPECT_EQ(engine::UnsetReferenceFields([enemy](engine::Fields& f) { enemy->Reflect(f); }), soldier.unset)
      << "every reference the kind uses resolves";
  for (const engine::LogEntry& entry : s.log.Entries()) {
    // The slash ties the search to paths below this template, such as "Enemy1/", so unrelated
    // warnings do not count.
    EXPECT_FALSE(entry.level >= engine::LogLevel::Warning &&
                 entry.message.find(std::string(soldier.name) + "/") != std::string::npos)
        << entry.message;
  }

  const int enemyLayer = engine::LayerMask::NameToLayer("Enemy");
  const int defenceLayer = engine::LayerMask::NameToLayer("Defence");
  int heads = 0, bodies = 0;
  for (EnemyBody* body : copy->GetComponentsInChildren<EnemyBody>(true)) {
    EXPECT_EQ(body->ParentEnity.get(), enemy);
    ASSERT_NE(body->GetComponent<engine::Collider>(), nullptr) << body->gameObject()->name();
    // Armour pieces belong on the Defence layer and body parts on the Enemy layer; a collider on
    // the wrong one would not be treated as its part by layer.
    EXPECT_EQ(body->gameObject()->layer(), body->isDefence ? defenceLayer : enemyLayer) << body->gameObject()->name();
    // The bool adds 1 for a head and 0 otherwise.
    heads += body->isHead;
    ++bodies;
  }
  EXPECT_EQ(heads, 1);
  EXPECT_GE(bodies, 6) << "head, chest, arms and legs";
  EXPECT_TRUE(enemy->headBody->isHead);

  // Shots over a metre-high cover: the muzzle (or throwing hand) about 1.4 m up; the shadow reads the root's RenderVis.
  ASSERT_NE(enemy->FirePos, nullptr);
  // Measured from the root, so the copy's place does not matter: 1.28 m to 1.52 m passes.
  EXPECT_NEAR(enemy->FirePos->position().y - copy->transform()->position().y, 1.4f, 0.12f);
  EXPECT_EQ(enemy->renderVis.get(), copy->GetComponent<RenderVis>());
  // The off-screen marker watches this very enemy.
  auto* watcher = copy->GetComponent<PointRendering>();
  ASSERT_NE(watcher, nullptr);
  EXPECT_EQ(watcher->enemy.get(), enemy);
  // The link is checked from both ends, as each component holds its own reference to the other.
  EXPECT_EQ(enemy->pointRendering.get(), watcher);
  ASSERT_NE(enemy->AIAgent, nullptr);
  EXPECT_GT(enemy->AIAgent->speed(), 0);
  ASSERT_NE(enemy->EnemyAnimator, nullptr);
  const auto& controller = enemy->EnemyAnimator->controller();
  ASSERT_NE(controller, nullptr);
  // Both lookups give a negative result for an unknown name, so index 0 is a valid find.
  for (const char* parameter : {"EnemyState", "ShootAnimSpeed", "LeftRight", "Move", "IsReload", "shoot"})
    EXPECT_GE(controller->FindParameter(parameter), 0) << parameter;
  // States are looked up on animator layer 0.
  for (const char* state : {"Shoot", "Dead"}) EXPECT_GE(controller->FindState(0, state), 0) << state;
  ASSERT_FALSE(enemy->DissolveRender.empty());
  for (const auto& renderer : enemy->DissolveRender) {
    ASSERT_FALSE(renderer->sharedMaterials().empty());
    // Only the first material of each renderer must have the property; front() relies on the check
    // above that the list is not empty.
    EXPECT_TRUE(renderer->sharedMaterials().front()->HasProperty("_Threshold")) << renderer->gameObject()->name();
  }
}

// The grenadier and the rocket soldier are the two kinds that leave MuzzleFlash empty. The last
// argument names each test after its template, so a failure shows which soldier broke.
INSTANTIATE_TEST_SUITE_P(Shipped, EnemyTemplates,
                         ::testing::Values(Soldier{"Enemy1", IsRifleman, {}}, Soldier{"Enemy2", Is<EnemySniper>, {}},
                                           Soldier{"Enemy3", Is<EnemyDefence>, {}},
                                           Soldier{"Enemy5", Is<EnemyGrenadier>, {"MuzzleFlash"}},
                                           Soldier{"Enemy6", Is<EnemyRocket>, {"MuzzleFlash"}},
                                           Soldier{"Enemy7", Is<EnemyCure>, {}},
                                           Soldier{"EnemyGuidance", Is<EnemyGuidanceEnity>, {}}),
                         [](const ::testing::TestParamInfo<Soldier>& info) { return std::string(info.param.name); });

}  // namespace
