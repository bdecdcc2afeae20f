#include "engine/window/GameWindow.h"

#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// SDL falls back to drivers that show nothing; a run asks for them by name or not at all.
bool IsDisplay(const char* driver) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return true;
  return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

std::unique_ptr<GameWindow> NoWindow(const char* what) {
  Debug::LogWarning(std::string("window: ") + what + "; running headless");
  return nullptr;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Sanitizer builds: libdbus, which SDL starts for the desktop's services, keeps a table it frees
// only when told to shut down, which SDL never does.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

// Once a window was tried, SDL's video stays up until the process ends: closing it unloads the GL
// driver, whose own allocations would then be lost to the leak checker of sanitizer builds.
std::unique_ptr<GameWindow> GameWindow::Open(const Settings& settings) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return NoWindow((std::string("no display (") + SDL_GetError() + ")").c_str());
  }
  if (!IsDisplay(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return NoWindow("no display");
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  const Uint32 flags = SDL_WINDOW_OPENGL | (settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        settings.width, settings.height, flags);
  if (!window) return NoWindow((std::string("cannot open an OpenGL window (") + SDL_GetError() + ")").c_str());
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context || epoxy_gl_version() < 33) {
    const std::string why = context ? "the OpenGL context is older than 3.3" : SDL_GetError();
    if (context) SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    return NoWindow(("no OpenGL 3.3 context (" + why + ")").c_str());
  }
  SDL_GL_SetSwapInterval(0);  // the frame pacer keeps the rate; a missing vsync must not change it
  return std::unique_ptr<GameWindow>(new GameWindow(window, context));
}

GameWindow::~GameWindow() {
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  SDL_DestroyWindow(window_);
}

int GameWindow::width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int GameWindow::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

std::uint32_t GameWindow::id() const { return SDL_GetWindowID(window_); }

void GameWindow::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
