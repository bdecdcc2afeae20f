/*
 * Pushes made-up SDL events at an open window and checks what the engine makes of them: clicks,
 * Input state, application hooks, the end of the run and screenshot files. The helpers only queue
 * events; Pump then lets the front end take them in before it runs one engine frame, so the code
 * in that frame sees the new input. Tests name points in 1080 x 1920 canvas pixels, which the
 * helpers turn into window pixels. Where no window can be opened, the tests are skipped.
 */
#include "engine/window/Frontend.h"

#include <fstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/window/DecodedMedia.h"
#include "support/TempFolder.h"
#include "support/UiFixture.h"
#include "support/WindowView.h"

namespace engine {
namespace {

using testing::WindowView;

// Records the application hooks in the order they came.
class AppHooks : public Behaviour {
 public:
  std::vector<std::string> calls;
  void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
};

// A 540 x 960 window over a 1080 x 1920 canvas; events are pushed as the window system sends them.
class FrontendTest : public ::testing::Test {
 protected:
  // A skip in SetUp also keeps the test's body from running, so the tests use frontend without a
  // null check. The pointer is borrowed: view owns the object.
  void SetUp() override {
    if (!view.Open(ui.engine())) GTEST_SKIP() << testing::kNoTestDisplay;
    frontend = view.frontend.get();
  }
  // Window pixels (top-left origin) of a screen point.
  static SDL_Point WindowPoint(const Vector2& screen) {
    // The window is half the canvas each way, and its y grows downwards while the canvas's grows
    // upwards: screen (200, 400) becomes window (100, 960 - 200) = (100, 760).
    return {static_cast<int>(screen.x * 0.5f), static_cast<int>(960 - screen.y * 0.5f)};
  }
  // SDL_Event is a union, so only the member that belongs to the type may be filled in. Every type
  // but motion is taken for a press or release of the left button.
  void Mouse(Uint32 type, const Vector2& screen) {
    SDL_Event e{};
    e.type = type;
    const SDL_Point p = WindowPoint(screen);
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = frontend->windowId();
      e.motion.x = p.x;
      e.motion.y = p.y;
    } else {
      e.button.windowID = frontend->windowId();
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = p.x;
      e.button.y = p.y;
    }
    SDL_PushEvent(&e);
  }
  void Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = frontend->windowId();
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }
  void Window(SDL_WindowEventID event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = frontend->windowId();
    e.window.event = event;
    SDL_PushEvent(&e);
  }
  // The events pushed, then a frame.
  bool Pump() {
    // The answer is held until the frame has run, so one more frame is run even when the window
    // was just closed.
    const bool open = frontend->PumpEvents();
    ui.Frame();
    return open;
  }
  // The position is the offset of the button's middle from the canvas's middle. Buttons added here
  // all count into the same clicks.
  Button* AddButton(Vector2 position) {
    auto* image = ui.Add<Image>("button", nullptr, position, {300, 150});
    auto* button = image->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
    return button;
  }

  // Members are destroyed in reverse order, so view goes before the engine in ui that it was
  // opened on; keep ui first.
  testing::UiFixture ui;
  WindowView view;
  Frontend* frontend = nullptr;
  int clicks = 0;
};

TEST_F(FrontendTest, AClickOnAButtonsRectInTheWindowReachesThatButton) {
  AddButton({200, 300});
  ui.Frame();
  // The button's middle is (740, 1260), so it spans x 590 to 890 and y 1185 to 1335. (840, 1310)
  // lies inside, and (940, 1260) lies 50 to the right of it.
  const Vector2 onButton(540 + 200 + 100, 960 + 300 + 50), beside(540 + 200 + 200, 960 + 300);
  for (const Vector2& at : {beside, onButton}) {
    // Press and release are queued for the same frame, so a click must count even when it begins
    // and ends between two frames.
    Mouse(SDL_MOUSEBUTTONDOWN, at);
    Mouse(SDL_MOUSEBUTTONUP, at);
    Pump();
  }
  EXPECT_EQ(clicks, 1);
}

