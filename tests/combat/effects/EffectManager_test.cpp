/*
 * Checks the pool that files effects under their effectOrder and the table that maps keys to
 * spawners. Effects enter the pool by being activated; GetEffect then hands out one whose object
 * is hidden, or nullptr when there is none. Each test starts its own engine fixture before it
 * touches the manager.
 */
#include "combat/effects/EffectManager.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

// Fills in the interface with empty bodies, since the spawner test compares addresses and calls
// none of them.
class NoEffect : public IEffectAction {
 public:
  void Spawn(const engine::Vector3&, const engine::Color&) override {}
  void Spawn(const engine::Vector3&) override {}
  void Spawn(const engine::Vector3&, const engine::Vector3&) override {}
  void Spawn(const engine::Vector3&, const engine::Vector3&, int) override {}
  void Clean() override {}
  void Spawn(const engine::Vector3&, const engine::Vector3&, const engine::Quaternion&) override {}
};

// An effect object as a spawner makes it: it registers itself when it first becomes active.
EffectBehaviour* Effect(const std::string& order, float life = 10) {
  engine::GameObject* object = engine::GameObject::Create(order);
  object->SetActive(false);
  auto* effect = object->AddComponent<EffectBehaviour>();
  // The name has to be set before activation, because the effect is filed under it at that moment.
  effect->effectOrder = order;
  effect->deathtimer = life;
  object->SetActive(true);
  return effect;
}

TEST(EffectManager, AFreeEffectIsReusedAfterItsLifeAndNoneWhileAllShow) {
  engine::testing::EngineFixture e;
  EffectManager& effects = EffectManager::Instance();
  EXPECT_EQ(effects.GetEffect("Eff_Mi28_hit"), nullptr);
  EffectBehaviour* first = Effect("Eff_Mi28_hit", 1);
  Effect("Eff_Mi28_hit", 2);
  EXPECT_EQ(effects.GetEffect("Eff_Mi28_hit"), nullptr);
  // After 1.1 s the effect with a life of 1 s is hidden and the one with 2 s still shows, so the
  // free one can only be the first.
  e.Run(1.1f);
  EXPECT_EQ(effects.GetEffect("Eff_Mi28_hit"), first);
}

TEST(EffectManager, DestroyEmptiesANamesListAndLeavesOtherNames) {
  engine::testing::EngineFixture e;
  EffectManager& effects = EffectManager::Instance();
  engine::Ref<EffectBehaviour> shown = Effect("A");
  engine::Ref<EffectBehaviour> free = Effect("A");
  free->gameObject()->SetActive(false);
  // B is hidden so that GetEffect can return it at the end; a shown effect would give nullptr even
  // if it were still pooled.
  Effect("B")->gameObject()->SetActive(false);
  effects.Destroy({"A", "never registered"});
  e.Frame();
  EXPECT_EQ(shown, nullptr);
  EXPECT_EQ(free, nullptr);
  // The name keeps its entry with an empty list; at() would throw if the key had been removed.
  EXPECT_TRUE(effects._poolDic.at("A").empty());
  EXPECT_NE(effects.GetEffect("B"), nullptr);
}

TEST(EffectManager, TheFirstSpawnerOfAKeyStays) {
  engine::testing::EngineFixture e;
  EffectManager& effects = EffectManager::Instance();
  auto first = std::make_shared<NoEffect>();
  effects.AddEffAction(1, first);
  effects.AddEffAction(1, std::make_shared<NoEffect>());
  EXPECT_EQ(effects.GetEffAction(1), first.get());
  EXPECT_EQ(effects.GetEffAction(9), nullptr);
}

}  // namespace
