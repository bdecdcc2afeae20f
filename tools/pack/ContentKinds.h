#pragma once
// Which asset kind a content file is, by its extension.

#include <string_view>

namespace pack {

struct ContentKind {
  std::string_view extension;  // lower case, with the dot
  std::string_view kind;       // the engine's asset kind
  bool namesAssets;            // JSON whose strings may name other assets: its dependencies
};

// None for a file the packer does not know.
const ContentKind* KindOfFile(std::string_view fileName);

}  // namespace pack
