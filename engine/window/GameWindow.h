#pragma once
// The desktop window the game is shown in, with its OpenGL 3.3 core context
// (SDL2; Mesa draws it in software where there is no GPU). Opening fails
// soft: without a display or a context it logs one line saying which and
// gives no window, and the run goes on headless.
//
// SDL's offscreen and dummy video drivers are not a display: they are taken
// only when SDL_VIDEODRIVER names them (a benchmark without X, for one).

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class GameWindow {
 public:
  struct Settings {
    int width = 540;  // pixels
    int height = 960;
    std::string title = "sandbag";
    bool hidden = false;  // tests and benchmarks draw without showing it
  };

  static std::unique_ptr<GameWindow> Open(const Settings& settings);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // The drawable's size in pixels.
  int width() const;
  int height() const;
  std::uint32_t id() const;
  SDL_Window* handle() const { return window_; }
  // Shows the frame drawn into the default framebuffer.
  void Swap();

 private:
  GameWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}
  SDL_Window* window_;
  void* context_;  // SDL_GLContext
};

}  // namespace engine
