/*
 * Runs tweens on material properties and a sprite's colour, checking the values on the way and at
 * the end, and what happens when a target is destroyed.
 */
#include "engine/render/RenderTweens.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

TEST(RenderTweens, MaterialPropertiesAndSpriteColoursReachTheirEnds) {
  testing::EngineFixture e;
  auto material = std::make_shared<Material>("dissolve", "Custom/Dissolve");
  material->SetFloat("_Threshold", 0);
  material->SetColor("_Color", Color::white);
  auto* sprite = GameObject::Create("icon")->AddComponent<SpriteRenderer>();
  Tweens::Float(material.get(), "_Threshold", 1, 0.5f).SetEase(Ease::Linear);
  Tweens::Fade(material.get(), "_Color", 0, 0.5f);
  Tweens::Color(sprite, Color::red, 0.5f);
  e.Run(0.25f);
  // Half of the 0.5 s has run, so the linear tween stands near 0.5; the tolerance allows 0.025 s
  // of timing difference.
  EXPECT_NEAR(material->GetFloat("_Threshold"), 0.5f, 0.05f);
  // Brings the total to 0.55 s, past the end, where the values must match their goals and not
  // overshoot.
  e.Run(0.3f);
  EXPECT_FLOAT_EQ(material->GetFloat("_Threshold"), 1);
  EXPECT_FLOAT_EQ(material->GetColor("_Color").a, 0);
  EXPECT_EQ(sprite->color, Color::red);
}

TEST(RenderTweens, AMaterialThatGoesAwayEndsItsTween) {
  testing::EngineFixture e;
  auto material = std::make_shared<Material>("m");
  Tweens::Float(material.get(), "_Threshold", 1, 1);
  e.Frame();
  // This was the owning pointer and the tween was given a raw one, so the frames that follow run
  // with the target gone.
  material.reset();
  e.Run(1.1f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
