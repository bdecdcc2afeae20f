#pragma once
// The desktop front end: the phone's screen, touch and speaker, in a window.
//
//   auto frontend = Frontend::Open({});      // null without a display: run headless
//   Engine engine(...);
//   frontend->Attach(engine);                // draws in the frame's draw step, plays its sounds
//   while (frontend->PumpEvents()) {         // the mouse as the touch, Escape as the back key
//     if (!frontend->background()) engine.Frame(pacer.Next());
//     frontend->Present();
//   }
//
// While it is open the loaders of pictures and clips also decode them (see
// DecodedMedia), so open it before anything is loaded; and the game's
// screenshots (ScreenCapture) are of the last frame drawn. Losing the
// window's focus sends the game to the background as a phone does (focus,
// then pause, with the sound paused); regaining it brings it back.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/window/Letterbox.h"

namespace engine {

class AudioOutput;
class Engine;
class FrameRenderer;
class GameWindow;

class Frontend {
 public:
  struct Settings {
    int width = 540;  // window pixels: the phone's 1080 x 1920 at half size
    int height = 960;
    bool hidden = false;
    bool sound = true;
    std::string font = Font::kDefaultPath;  // the engine measures texts in the same font
  };

  static std::unique_ptr<Frontend> Open(const Settings& settings);
  ~Frontend();
  Frontend(const Frontend&) = delete;
  Frontend& operator=(const Frontend&) = delete;

  void Attach(Engine& engine);
  // Applies the window's waiting events; false once the window was closed.
  bool PumpEvents();
  // In the background (the window lost its focus): frames should not run.
  bool background() const { return background_; }
  // Shows the frame drawn in the last draw step.
  void Present();

  // The last frame drawn, RGB rows top first, at the window's size.
  std::vector<std::uint8_t> ReadFrame(int& width, int& height) const;
  // Writes the last frame drawn as a PNG file of the window's size; false, logged, when it cannot.
  bool SaveScreenshot(const std::filesystem::path& file) const;

  // GL draws since the last call, for the benchmarks.
  int TakeDrawCount();
  // Where the phone's screen sits in the window now.
  Letterbox letterbox() const;
  std::uint32_t windowId() const;
  AudioOutput* audio() const;

 private:
  struct Stage;
  explicit Frontend(std::shared_ptr<Stage> stage) : stage_(std::move(stage)) {}
  void SetBackground(bool background);
  void Press(const Vector2& screenPoint);
  void Release();

  std::shared_ptr<Stage> stage_;  // the draw step holds it weakly
  bool background_ = false;
  bool pressed_ = false;
  Vector2 lastPointer_;
};

}  // namespace engine
