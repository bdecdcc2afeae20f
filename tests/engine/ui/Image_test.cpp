/*
 * Checks the meshes an image builds for its simple, filled and sliced types, and how it fits its
 * sprite's proportions. The tests share one setup: an image on a fixture canvas showing a sprite
 * cut from a larger texture. They set the properties, call Rebuild directly instead of running a
 * frame, and then read vertex positions, texture coordinates or the covered area.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include <gtest/gtest.h>

#include "support/UiFixture.h"

namespace engine {
namespace {

using testing::UiFixture;

// Area covered by a mesh's triangles.
float MeshArea(const UiMesh& mesh) {
  // Sums half the cross product of two edges per triangle. The absolute value makes winding
  // irrelevant, but overlapping triangles would count twice, so a matching area also speaks
  // against overlaps.
  float area = 0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Vector3 a = mesh.vertices[static_cast<std::size_t>(mesh.indices[i])].position;
    Vector3 b = mesh.vertices[static_cast<std::size_t>(mesh.indices[i + 1])].position;
    Vector3 c = mesh.vertices[static_cast<std::size_t>(mesh.indices[i + 2])].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

class ImageMesh : public ::testing::Test {
 protected:
  // The sprite is 200 x 40 pixels at (128, 64) of a 512 x 256 texture, while the image is 200 x
  // 100. The different proportions let the aspect test see a change.
  Image* MakeImage() {
    auto sprite = std::make_shared<Sprite>("bar");
    sprite->texture = std::make_shared<Texture>("atlas", 512, 256);
    sprite->rect = Rect(128, 64, 200, 40);
    sprite->border = Vector4(10, 5, 10, 5);
    auto* image = ui.Add<Image>("image", nullptr, {}, {200, 100});
    image->SetSprite(sprite);
    return image;
  }
  UiFixture ui;
};

TEST_F(ImageMesh, FillAmountIsClamped) {
  Image* image = MakeImage();
  // Amounts outside 0 to 1 are pulled to the nearer end when set, so the getter already returns
  // the limited value.
  image->SetFillAmount(1.7f);
  EXPECT_EQ(image->fillAmount(), 1);
  image->SetFillAmount(-0.2f);
  EXPECT_EQ(image->fillAmount(), 0);
}

TEST_F(ImageMesh, SimpleQuadMapsTheSpritesPartOfTheTexture) {
  Image* image = MakeImage();
  image->Rebuild();
  const UiMesh& m = image->mesh();
  ASSERT_EQ(m.vertices.size(), 4u);
  EXPECT_EQ(m.vertices[0].position, Vector3(-100, -50, 0));
  // 128 / 512 and 64 / 256 both give 0.25. Vertex 2 is the opposite corner, at pixel (128 + 200,
  // 64 + 40) = (328, 104).
  EXPECT_EQ(m.vertices[0].uv0, Vector2(0.25f, 0.25f));
  EXPECT_EQ(m.vertices[2].uv0, Vector2(328.0f / 512, 104.0f / 256));
  EXPECT_EQ(image->preferredWidth(), 200);
}

TEST_F(ImageMesh, FilledAreaFollowsTheAmountForEveryMethod) {
  Image* image = MakeImage();
  image->SetType(Image::Type::Filled);
  const float full = 200 * 100;
  struct Case {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount, share;
  } cases[] = {
      {Image::FillMethod::Horizontal, 0, true, 0.3f, 0.3f}, {Image::FillMethod::Horizontal, 1, true, 0.3f, 0.3f},
      {Image::FillMethod::Vertical, 1, true, 0.6f, 0.6f},   {Image::FillMethod::Radial360, 0, true, 0.25f, 0.25f},
      {Image::FillMethod::Radial360, 2, false, 0.5f, 0.5f}, {Image::FillMethod::Radial360, 1, true, 1, 1},
      {Image::FillMethod::Radial180, 0, true, 0.5f, 0.5f},  {Image::FillMethod::Radial180, 3, false, 1, 1},
      {Image::FillMethod::Radial90, 0, true, 0.5f, 0.5f},   {Image::FillMethod::Radial90, 2, false, 0.5f, 0.5f},
      {Image::FillMethod::Radial360, 0, true, 0, 0},
  };
  for (const Case& c : cases) {
    // Packs the case into one number for failure output: the last digit is the direction, the tens
    // are the origin, the hundreds the method.
    SCOPED_TRACE(static_cast<int>(c.method) * 100 + c.origin * 10 + (c.clockwise ? 1 : 0));
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    image->Rebuild();
    // Only the size of the area is compared, not its place; the next two tests check where the
    // fill lies.
    EXPECT_NEAR(MeshArea(image->mesh()), full * c.share, 1.0f);
  }
}

TEST_F(ImageMesh, RadialFillTurnsTheWayAsked) {
  Image* image = MakeImage();
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Radial360);
  image->SetFillOrigin(0);  // from the bottom, like a clock hand at six
  image->SetFillAmount(0.25f);
  for (bool clockwise : {true, false}) {
    image->SetFillClockwise(clockwise);
    image->Rebuild();
    // A quarter turn from the bottom stays in one lower quadrant of the centred rect, so y is at
    // most 0 and the sign of x tells the direction.
    for (const UIVertex& v : image->mesh().vertices) {
      EXPECT_LE(v.position.y, 0.001f);
      EXPECT_LE(clockwise ? v.position.x : -v.position.x, 0.001f);  // clockwise from six goes to nine
    }
  }
}

TEST_F(ImageMesh, HorizontalFillFromTheRightKeepsTheRightEdge) {
  Image* image = MakeImage();
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Horizontal);
  image->SetFillOrigin(1);
  image->SetFillAmount(0.25f);
  image->Rebuild();
  // A quarter of the 200-wide rect is 50, held against the right edge at 100, so the quad runs
  // from 50 to 100.
  EXPECT_EQ(image->mesh().vertices[0].position.x, 50);
  EXPECT_EQ(image->mesh().vertices[2].position.x, 100);
}

TEST_F(ImageMesh, SlicedKeepsTheBordersAndStretchesTheMiddle) {
  Image* image = MakeImage();
  image->SetType(Image::Type::Sliced);
  image->rectTransform()->SetSizeDelta({400, 100});
  image->Rebuild();
  const UiMesh& m = image->mesh();
  // Each of the nine pieces has four vertices of its own. Without the centre piece, eight remain.
  EXPECT_EQ(m.vertices.size(), 9u * 4);
  EXPECT_NEAR(MeshArea(m), 400 * 100, 0.01f);
  EXPECT_EQ(m.vertices[0].position, Vector3(-200, -50, 0));
  EXPECT_EQ(m.vertices[2].position, Vector3(-190, -45, 0));  // the bottom-left corner piece is the border's size
  image->SetFillCenter(false);
  image->Rebuild();
  EXPECT_EQ(image->mesh().vertices.size(), 8u * 4);
}

TEST_F(ImageMesh, PreserveAspectFitsTheSpriteInTheRect) {
  Image* image = MakeImage();
  image->SetPreserveAspect(true);
  image->rectTransform()->SetSizeDelta({200, 200});
  image->Rebuild();
  // A 200 x 40 sprite in a 200 x 200 rect is limited by the width, so it keeps 200 x 40, centred:
  // y runs from -20 to 20.
  EXPECT_EQ(image->mesh().vertices[0].position, Vector3(-100, -20, 0));
  EXPECT_EQ(image->mesh().vertices[2].position, Vector3(100, 20, 0));
  // Unlike the aspect setting, which leaves the rect alone and only shrinks the mesh, this resizes
  // the rect itself.
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(200, 40));
}

}  // namespace
}  // namespace engine
