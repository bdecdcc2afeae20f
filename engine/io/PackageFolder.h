#pragma once
// The folder that stands in for the phone's application package. The first
// of these wins: SetOverride, $SANDBAG_PACKAGE (an empty value counts as
// unset), "package" in the parent of the running program's folder (the build
// puts the program in <build>/app and the package in <build>/package).
//
// The game fetches package files by addresses of the form
// "jar:file://<package folder>!/assets/<name>"; Locate maps one onto the
// folder and refuses anything that would reach outside it.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PackageFolder {
 public:
  // An empty path clears the override.
  static void SetOverride(std::filesystem::path folder);
  static std::filesystem::path Path();

  // The file an address names; empty, with `error` saying why, when the
  // address is not one of the package or its name is not a plain relative
  // path inside it ("..", absolute paths, backslashes, empty parts).
  static std::filesystem::path Locate(std::string_view address, std::string& error);
};

}  // namespace engine
