/*
 * Runs effect objects through the test engine to check what reparenting does to sorting orders and
 * how an effect marked isDestroy ends. Both tests build the object inactive, fill in the fields
 * and then activate it, so the component wakes with its values in place.
 */
#include "combat/effects/EffectBehaviour.h"

#include <gtest/gtest.h>

#include "combat/effects/EffectManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

// As the shipped effects are authored: the behaviour first, its particle system after it on the same object.
TEST(EffectBehaviour, SetParentRaisesEveryRendererByTheParentsDepthEachTime) {
  engine::testing::EngineFixture e;
  engine::GameObject* root = engine::GameObject::Create("Eff_Mi28_hit");
  root->SetActive(false);
  auto* effect = root->AddComponent<EffectBehaviour>();
  effect->effectOrder = "Eff_Mi28_hit";
  auto* particles = root->AddComponent<engine::ParticleSystem>();
  engine::GameObject* child = engine::GameObject::Create("sparks");
  child->transform()->SetParent(root->transform(), false);
  auto* sprite = child->AddComponent<engine::SpriteRenderer>();
  root->SetActive(true);
  engine::Transform* layer = engine::GameObject::Create("layer")->transform();
  // The depth of 3.7 arrives in the integer sorting orders as 3.
  layer->SetLocalPosition({0, 0, 3.7f});
  effect->SetParent(layer);
  EXPECT_EQ(particles->renderer()->sortingOrder, 3);
  EXPECT_EQ(sprite->sortingOrder, 3);
  // The depth is added to the current order, not assigned, so a second call with the same parent
  // gives 3 + 3 = 6.
  effect->SetParent(layer);
  EXPECT_EQ(particles->renderer()->sortingOrder, 6);
  EXPECT_EQ(sprite->sortingOrder, 6);
  EXPECT_EQ(effect->transform()->parent(), layer);
}

TEST(EffectBehaviour, AnUnpooledEffectDestroysItselfAtTheEndOfItsLife) {
  engine::testing::EngineFixture e;
  engine::GameObject* root = engine::GameObject::Create("once");
  root->SetActive(false);
  auto* effect = root->AddComponent<EffectBehaviour>();
  effect->effectOrder = "once";
  effect->isDestroy = true;
  effect->deathtimer = 0.5f;
  root->SetActive(true);
  // A Ref compares equal to nullptr once its object is destroyed, which a raw pointer could not
  // show.
  engine::Ref<engine::GameObject> object = root;
  EXPECT_EQ(EffectManager::Instance().GetEffect("once"), nullptr);
  // 0.45 s is short of the 0.5 s life; the next 0.1 s takes it to 0.55 s.
  e.Run(0.45f);
  EXPECT_NE(object, nullptr);
  e.Run(0.1f);
  EXPECT_EQ(object, nullptr);
}

}  // namespace
