/*
 * Picks the folder anew on each request, from the override first and then the environment, and
 * creates it before handing it out. Only the override is remembered, so a variable changed between
 * two calls changes the next answer.
 */
#include "engine/io/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// A static inside a function is built on first use, so an override can be set before this file's
// globals would be ready.
std::filesystem::path& Override() {
  static std::filesystem::path folder;
  return folder;
}

const char* Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

std::filesystem::path Resolve() {
  if (!Override().empty()) return Override();
  if (const char* data = Variable("SANDBAG_DATA")) return data;
  if (const char* xdg = Variable("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "sandbag";
  if (const char* home = Variable("HOME")) return std::filesystem::path(home) / ".local/share/sandbag";
  // With an error code the call does not throw: on failure `here` is empty and the result is the
  // relative path "sandbag".
  std::error_code error;
  std::filesystem::path here = std::filesystem::current_path(error);
  Debug::LogWarning("DataFolder: HOME is not set; keeping the player's data in " + (here / "sandbag").string());
  return here / "sandbag";
}

}  // namespace

void DataFolder::SetOverride(std::filesystem::path folder) { Override() = std::move(folder); }

std::filesystem::path DataFolder::Path() {
  std::filesystem::path folder = Resolve();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Debug::LogError("DataFolder: cannot create " + folder.string() + ": " + error.message());
  return folder;
}

}  // namespace engine
