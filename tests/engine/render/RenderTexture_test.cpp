/*
 * Follows pooled temporary textures through taking, releasing and taking again, watching both the
 * in-use count and which object comes back.
 */
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RenderTexture, TemporariesAreReusedByDescription) {
  // Counts are compared with this starting value, so temporaries already in use elsewhere do not
  // disturb the test.
  const int before = RenderTexture::temporaryInUseCount();
  auto shadow = RenderTexture::GetTemporary(1024, 1024, 0, RenderTextureFormat::R8);
  shadow->SetName("ShadowRT");
  shadow->filterMode = FilterMode::Point;
  EXPECT_EQ(shadow->width, 1024);
  EXPECT_EQ(shadow->format(), RenderTextureFormat::R8);
  EXPECT_EQ(RenderTexture::temporaryInUseCount(), before + 1);

  RenderTexture::ReleaseTemporary(shadow);
  RenderTexture::ReleaseTemporary(shadow);  // a second release changes nothing
  EXPECT_EQ(RenderTexture::temporaryInUseCount(), before);

  // The released texture is free at this point, but its size differs, so it must not be handed out
  // for this request.
  auto other = RenderTexture::GetTemporary(512, 512, 0, RenderTextureFormat::R8);
  EXPECT_NE(other, shadow);
  auto again = RenderTexture::GetTemporary(1024, 1024, 0, RenderTextureFormat::R8);
  EXPECT_EQ(again, shadow);
  // The name and point filter set by the first user must not leak to the next one.
  EXPECT_EQ(again->name(), "");
  EXPECT_EQ(again->filterMode, FilterMode::Bilinear);
  EXPECT_EQ(RenderTexture::temporaryInUseCount(), before + 2);
}

}  // namespace
}  // namespace engine
