/*
 * Checks that the mask component writes the world edges of its rectangle into the materials of the
 * sprites below its venoms, and does so on the first frame rather than on creation.
 */
#include "combat/effects/ParticleSystemMask.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

TEST(ParticleSystemMask, ClipsTheVenomsSpritesToTheMaskOnItsFirstFrame) {
  engine::testing::EngineFixture e;
  auto* maskObject = engine::GameObject::Create("mask");
  auto* rect = maskObject->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({200, 100});
  rect->SetPosition({10, 20, 0});
  engine::GameObject* venom = engine::GameObject::Create("venom");
  engine::GameObject* child = engine::GameObject::Create("sparks");
  child->transform()->SetParent(venom->transform(), false);
  auto material = std::make_shared<engine::Material>("clip", "Sprites/Clip");
  // The material is shared, so the values written through the renderer can be read back from this
  // pointer.
  child->AddComponent<engine::SpriteRenderer>()->SetSharedMaterial(material);
  venom->AddComponent<engine::SpriteRenderer>();  // no material: left alone
  auto* mask = engine::GameObject::Create("holder")->AddComponent<ParticleSystemMask>();
  mask->_maskRectTran = rect;
  // The empty entry must be passed over without stopping the others.
  mask->_venoms = {venom->transform(), nullptr};
  EXPECT_EQ(material->GetFloat("_MaxX"), 0);
  e.Frame();
  // The rectangle is centred on (10, 20) and measures 200 by 100, so x runs from 10 - 100 to 10 +
  // 100 and y from 20 - 50 to 20 + 50.
  EXPECT_FLOAT_EQ(material->GetFloat("_MinX"), -90);
  EXPECT_FLOAT_EQ(material->GetFloat("_MinY"), -30);
  EXPECT_FLOAT_EQ(material->GetFloat("_MaxX"), 110);
  EXPECT_FLOAT_EQ(material->GetFloat("_MaxY"), 70);
}

}  // namespace
