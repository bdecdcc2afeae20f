/*
 * Ties the window, the renderer and the sound into one shared Stage and connects it to the engine,
 * the input simulation and the screenshot source. Frames flow from the engine's draw step through
 * Stage::DrawFrame into the renderer's kept picture, which Present then puts in the window. Events
 * flow the other way: PumpEvents turns mouse positions into screen points and passes them on as
 * one simulated finger, tracked by pressed_ and lastPointer_. The draw step and the screenshot
 * source hold the Stage weakly, so neither keeps the window open after the Frontend is gone.
 */
#include "engine/window/Frontend.h"

#include <SDL.h>
#include <png.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Input.h"
#include "engine/window/AudioOutput.h"
#include "engine/window/DecodedMedia.h"
#include "engine/window/FrameRenderer.h"
#include "engine/window/GameWindow.h"

namespace engine {
namespace {
constexpr int kDrawPriority = 0;  // after the canvas update

// The phone's screen out of a letterboxed frame (RGB, top row first), at the screen's size.
std::vector<std::uint8_t> ScreenOf(const std::vector<std::uint8_t>& frame, int w, int h, const Letterbox& box) {
  std::vector<std::uint8_t> rgb;
  if (frame.empty()) return rgb;
  rgb.resize(static_cast<std::size_t>(Screen::width) * static_cast<std::size_t>(Screen::height) * 3);
  for (int y = 0; y < Screen::height; ++y) {
    // Takes the window pixel under the centre of each screen pixel, without blending. A 1080 x
    // 1920 screen in a 540 x 960 window has scale 0.5, so y = 0 gives 960 - 0 - 1919.5 * 0.5 =
    // 0.25, the frame's row 0, and x = 1079 gives 539.75, its column 539. The clamps keep rounding
    // at the edges inside the frame.
    const float fromTop = static_cast<float>(h) - box.bottom - (static_cast<float>(Screen::height - y) - 0.5f) * box.scale;
    const int wy = std::clamp(static_cast<int>(fromTop), 0, h - 1);
    for (int x = 0; x < Screen::width; ++x) {
      const int wx = std::clamp(static_cast<int>(box.left + (static_cast<float>(x) + 0.5f) * box.scale), 0, w - 1);
      const std::uint8_t* from = &frame[static_cast<std::size_t>(wy * w + wx) * 3];
      std::copy(from, from + 3, &rgb[static_cast<std::size_t>(y * Screen::width + x) * 3]);
    }
  }
  return rgb;
}
}  // namespace

// What the draw step needs; the window goes last, after everything drawn in its context.
struct Frontend::Stage {
  std::unique_ptr<GameWindow> window;
  std::unique_ptr<FrameRenderer> renderer;
  std::unique_ptr<AudioOutput> audio;

