#pragma once
// The bundle container, as the content packer writes it:
//
//   magic "SBND", u32 version (1), u32 entry count,
//   per entry: name, kind, path (7-bit-length strings), u32 payload offset, u32 payload size,
//   then the payload area; offsets count from its first byte.
//
// `name` is what the game asks for ("Assets.Project.Sound.battle_win.mp3"),
// `kind` picks the loader (AssetKinds), `path` is the source path with
// slashes; for a scene it is the scene's path. Integers are little-endian.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class BundleFile {
 public:
  static constexpr char kMagic[4] = {'S', 'B', 'N', 'D'};
  static constexpr std::uint32_t kVersion = 1;

  struct Entry {
    std::string name;
    std::string kind;
    std::string path;
    std::span<const std::uint8_t> payload;  // a view into the parsed or written bytes
  };

  // The table of `bytes`, whose payloads stay views into them; none, with
  // `error` saying what was wrong, when the bytes are not a container we read.
  static std::optional<BundleFile> Parse(std::span<const std::uint8_t> bytes, std::string& error);
  static std::vector<std::uint8_t> Write(const std::vector<Entry>& entries);

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
