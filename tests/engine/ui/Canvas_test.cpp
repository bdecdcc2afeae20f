/*
 * Checks a canvas that is shown through a camera: its size and place in the world, what the
 * pointer hits on it, its order against overlay canvases and dragging a slider on it. The fixture
 * turns the default canvas into such a canvas. Tests that change the camera then call
 * ForceUpdateCanvases, which fits the canvas to it again. Pointer positions are screen pixels,
 * with the centre at (540, 960).
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

using testing::UiFixture;

// An orthographic camera 19.2 units high (9.6 up and down) at (0, 0, -10),
// looking along +Z, sees a camera canvas 10 units in front of it.
class CameraCanvas : public ::testing::Test {
 protected:
  CameraCanvas() {
    GameObject* eye = GameObject::Create("UICamera");
    eye->transform()->SetPosition({0, 0, -10});
    camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 9.6f;
    ui.canvas->renderMode = RenderMode::ScreenSpaceCamera;
    ui.canvas->worldCamera = camera;
    ui.canvas->planeDistance = 10;
    // Applies the new mode now, so that a test finds the canvas already placed before the camera.
    Canvas::ForceUpdateCanvases();
  }
  UiFixture ui;
  Camera* camera;
};

TEST_F(CameraCanvas, FillsTheCameraViewInWorldUnits) {
  EXPECT_EQ(ui.canvas->eventCamera(), camera);
  RectTransform* root = ui.canvas->rectTransform();
  EXPECT_EQ(root->rect().size(), Vector2(1080, 1920));
  // 19.2 units of view over 1920 pixels make 0.01 units a pixel.
  EXPECT_NEAR(root->lossyScale().x, 0.01f, 1e-6f);
  RectTransform* badge = ui.AddRect("badge", nullptr, {100, -200}, {100, 100});
  Vector3 world = badge->position();
  // The badge's offset of (100, -200) pixels becomes (1, -2) units. Its depth is the camera's -10
  // plus the plane distance of 10.
  EXPECT_NEAR(world.x, 1.0f, 1e-4f);
  EXPECT_NEAR(world.y, -2.0f, 1e-4f);
  EXPECT_NEAR(world.z, 0.0f, 1e-4f);
  Vector3 screen = camera->WorldToScreenPoint(world);
  // Projecting back gives the screen centre plus the offset: 540 + 100 and 960 - 200.
  EXPECT_NEAR(screen.x, 640, 1e-2f);
  EXPECT_NEAR(screen.y, 760, 1e-2f);
}

TEST_F(CameraCanvas, ThePointerHitsWhatTheCameraShowsThere) {
  auto* image = ui.Add<Image>("image", nullptr, {100, -200}, {100, 100});
  EXPECT_EQ(ui.events().RaycastTopmost({640, 760}).gameObject.get(), image->gameObject());
  // The image reaches 50 pixels from its centre, so 45 is inside and 55 outside.
  EXPECT_EQ(ui.events().RaycastTopmost({640 + 45, 760 - 45}).gameObject.get(), image->gameObject());
  EXPECT_FALSE(ui.events().RaycastTopmost({640 + 55, 760}).isValid());

  // The canvas follows its camera.
  camera->transform()->SetPosition({1, 0, -10});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(ui.events().RaycastTopmost({640, 760}).gameObject.get(), image->gameObject());
  camera->orthographicSize = 4.8f;  // the canvas shrinks with the view, so the screen stays the same
  Canvas::ForceUpdateCanvases();
  // Half the view height halves the scale: 9.6 units over 1920 pixels.
  EXPECT_NEAR(ui.canvas->rectTransform()->lossyScale().x, 0.005f, 1e-6f);
  EXPECT_EQ(ui.events().RaycastTopmost({640 + 45, 760}).gameObject.get(), image->gameObject());
  EXPECT_FALSE(ui.events().RaycastTopmost({640 + 55, 760}).isValid());
}

TEST_F(CameraCanvas, OverlayCanvasesStayOnTop) {
  Canvas* overlay = ui.AddCanvas("Overlay", -5);
  auto* below = ui.Add<Image>("below", nullptr, {}, {200, 200});
  auto* above = ui.Add<Image>("above", overlay->transform(), {}, {200, 200});
  // The overlay wins in spite of its negative sorting order, which does not count against a camera
  // canvas.
  EXPECT_EQ(ui.events().RaycastTopmost({540, 960}).gameObject.get(), above->gameObject());
  camera->SetEnabled(false);  // without its camera the canvas is an overlay one
  Canvas::ForceUpdateCanvases();
  // Now both are overlay canvases, so the sorting order decides and -5 puts the other one below.
  EXPECT_EQ(ui.events().RaycastTopmost({540, 960}).gameObject.get(), below->gameObject());
}

TEST_F(CameraCanvas, DraggingASliderUsesTheCameraRay) {
  auto* slider = ui.Add<Image>("slider", nullptr, {}, {400, 40})->gameObject()->AddComponent<Slider>();
  RectTransform* area = ui.AddRect("area", slider->transform());
  area->StretchToParent();
  RectTransform* fill = ui.AddRect("fill", area);
  slider->fillRect = fill;
  // The area spans the slider's 400 pixels, from x = 340 to 740. A press at 640 is 300 of them
  // along, which gives 0.75.
  ui.events().ProcessDown({540 + 100, 960});
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

}  // namespace
}  // namespace engine
