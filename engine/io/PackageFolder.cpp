/*
 * Finds the package folder and maps package addresses to files in it. Locate strips the expected
 * prefix, checks the remaining name as text, joins it to the folder and then checks where the
 * result really lies on disk. The folder is worked out anew on each call to Path, so a changed
 * override applies at once, also to the prefix an address must have.
 */
#include "engine/io/PackageFolder.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

constexpr std::string_view kScheme = "jar:file://";
constexpr std::string_view kAssets = "!/assets/";

std::filesystem::path& Override() {
  static std::filesystem::path folder;
  return folder;
}

// A name of plain parts: no absolute path, no "." or "..", nothing empty.
bool IsPlainRelativeName(std::string_view name, std::string& error) {
  if (name.empty()) {
    error = "no file name";
    return false;
  }
  if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
    error = "backslash or NUL in the name";
    return false;
  }
  std::size_t start = 0;
  // Runs with start equal to the size too, so that a trailing slash yields an empty last part:
  // "maps/" is refused just like "/maps" and "maps//a".
  while (start <= name.size()) {
    std::size_t slash = name.find('/', start);
    std::string_view part =
        name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() || part == "." || part == "..") {
      error = "the name is not a plain relative path";
      return false;
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

// The text check cannot see symbolic links, so both paths are resolved first; the file itself need
// not exist. Comparing whole path parts matters: "/b/package2/a" begins with the text "/b/package"
// but is not inside it.
bool IsInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::path realFile = std::filesystem::weakly_canonical(file, ignored);
  std::filesystem::path realFolder = std::filesystem::weakly_canonical(folder, ignored);
  auto [folderEnd, fileAt] = std::mismatch(realFolder.begin(), realFolder.end(), realFile.begin(), realFile.end());
  return folderEnd == realFolder.end();
}

}  // namespace

void PackageFolder::SetOverride(std::filesystem::path folder) { Override() = std::move(folder); }

std::filesystem::path PackageFolder::Path() {
  if (!Override().empty()) return Override();
  const char* variable = std::getenv("SANDBAG_PACKAGE");
  if (variable != nullptr && *variable != '\0') return variable;
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // A program at /b/app/game gives /b/package.
  return program.parent_path().parent_path() / "package";
}

std::filesystem::path PackageFolder::Locate(std::string_view address, std::string& error) {
  std::string prefix = std::string(kScheme) + Path().string() + std::string(kAssets);
  if (!address.starts_with(prefix)) {
    error = "not an address in the package " + Path().string();
    return {};
  }
  std::string_view name = address.substr(prefix.size());
  if (!IsPlainRelativeName(name, error)) return {};
  std::filesystem::path file = Path() / std::filesystem::path(name);
  if (!IsInside(file, Path())) {
    error = "the name leads outside the package";
    return {};
  }
  return file;
}

}  // namespace engine
