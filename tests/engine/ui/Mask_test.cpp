/*
 * Checks nested masks: the stencil values each level gives its materials, and where the pointer
 * can reach. The fixture nests an outer mask, an inner mask and a leaf image, all centred, and
 * forces a canvas update so the materials exist. Each enabled mask above a graphic adds one
 * stencil bit, and the material is derived from that depth. After a change that affects materials,
 * the tests force another update before reading them.
 */
#include "engine/ui/Mask.h"

#include <gtest/gtest.h>

#include "engine/ui/StencilMaterial.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

using testing::UiFixture;

// Draws only outside the masks above it: the stencil test reversed.
class OutsideMaskImage : public Image {
 public:
  std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& base) override {
    int depth = StencilDepth();
    // With no mask above there is nothing to be outside of, so the base material is used
    // unchanged.
    if (depth <= 0) return base;
    // One bit per mask above: depth 1 gives 1, depth 2 gives 3. Keep and a write mask of 0 leave
    // the stencil as the masks drew it.
    int bits = (1 << depth) - 1;
    auto m = StencilMaterial::Add(base, bits, StencilOp::Keep, CompareFunction::NotEqual, ColorWriteMask::All, bits, 0);
    // The old material is released only after the new one is acquired. If both are the same shared
    // material, its count does not touch zero in between.
    StencilMaterial::Remove(maskMaterial_);
    maskMaterial_ = m;
    return m;
  }
};

class Masking : public ::testing::Test {
 protected:
  Masking() {
    outer = ui.Add<Image>("outer", nullptr, {}, {400, 400})->gameObject()->AddComponent<Mask>();
    inner = ui.Add<Image>("inner", outer->transform(), {}, {200, 200})->gameObject()->AddComponent<Mask>();
    leaf = ui.Add<Image>("leaf", inner->transform(), {}, {600, 600});
    Canvas::ForceUpdateCanvases();
  }
  UiFixture ui;
  Mask* outer;
  Mask* inner;
  Image* leaf;
};

TEST_F(Masking, EachNestedMaskAddsAStencilBit) {
  EXPECT_EQ(outer->graphic()->GetComponent<Image>()->StencilDepth(), 0);
  EXPECT_EQ(inner->GetComponent<Image>()->StencilDepth(), 1);
  EXPECT_EQ(leaf->StencilDepth(), 2);

  const auto& outerMaterial = outer->GetComponent<Image>()->renderMaterial();
  // The outermost mask has nothing to test against, so it writes bit 1 wherever it draws.
  EXPECT_EQ(outerMaterial->GetInt("_Stencil"), 1);
  EXPECT_EQ(outerMaterial->GetInt("_StencilOp"), static_cast<int>(StencilOp::Replace));
  EXPECT_EQ(outerMaterial->GetInt("_StencilComp"), static_cast<int>(CompareFunction::Always));

  const auto& innerMaterial = inner->GetComponent<Image>()->renderMaterial();
  // The inner mask writes 3 but reads only bit 1, so it passes just where the outer mask drew: 3 &
  // 1 = 1.
  EXPECT_EQ(innerMaterial->GetInt("_Stencil"), 3);
  EXPECT_EQ(innerMaterial->GetInt("_StencilComp"), static_cast<int>(CompareFunction::Equal));
  EXPECT_EQ(innerMaterial->GetInt("_StencilReadMask"), 1);

  const auto& leafMaterial = leaf->renderMaterial();
  EXPECT_EQ(leafMaterial->GetInt("_Stencil"), 3);
  // The leaf needs both bits set and writes none, so it draws only where the two masks overlap and
  // leaves the stencil unchanged for later graphics.
  EXPECT_EQ(leafMaterial->GetInt("_StencilReadMask"), 3);
  EXPECT_EQ(leafMaterial->GetInt("_StencilWriteMask"), 0);
  EXPECT_EQ(leafMaterial->GetInt("_StencilOp"), static_cast<int>(StencilOp::Keep));
  EXPECT_EQ(leafMaterial->GetInt("_StencilComp"), static_cast<int>(CompareFunction::Equal));
  EXPECT_EQ(leafMaterial->shaderName, Graphic::defaultGraphicMaterial()->shaderName);
  // The stencil settings go on a separate material; set on the shared default, they would affect
  // unmasked graphics too.
  EXPECT_NE(leafMaterial, Graphic::defaultGraphicMaterial());
}

TEST_F(Masking, DisablingAMaskOrUnmaskingAGraphicDropsItsBit) {
  inner->SetEnabled(false);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(leaf->StencilDepth(), 1);
  EXPECT_EQ(leaf->renderMaterial()->GetInt("_Stencil"), 1);
  leaf->SetMaskable(false);
  Canvas::ForceUpdateCanvases();
  // An unmasked graphic goes back to the shared default object itself, not to a copy with neutral
  // settings.
  EXPECT_EQ(leaf->renderMaterial(), Graphic::defaultGraphicMaterial());
}

TEST_F(Masking, AGraphicCanDrawOutsideTheMaskWithItsOwnStencilTest) {
  auto* outside = ui.Add<OutsideMaskImage>("outside", outer->transform(), {}, {600, 600});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(outside->renderMaterial()->GetInt("_StencilComp"), static_cast<int>(CompareFunction::NotEqual));
  EXPECT_EQ(outside->renderMaterial()->GetInt("_Stencil"), 1);
}

TEST_F(Masking, StencilMaterialsAreSharedAndReleased) {
  auto* twin = ui.Add<Image>("twin", inner->transform(), {}, {50, 50});
  Canvas::ForceUpdateCanvases();
  // Same base and same depth give the same settings, so both images hold one shared material.
  EXPECT_EQ(twin->renderMaterial(), leaf->renderMaterial());
  EXPECT_GT(StencilMaterial::liveCount(), 0);
  outer->gameObject()->SetActive(false);
  // Deactivating the outer object takes down everything below it, and every user must release its
  // material for the count to reach 0.
  EXPECT_EQ(StencilMaterial::liveCount(), 0);
}

TEST_F(Masking, ThePointerReachesMaskedGraphicsOnlyInsideTheMask) {
  // The masks' own images stop taking hits, so a hit can only come from the leaf.
  outer->GetComponent<Image>()->SetRaycastTarget(false);
  inner->GetComponent<Image>()->SetRaycastTarget(false);
  EXPECT_EQ(ui.events().RaycastTopmost({540 + 90, 960}).gameObject.get(), leaf->gameObject());
  EXPECT_FALSE(ui.events().RaycastTopmost({540 + 150, 960}).isValid());  // inside the leaf, outside the inner mask
  inner->SetEnabled(false);
  // 150 from the centre is beyond the inner mask's half width of 100 but within the outer mask's
  // 200, so disabling the inner one lets the pointer through.
  EXPECT_TRUE(ui.events().RaycastTopmost({540 + 150, 960}).isValid());
}

TEST_F(Masking, TooDeepMasksAreLoggedAndDoNotClip) {
  Transform* parent = leaf->transform();
  // The fixture's two masks already lie above these, so kMaxDepth more is sure to pass the limit.
  for (int i = 0; i < Mask::kMaxDepth; ++i) {
    std::string name = "nested";
    name += std::to_string(i);
    auto* m = ui.Add<Image>(name, parent)->gameObject()->AddComponent<Mask>();
    parent = m->transform();
  }
  Canvas::ForceUpdateCanvases();
  EXPECT_TRUE(ui.log.Contains("masks nest, so it does not clip", LogLevel::Warning));
}

}  // namespace
}  // namespace engine