  void DrawFrame(Engine& engine) {
    renderer->Draw(engine, window->width(), window->height());
    if (audio) audio->Update(renderer->contents());
  }
  ~Stage() {
    audio.reset();
    renderer.reset();
    window.reset();
  }
};

// Returns null before any hook is installed when no window opens, so there is nothing to undo.
// Missing sound is no failure: audio stays null.
std::unique_ptr<Frontend> Frontend::Open(const Settings& settings) {
  GameWindow::Settings windowSettings;
  windowSettings.width = settings.width;
  windowSettings.height = settings.height;
  windowSettings.hidden = settings.hidden;
  auto stage = std::make_shared<Stage>();
  stage->window = GameWindow::Open(windowSettings);
  if (!stage->window) return nullptr;
  stage->renderer = std::make_unique<FrameRenderer>(settings.font);
  if (settings.sound) stage->audio = AudioOutput::Open();
  DecodedMedia::Install(stage->audio ? stage->audio->frequency() : 0);
  std::weak_ptr<Stage> weak = stage;
  ScreenCapture::SetFrameSource([weak] {
    auto s = weak.lock();
    if (!s) return std::vector<std::uint8_t>();
    int w = 0, h = 0;
    const std::vector<std::uint8_t> frame = s->renderer->ReadPixels(w, h);
    // The letterbox is the renderer's, not Frontend::letterbox(), which follows the window's
    // present size and may no longer match the picture.
    return ScreenOf(frame, w, h, s->renderer->letterbox());
  });
  return std::unique_ptr<Frontend>(new Frontend(std::move(stage)));
}

// This body runs before stage_ is released, so the screenshot source is unhooked while the
// renderer it reads still exists.
Frontend::~Frontend() {
  ScreenCapture::SetFrameSource(nullptr);
  DecodedMedia::Uninstall();
}

void Frontend::Attach(Engine& engine) {
  std::weak_ptr<Stage> weak = stage_;
  // The system may outlive the Frontend; the failed lock then makes it do nothing.
  engine.AddSystem(SystemPhase::Draw, kDrawPriority, "window", [weak, &engine] {
    if (auto stage = weak.lock()) stage->DrawFrame(engine);
  });
}

void Frontend::Present() {
  stage_->renderer->Present();
  stage_->window->Swap();
}

// A press is dropped while another is held or when it starts on the bars, so pressed_ stands for
// exactly one pointer down still owed its up.
void Frontend::Press(const Vector2& p) {
  if (pressed_ || !letterbox().Contains(p)) return;
  pressed_ = true;
  lastPointer_ = p;
  Input::SimulatePointerDown(p);
}

// Does nothing without a press, so a button that comes up after SetBackground has already lifted
// the finger sends no second up.
void Frontend::Release() {
  if (!pressed_) return;
  pressed_ = false;
  Input::SimulatePointerUp(lastPointer_);
}

void Frontend::SetBackground(bool background) {
  if (background == background_) return;
  background_ = background;
  if (background) Release();  // a phone going to the background lifts the finger
  if (stage_->audio) stage_->audio->SetBackground(background);
  if (!Engine::Exists()) return;
  Engine& engine = Engine::Current();
  // As a phone does: losing focus, then pausing; on return, resuming, then focus.
  if (background) {
    engine.SetApplicationFocused(false);
    engine.SetApplicationPaused(true);
  } else {
    engine.SetApplicationPaused(false);
    engine.SetApplicationFocused(true);
  }
}

bool Frontend::PumpEvents() {
  const Letterbox box = letterbox();
  // With a null event SDL leaves what arrives in the queue, so the loop below still gets it.
  if (background_) SDL_WaitEventTimeout(nullptr, 100);  // nothing runs in the background: wait for the return
  SDL_Event e;
  bool open = true;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.windowID != windowId()) break;
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetBackground(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetBackground(false);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && !background_) {
          Press(box.WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        }
        break;
      case SDL_MOUSEMOTION:
        if (pressed_) {
          // Only the press has to start on the screen: a drag may run onto the bars, giving points
          // below 0 or past the screen's size.
          lastPointer_ = box.WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
          Input::SimulatePointerMove(lastPointer_);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
          lastPointer_ = box.WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
          Release();
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
          e.type == SDL_KEYDOWN ? Input::SimulateKeyDown(KeyCode::Escape) : Input::SimulateKeyUp(KeyCode::Escape);
        }
        break;
      default:
        break;
    }
  }
  return open;
}

std::vector<std::uint8_t> Frontend::ReadFrame(int& width, int& height) const {
  return stage_->renderer->ReadPixels(width, height);
}

bool Frontend::SaveScreenshot(const std::filesystem::path& file) const {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb = ReadFrame(width, height);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  // A row stride of 0 tells libpng the rows are packed. An empty frame fails before libpng is
  // called, so image.message is still empty and the log line ends at the file name.
  if (rgb.empty() || !png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), 0, nullptr)) {
    Debug::LogError("window: cannot write the screenshot " + file.string() + (image.message[0] ? std::string(" (") + image.message + ")" : ""));
    return false;
  }
  return true;
}

int Frontend::TakeDrawCount() { return stage_->renderer->device().TakeDrawCount(); }

Letterbox Frontend::letterbox() const {
  return Letterbox::Fit(Screen::width, Screen::height, stage_->window->width(), stage_->window->height());
}
std::uint32_t Frontend::windowId() const { return stage_->window->id(); }
AudioOutput* Frontend::audio() const { return stage_->audio.get(); }

}  // namespace engine