TEST_F(FrontendTest, TheMouseIsTheTouchWhileItsButtonIsDown) {
  ui.Frame();
  Mouse(SDL_MOUSEMOTION, {100, 100});  // a touch screen has no hover
  Pump();
  EXPECT_EQ(Input::touchCount(), 0);
  Mouse(SDL_MOUSEBUTTONDOWN, {200, 400});
  Pump();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // One window pixel is two canvas pixels, hence the tolerance of 2.
  EXPECT_NEAR(Input::mousePosition().x, 200, 2);
  Mouse(SDL_MOUSEMOTION, {300, 600});
  Pump();
  EXPECT_EQ(Input::touchCount(), 1);
  // The pointer went up the canvas from 400 to 600, which in the window is y falling from 760 to
  // 660; the axis must follow the canvas.
  EXPECT_GT(Input::GetAxis("Mouse Y"), 0);
  Mouse(SDL_MOUSEBUTTONUP, {300, 600});
  Pump();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(FrontendTest, EscapeIsThePhonesBackKey) {
  ui.Frame();
  Key(SDL_KEYDOWN, SDLK_ESCAPE);
  Pump();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  Key(SDL_KEYUP, SDLK_ESCAPE);
  Pump();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

// As a phone going to the background and back: focus, then pause; resume, then focus.
TEST_F(FrontendTest, LosingFocusPausesAndRegainingItResumes) {
  auto* hooks = GameObject::Create("hooks")->AddComponent<AppHooks>();
  // No release is ever pushed for this press, so only the loss of focus can end the touch.
  Mouse(SDL_MOUSEBUTTONDOWN, {200, 400});
  Pump();
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  Pump();
  EXPECT_TRUE(frontend->background());
  EXPECT_EQ(Input::touchCount(), 0);  // the finger is lifted
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  Pump();
  EXPECT_FALSE(frontend->background());
  EXPECT_EQ(hooks->calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST_F(FrontendTest, ClosingTheWindowEndsTheRun) {
  EXPECT_TRUE(Pump());
  Window(SDL_WINDOWEVENT_CLOSE);
  EXPECT_FALSE(Pump());
}

// The run's screenshot is the window's frame; the game's own is the phone's screen out of it.
TEST_F(FrontendTest, ScreenshotsAreOfTheLastFrameDrawn) {
  auto* image = ui.Add<Image>("red", nullptr, {}, {1080, 1920});
  image->SetColor(Color::red);
  ui.Frame();
  TempFolder folder;
  // A file that cannot be opened gives no bytes, and the caller's ASSERT_TRUE then stops the test
  // if no picture comes back.
  auto read = [](const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodedMedia::DecodePng(bytes, file.string());
  };
  ASSERT_TRUE(frontend->SaveScreenshot(folder.Path() / "window.png"));
  ASSERT_TRUE(ScreenCapture::CaptureScreenshot(folder.Path() / "screen.png"));
  for (auto [file, width, height] : {std::tuple{"window.png", 540, 960}, std::tuple{"screen.png", 1080, 1920}}) {
    auto picture = read(folder.Path() / file);
    ASSERT_TRUE(picture) << file;
    EXPECT_EQ(picture->width, width);
    EXPECT_EQ(picture->height, height);
    // Half the bytes is a whole number of pixels: 540 x 960 x 4 / 2 = 1036800 is the start of row
    // 480. So index 0 is that pixel's red and index 1 its green.
    const std::uint8_t* middle = &picture->rgba[picture->rgba.size() / 2];
    EXPECT_GT(middle[0], 200) << file;
    EXPECT_LT(middle[1], 50) << file;
  }
  EXPECT_FALSE(frontend->SaveScreenshot(folder.Path() / "no such folder" / "x.png"));
  EXPECT_TRUE(ui.log.Contains("cannot write the screenshot"));
}

}  // namespace
}  // namespace engine
