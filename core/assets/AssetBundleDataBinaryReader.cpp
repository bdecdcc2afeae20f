/*
 * Parses the binary bundle list: a four-byte header, a name table, then records until the data
 * ends. Records refer to bundles by index into the name table, and each usable one is handed to
 * Enter. Damage that breaks the layout stops the read but keeps earlier records, while a bad index
 * costs only that dependency or record.
 */
#include "core/assets/AssetBundleDataBinaryReader.h"

#include <algorithm>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/io/ByteReader.h"

namespace Game::ABSystem {
namespace {

using engine::Debug;

constexpr std::uint8_t kMagic[4] = {'A', 'B', 'D', 'B'};

void LogStop(const std::string& what, std::size_t position, std::size_t kept) {
  Debug::LogError("dep.all: " + what + " at byte " + std::to_string(position) + "; keeping the " +
                  std::to_string(kept) + " bundles read before it");
}

}  // namespace

void AssetBundleDataBinaryReader::Read(std::span<const std::uint8_t> fs) {
  engine::ByteReader in(fs);
  std::span<const std::uint8_t> magic;
  if (!in.ReadBytes(4, magic) || !std::equal(magic.begin(), magic.end(), kMagic)) {
    Debug::LogError("dep.all: no ABDB header; no bundles are listed");
    return;
  }
  std::int32_t nameCount = 0;
  if (!in.ReadI32(nameCount) || nameCount < 0) return LogStop("no valid name count", in.position(), 0);
  // The views are valid only while the input bytes live, so names are copied into strings when a
  // record takes them.
  std::vector<std::string_view> names;  // views into `fs`
  for (std::int32_t i = 0; i < nameCount; ++i) {
    std::string_view name;
    if (!in.ReadString(name)) return LogStop("the name table is cut short", in.position(), 0);
    names.push_back(name);
  }
  auto inTable = [&](std::int32_t index) { return index >= 0 && index < nameCount; };

  while (!in.AtEnd()) {
    std::size_t start = in.position();
    AssetBundleData record;
    std::int32_t nameIndex = 0;
    std::int32_t type = 0;
    std::int32_t depCount = 0;
    // Each index takes four bytes, so with 10 bytes left a count of 3 is refused. This also keeps
    // a corrupt count from reserving huge memory.
    if (!in.ReadString(record.debugName) || !in.ReadI32(nameIndex) || !in.ReadString(record.shortName) ||
        !in.ReadString(record.hash) || !in.ReadI32(type) || !in.ReadI32(depCount) || depCount < 0 ||
        static_cast<std::size_t>(depCount) > in.remaining() / 4) {
      return LogStop("a record is cut short or has a bad count", start, infoMap.size());
    }
    // The number is cast without a range check, so the field may hold a value outside the enum's
    // named ones.
    record.compositeType = static_cast<AssetBundleExportType>(type);
    record.dependencies.reserve(static_cast<std::size_t>(depCount));
    for (std::int32_t i = 0; i < depCount; ++i) {
      std::int32_t depIndex = 0;
      in.ReadI32(depIndex);  // fits: checked with depCount
      if (inTable(depIndex)) {
        record.dependencies.emplace_back(names[depIndex]);
      } else {
        Debug::LogWarning("dep.all: skipped the dependency index " + std::to_string(depIndex) + " of " +
                          record.debugName + ": outside the name table");
      }
    }
    // Tested only after the dependencies have been read, so the reader already stands at the next
    // record when this one is skipped.
    if (!inTable(nameIndex)) {
      Debug::LogWarning("dep.all: skipped the record " + record.debugName + ": its name index " +
                        std::to_string(nameIndex) + " is outside the name table");
      continue;
    }
    record.fullName = names[nameIndex];
    Enter(std::move(record));
  }
}

}  // namespace Game::ABSystem
