/*
 * Checks an effect that sets its drawing order when shown and switches itself off after its time.
 * The Effect helper builds the object while inactive, sets the fields and then activates it, since
 * the component takes its settings at that moment. A duration of 0 is replaced by the length of
 * the current animation state, while -1 means no end.
 */
#include "combat/effects/AnimatorEffectComponent.h"

#include <gtest/gtest.h>

#include "combat/effects/SortingOrders.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

// The only state lasts 0.75 s, the value a duration of 0 has to turn into.
constexpr const char* kBurst = R"({"format": "sandbag-animator", "version": 1,
  "layers": [{"name": "Base", "states": [{"name": "Burst", "length": 0.75}]}]})";

// An effect with a sprite and a particle child, made inactive and then shown, as a template copy is.
struct Effect {
  explicit Effect(float duration, bool particleOrder) {
    engine::GameObject* root = engine::GameObject::Create("effect");
    // Must come before the components are added; an active object would start the effect before
    // its duration and order are set.
    root->SetActive(false);
    root->AddComponent<engine::Animator>()->SetController(engine::AnimatorController::Parse(kBurst, "Burst"));
    engine::GameObject* child = engine::GameObject::Create("child");
    child->transform()->SetParent(root->transform(), false);
    sprite = child->AddComponent<engine::SpriteRenderer>();
    sprite->sortingOrder = 2;
    particles = child->AddComponent<engine::ParticleSystem>();
    SortingOrders::ParticleRenderer(*particles)->sortingOrder = 1;
    effect = root->AddComponent<AnimatorEffectComponent>();
    effect->duration = duration;
    effect->order = 10;
    effect->isParticleOrder = particleOrder;
    // From here on the effect works with the fields above, and the tests can read the changed
    // orders at once.
    root->SetActive(true);
  }
  engine::SpriteRenderer* sprite;
  engine::ParticleSystem* particles;
  AnimatorEffectComponent* effect;
};

TEST(AnimatorEffectComponent, LastsOnePlayOfTheCurrentStateAndRaisesItsOrders) {
  engine::testing::EngineFixture e;
  Effect shown(0, true);
  EXPECT_FLOAT_EQ(shown.effect->duration, 0.75f);
  // The effect's order is added to what the parts had, so 10 + 2 = 12 here and 10 + 1 = 11 for the
  // particles, which keeps their order among themselves.
  EXPECT_EQ(shown.sprite->sortingOrder, 12);
  EXPECT_EQ(shown.particles->renderer()->sortingOrder, 11);
  // At 0.7 s the play isn't over; the next step reaches 0.8 s, past 0.75.
  e.Run(0.7f);
  EXPECT_TRUE(shown.effect->gameObject()->activeSelf());
  e.Run(0.1f);
  EXPECT_FALSE(shown.effect->gameObject()->activeSelf());
}

TEST(AnimatorEffectComponent, WithoutADurationItKeepsShowingAndLeavesParticlesUnlessAsked) {
  engine::testing::EngineFixture e;
  // Particles keep their own order of 1 because isParticleOrder is false, though the sprite is
  // still raised.
  Effect shown(-1, false);
  EXPECT_FLOAT_EQ(shown.effect->duration, -1);
  EXPECT_EQ(shown.sprite->sortingOrder, 12);
  EXPECT_EQ(shown.particles->renderer()->sortingOrder, 1);
  e.Run(2);
  EXPECT_TRUE(shown.effect->gameObject()->activeSelf());
}

}  // namespace
