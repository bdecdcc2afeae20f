// The content packer: content/ in, the package's bundle folder out.
//
//   pack --content <content folder> [--content <folder> ...] --out <package folder> [--text] [--plain]
//
// Every --content folder adds its Assets/ tree (the build adds the made sound clips).
// --text writes "dep.all" in the text form; --plain leaves the bundles
// unscrambled (seeds for the fuzzers). Exits with 1 on any error.

#include <iostream>
#include <string_view>

#include "tools/pack/ContentTree.h"
#include "tools/pack/Packer.h"

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> contents;
  std::filesystem::path out;
  pack::PackOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--content" && i + 1 < argc) {
      contents.emplace_back(argv[++i]);
    } else if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--text") {
      options.textDependencyFile = true;
    } else if (arg == "--plain") {
      options.scramble = false;
    } else {
      std::cerr
          << "usage: pack --content <folder> [--content <folder> ...] --out <package folder> [--text] [--plain]\n";
      return 2;
    }
  }
  if (contents.empty() || out.empty()) {
    std::cerr << "pack: --content and --out are needed\n";
    return 2;
  }

  pack::PackReport report;
  std::vector<pack::ContentAsset> assets = pack::ReadContentTree(contents, report);
  if (report.ok()) pack::WritePackage(assets, out, options, report);
  for (const std::string& warning : report.warnings) std::cerr << "pack: warning: " << warning << "\n";
  for (const std::string& error : report.errors) std::cerr << "pack: error: " << error << "\n";
  if (!report.ok()) return 1;
  std::cout << "pack: " << assets.size() << " bundles in " << (out / "AssetBundles").string() << "\n";
  return 0;
}
