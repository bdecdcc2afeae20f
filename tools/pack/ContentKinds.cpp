/*
 * Looks a file name's extension up in a fixed table, which tells the packer how to treat the file
 * and whether its JSON is searched for the names of other assets.
 */
#include "tools/pack/ContentKinds.h"

#include <array>

#include "engine/io/AsciiCase.h"

namespace pack {
namespace {

// Payloads are the files' bytes as they are; the kind's loader reads them.
constexpr std::array kKinds = {
    ContentKind{".prefab", "template", true},
    ContentKind{".kestle", "scene", true},
    ContentKind{".mat", "material", true},
    ContentKind{".json", "text", false},
    ContentKind{".txt", "text", false},
    ContentKind{".png", "sprite", false},
    ContentKind{".mp3", "clip", false},
    ContentKind{".wav", "clip", false},
    ContentKind{".controller", "controller", false},
};

}  // namespace

const ContentKind* KindOfFile(std::string_view fileName) {
  std::size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return nullptr;
  // The table's extensions are lower case, so "Gun.PNG" has to become ".png" before it can match.
  std::string extension = engine::ToLowerAscii(fileName.substr(dot));
  for (const ContentKind& kind : kKinds) {
    // The pointer leads into the constant table, so it stays valid for the whole run.
    if (kind.extension == extension) return &kind;
  }
  return nullptr;
}

}  // namespace pack
