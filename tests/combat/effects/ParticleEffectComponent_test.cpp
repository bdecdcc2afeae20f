/*
 * Checks that a particle effect, on activation, takes its duration from the longest particle
 * system below it and passes its order on to their renderers. Each case lists the systems'
 * durations, the duration set beforehand and the one expected afterwards.
 */
#include "combat/effects/ParticleEffectComponent.h"

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {

struct ParticleCase {
  const char* name;
  float duration;
  std::vector<float> systems;  // main durations of the particle systems below it
  float expected;
  friend void PrintTo(const ParticleCase& c, std::ostream* out) { *out << c.name; }
};

class ParticleEffectComponentTest : public ::testing::TestWithParam<ParticleCase> {};

TEST_P(ParticleEffectComponentTest, TakesTheLongestSystemAndRaisesEveryOrder) {
  engine::testing::EngineFixture e;
  engine::GameObject* root = engine::GameObject::Create("effect");
  // Kept inactive until the systems, the duration and the order are all set, because the component
  // reads them when it wakes.
  root->SetActive(false);
  std::vector<engine::ParticleSystem*> systems;
  for (float seconds : GetParam().systems) {
    engine::GameObject* child = engine::GameObject::Create("system");
    child->transform()->SetParent(root->transform(), false);
    systems.push_back(child->AddComponent<engine::ParticleSystem>());
    systems.back()->main.duration = seconds;
  }
  auto* effect = root->AddComponent<ParticleEffectComponent>();
  effect->duration = GetParam().duration;
  effect->order = 4;
  root->SetActive(true);
  EXPECT_FLOAT_EQ(effect->duration, GetParam().expected);
  for (auto* system : systems) EXPECT_EQ(system->renderer()->sortingOrder, 4);
}

// Durations of 0.5, 2 and 1.2 give 2. Without a system the preset 3 is replaced by 0, whereas a
// preset of -1 is kept although a system of 0.5 s exists; the order is still passed on in that
// case.
INSTANTIATE_TEST_SUITE_P(Systems, ParticleEffectComponentTest,
                         ::testing::Values(ParticleCase{"Longest", 0, {0.5f, 2, 1.2f}, 2},
                                           ParticleCase{"NoSystemEndsAtOnce", 3, {}, 0},
                                           ParticleCase{"NegativeKeepsItsDuration", -1, {0.5f}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
