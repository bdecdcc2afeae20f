#include "engine/window/FrameRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/window/DecodedMedia.h"
#include "support/UiFixture.h"
#include "support/WindowView.h"

namespace engine {
namespace {

using testing::WindowView;

constexpr Vector2 kMiddle{540, 960};

// A red cube filling a world camera's view, under a 1080 x 1920 overlay canvas, in a 540 x 960 window.
class FrameRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!view.Open(ui.engine())) GTEST_SKIP() << testing::kNoTestDisplay;
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::black;
    cube = GameObject::Create("Cube");
    cube->transform()->SetPosition({0, 0, 5});
    cube->transform()->SetLocalScale({20, 20, 1});
    auto material = std::make_shared<Material>("red", "Unlit/Color");
    material->SetColor("_Color", Color::red);
    cube->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  }
  // A white picture of 2 x 2 pixels, one of them with `alpha`.
  static std::shared_ptr<Sprite> Picture(std::uint8_t alpha) {
    auto texture = std::make_shared<Texture>("picture", 2, 2);
    DecodedMedia::Pixels pixels{2, 2, std::vector<std::uint8_t>(16, 255)};
    pixels.rgba[3] = alpha;  // one corner
    DecodedMedia::Keep(texture, pixels);
    return std::make_shared<Sprite>("picture", texture, Rect(0, 0, 2, 2));
  }
  // Draws a frame; the draws it took.
  int Frame() {
    view.frontend->TakeDrawCount();
    ui.Frame();
    return view.frontend->TakeDrawCount();
  }
  static bool IsRed(const Color& c) { return c.r > 0.7f && c.g < 0.3f && c.b < 0.3f; }

  testing::UiFixture ui;
  WindowView view;
  GameObject* cube = nullptr;
};

struct BackgroundCase {
  const char* name;
  Vector2 size;
  float alpha;
  int pictureAlpha;  // of the picture's bottom-left pixel; -1: no picture, a plain colour
  bool hidesTheWorld;
  Vector2 look;  // where the world would show through
};

class FrameRendererBackgroundTest : public FrameRendererTest, public ::testing::WithParamInterface<BackgroundCase> {};

// A screen's opaque background hides what is drawn before it, which is then not drawn at all; anything less
// (a translucent colour, a picture with a see-through pixel, a rect short of the screen) lets the world show.
TEST_P(FrameRendererBackgroundTest, AnOpaqueBackgroundOverTheWholeScreenHidesTheWorld) {
  const BackgroundCase c = GetParam();
  auto* background = ui.Add<Image>("background", nullptr, {}, c.size);
  if (c.pictureAlpha >= 0) background->SetSprite(Picture(static_cast<std::uint8_t>(c.pictureAlpha)));
  background->SetColor(Color(0, 0, 1, c.alpha));
  ui.Add<Image>("button", nullptr, {0, -600}, {300, 100})->SetColor(Color::green);  // drawn after it
  cube->SetActive(false);
  const int withoutTheWorld = Frame();
  cube->SetActive(true);
  const int draws = Frame();
  EXPECT_TRUE(WindowView::Near(view.PixelAt({540, 360}), Color::green));
  if (c.hidesTheWorld) {
    EXPECT_TRUE(WindowView::Near(view.PixelAt(c.look), Color::blue));
    EXPECT_EQ(draws, withoutTheWorld);
  } else {
    EXPECT_GT(view.PixelAt(c.look).r, 0.2f);
    EXPECT_GT(draws, withoutTheWorld);
  }
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, FrameRendererBackgroundTest,
                         ::testing::Values(BackgroundCase{"plain", {1080, 1920}, 1, -1, true, kMiddle},
                                           BackgroundCase{"opaquePicture", {1080, 1920}, 1, 255, true, {20, 20}},
                                           BackgroundCase{"translucent", {1080, 1920}, 0.5f, -1, false, kMiddle},
                                           BackgroundCase{"seeThroughPixel", {1080, 1920}, 1, 0, false, {20, 20}},
                                           BackgroundCase{"shortOfTheScreen", {1080, 1800}, 1, -1, false, {540, 1900}}),
                         [](const ::testing::TestParamInfo<BackgroundCase>& info) {
                           return std::string(info.param.name);
                         });

// A raw image may show a camera's picture, whose alpha the window cannot know: it never hides what is under it.
TEST_F(FrameRendererTest, AScreenSizedRawImageIsNoBackground) {
  auto* raw = ui.Add<RawImage>("picture", nullptr, {}, {1080, 1920});
  raw->SetTexture(Picture(255)->texture);
  cube->SetActive(false);
  const int withoutTheWorld = Frame();
  cube->SetActive(true);
  EXPECT_GT(Frame(), withoutTheWorld);
}

// A touch area or an overlay faded out to nothing costs no draw and changes no pixel.
TEST_F(FrameRendererTest, AnInvisibleScreenSizedImageIsNotDrawn) {
  const int worldAlone = Frame();
  const std::vector<std::uint8_t> before = view.Snapshot();
  ASSERT_TRUE(IsRed(view.PixelAt(kMiddle)));
  ui.Add<Image>("touch area", nullptr, {}, {1080, 1920})->SetColor(Color(1, 1, 1, 0.001f));
  EXPECT_EQ(Frame(), worldAlone);
  EXPECT_EQ(view.ChangedShareIn(Rect(0, 0, 1080, 1920), before), 0.0f);
}

}  // namespace
}  // namespace engine
