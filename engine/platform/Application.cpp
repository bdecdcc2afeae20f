/*
 * Holds the quit flag and the opened addresses as process-wide state, and takes the folders from
 * PackageFolder and DataFolder.
 */
#include "engine/platform/Application.h"


#include "engine/core/Debug.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PackageFolder.h"

namespace engine {
namespace {
bool g_quitRequested = false;
std::vector<std::string> g_openedUrls;

}  // namespace

std::string Application::version() { return SANDBAG_VERSION; }

std::string Application::dataPath() { return PackageFolder::Path().string(); }

std::string Application::persistentDataPath() { return DataFolder::Path().string(); }

// Only raises the flag and returns, so code after the call still runs; the flag stays up until
// ResetQuit().
void Application::Quit() { g_quitRequested = true; }
bool Application::quitRequested() { return g_quitRequested; }
void Application::ResetQuit() { g_quitRequested = false; }

void Application::OpenURL(const std::string& url) {
  Debug::Log("OpenURL: " + url);
  // Addresses stay in the order they were opened, repeats included.
  g_openedUrls.push_back(url);
}

const std::vector<std::string>& Application::openedUrls() { return g_openedUrls; }

}  // namespace engine
