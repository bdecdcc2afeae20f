#include "engine/platform/Application.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/io/DataFolder.h"

namespace engine {
namespace {
std::string g_dataPath;
bool g_quitRequested = false;
std::vector<std::string> g_openedUrls;

std::string ProgramFolder() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : self.parent_path().string();
}
}  // namespace

std::string Application::version() { return SANDBAG_VERSION; }

std::string Application::dataPath() {
  if (!g_dataPath.empty()) return g_dataPath;
  if (const char* env = std::getenv("SANDBAG_PACKAGE"); env && *env) return env;
  return (std::filesystem::path(ProgramFolder()).parent_path() / "package").string();
}

void Application::SetDataPath(std::string path) { g_dataPath = std::move(path); }

std::string Application::persistentDataPath() { return DataFolder::Path().string(); }

void Application::Quit() { g_quitRequested = true; }
bool Application::quitRequested() { return g_quitRequested; }
void Application::ResetQuit() { g_quitRequested = false; }

void Application::OpenURL(const std::string& url) {
  Debug::Log("OpenURL: " + url);
  g_openedUrls.push_back(url);
}

const std::vector<std::string>& Application::openedUrls() { return g_openedUrls; }

}  // namespace engine
