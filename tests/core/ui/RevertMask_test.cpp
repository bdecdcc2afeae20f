/*
 * Checks the stencil settings RevertMask uses to draw where the masks above it do not. The first
 * test nests covers at different depths, the second removes the mask and watches the material
 * count. Canvas updates are forced before materials are read, so that changes to the masks have
 * taken effect.
 */
#include "core/ui/RevertMask.h"

#include <gtest/gtest.h>

#include "engine/ui/Mask.h"
#include "engine/ui/StencilMaterial.h"
#include "support/UiFixture.h"

namespace {

using engine::CompareFunction;

TEST(RevertMask, TestsTheBitsOfEveryMaskAboveForNotEqual) {
  engine::testing::UiFixture ui;
  auto* outer = ui.Add<engine::Image>("outer", nullptr, {}, {600, 600})->gameObject()->AddComponent<engine::Mask>();
  auto* inner = ui.Add<engine::Image>("inner", outer->transform())->gameObject()->AddComponent<engine::Mask>();
  auto* twoDeep = ui.Add<RevertMask>("twoDeep", inner->transform());
  auto* oneDeep = ui.Add<RevertMask>("oneDeep", outer->transform());
  auto* free = ui.Add<RevertMask>("free");
  engine::Canvas::ForceUpdateCanvases();

  // Each mask level adds one bit, so two levels give 1 + 2 = 3 for both the reference and the read
  // mask.
  EXPECT_EQ(twoDeep->renderMaterial()->GetInt("_Stencil"), 3);
  EXPECT_EQ(twoDeep->renderMaterial()->GetInt("_StencilReadMask"), 3);
  EXPECT_EQ(twoDeep->renderMaterial()->GetInt("_StencilComp"), static_cast<int>(CompareFunction::NotEqual));
  EXPECT_EQ(oneDeep->renderMaterial()->GetInt("_Stencil"), 1);
  EXPECT_EQ(oneDeep->renderMaterial()->GetInt("_StencilComp"), static_cast<int>(CompareFunction::NotEqual));
  // Under no mask, or carrying a mask of its own, it draws as a plain image.
  EXPECT_EQ(free->renderMaterial(), free->material());
  oneDeep->gameObject()->AddComponent<engine::Mask>();
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_NE(oneDeep->renderMaterial()->GetInt("_StencilComp"), static_cast<int>(CompareFunction::NotEqual));
}

TEST(RevertMask, ReleasesItsStencilMaterialWhenTheMaskGoes) {
  engine::testing::UiFixture ui;
  auto* mask = ui.Add<engine::Image>("mask")->gameObject()->AddComponent<engine::Mask>();
  auto* cover = ui.Add<RevertMask>("cover", mask->transform());
  engine::Canvas::ForceUpdateCanvases();
  // Taken while the mask is active, so the count includes the cover's stencil material. Only a
  // drop is required afterwards, not an exact number.
  int live = engine::StencilMaterial::liveCount();
  mask->SetEnabled(false);
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_EQ(cover->renderMaterial(), cover->material());
  EXPECT_LT(engine::StencilMaterial::liveCount(), live);
}

}  // namespace
