#include "engine/window/TextureCache.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/AssetKinds.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RawImage.h"
#include "support/UiFixture.h"
#include "support/WindowView.h"

namespace engine {
namespace {

using testing::WindowView;

class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!view.Open(ui.engine())) GTEST_SKIP() << testing::kNoTestDisplay;
  }
  // The two greys of the checkerboard, both present in the rect.
  bool ShowsThePlaceholder(const Rect& r) {
    auto grey = [](float level) {
      return [level](const Color& c) { return WindowView::Near(c, Color(level, level, level), 0.03f); };
    };
    return view.ShareIn(r, grey(120 / 255.0f)) > 0.2f && view.ShareIn(r, grey(200 / 255.0f)) > 0.2f;
  }
  testing::UiFixture ui;
  WindowView view;
};

TEST_F(TextureCacheTest, ATextureWithoutPixelsIsACheckerboardNamedInOneLine) {
  auto* raw = ui.Add<RawImage>("picture", nullptr, {}, {400, 400});
  raw->SetTexture(std::make_shared<Texture>("Textures.made_in_code", 16, 16));
  ui.Frames(3);
  EXPECT_TRUE(ShowsThePlaceholder(Rect(340, 760, 400, 400)));
  EXPECT_TRUE(ui.log.Contains("texture Textures.made_in_code has no pixels; drawn as a placeholder"));
  EXPECT_EQ(ui.log.Count(LogLevel::Warning), 1);
}

TEST_F(TextureCacheTest, APictureThatDoesNotDecodeIsACheckerboardNamedInOneLine) {
  // A PNG signature and header of a 4 x 4 picture, and no pixels after them.
  const std::vector<std::uint8_t> broken = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H',
                                            'D',  'R', 0,   0,   0,    4,    0,    0,    0, 4, 8, 6,  0,   0, 0};
  auto sprite = std::dynamic_pointer_cast<Sprite>((*AssetKinds::Find("sprite"))(broken, "Sprites.broken", {}));
  ASSERT_NE(sprite, nullptr);
  auto* image = ui.Add<Image>("picture", nullptr, {}, {400, 400});
  image->SetSprite(sprite);
  ui.Frames(3);
  EXPECT_TRUE(ShowsThePlaceholder(Rect(340, 760, 400, 400)));
  EXPECT_TRUE(ui.log.Contains("picture Sprites.broken does not decode"));
  EXPECT_EQ(ui.log.Count(LogLevel::Warning), 1);
}

// A render texture no camera draws into is clear, and making it in the middle of a frame leaves the rest of the
// frame (a later sibling) where it belongs.
TEST_F(TextureCacheTest, ARenderTextureNothingDrewIntoIsClearAndTheFrameGoesOnAroundIt) {
  ui.Add<Image>("behind", nullptr, {}, {400, 400})->SetColor(Color::red);
  auto* raw = ui.Add<RawImage>("preview", nullptr, {}, {400, 400});
  raw->SetTexture(std::make_shared<RenderTexture>(RenderTextureDescriptor{256, 256, 24}, "preview"));
  ui.Add<Image>("after", nullptr, {0, 300}, {100, 100})->SetColor(Color::green);
  ui.Frame();
  EXPECT_GT(view.ShareIn(Rect(340, 760, 400, 400), [](const Color& c) { return WindowView::Near(c, Color::red); }),
            0.95f);
  EXPECT_TRUE(WindowView::Near(view.PixelAt({540, 1260}), Color::green));
}

// A camera's texture is drawn while something shows it; hidden, it keeps its last picture, and once shown again the
// camera's new picture follows a frame later.
TEST_F(TextureCacheTest, ACameraDrawsIntoItsTextureWhileSomethingShowsIt) {
  auto texture = std::make_shared<RenderTexture>(RenderTextureDescriptor{64, 64, 24}, "preview");
  auto* camera = GameObject::Create("Preview camera")->AddComponent<Camera>();
  camera->cullingMask = 0;
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color::green;
  camera->targetTexture = texture;
  auto* raw = ui.Add<RawImage>("preview", nullptr, {}, {400, 400});
  raw->SetTexture(texture);
  auto shows = [&](const Color& c) { return WindowView::Near(view.PixelAt({540, 960}), c); };
  ui.Frames(2);
  EXPECT_TRUE(shows(Color::green));
  camera->backgroundColor = Color::blue;
  ui.Frame();
  EXPECT_TRUE(shows(Color::blue));

  raw->gameObject()->SetActive(false);
  ui.Frames(3);
  camera->backgroundColor = Color::red;
  ui.Frames(3);
  raw->gameObject()->SetActive(true);
  ui.Frame();
  EXPECT_TRUE(shows(Color::blue));  // its last picture
  ui.Frame();
  EXPECT_TRUE(shows(Color::red));
}

}  // namespace
}  // namespace engine
