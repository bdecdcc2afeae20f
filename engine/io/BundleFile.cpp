/*
 * Reads and writes the bundle container. Parse checks the header, reads the whole table and then
 * resolves each payload range to a view, so the caller must keep the bytes alive as long as the
 * entries. Write lays out the same format in two passes, table first and payloads after it.
 */
#include "engine/io/BundleFile.h"

#include <algorithm>

#include "engine/io/ByteReader.h"
#include "engine/io/ByteWriter.h"

namespace engine {
namespace {
// Three empty strings and two integers: no entry is smaller, so a count
// larger than the bytes can hold is rejected before anything is allocated.
constexpr std::size_t kSmallestEntry = 3 + 4 + 4;
}  // namespace

std::optional<BundleFile> BundleFile::Parse(std::span<const std::uint8_t> bytes, std::string& error) {
  ByteReader reader(bytes);
  std::span<const std::uint8_t> magic;
  if (!reader.ReadBytes(sizeof(kMagic), magic) || !std::equal(magic.begin(), magic.end(), kMagic)) {
    error = "not a bundle (no SBND header)";
    return std::nullopt;
  }
  std::uint32_t version = 0;
  std::uint32_t count = 0;
  if (!reader.ReadU32(version) || !reader.ReadU32(count)) {
    error = "header cut short";
    return std::nullopt;
  }
  if (version != kVersion) {
    error = "unsupported bundle version " + std::to_string(version);
    return std::nullopt;
  }
  // Dividing avoids the overflow that multiplying the count could cause. With 100 bytes left, 100
  // / 11 allows 9 entries, so a count of 10 is refused before the reserve calls below.
  if (count > reader.remaining() / kSmallestEntry) {
    error = "table of " + std::to_string(count) + " entries does not fit in " + std::to_string(bytes.size()) + " bytes";
    return std::nullopt;
  }

  // Ranges wait here until the table is read, because offsets count from the payload area, whose
  // start is known only after the last entry.
  struct Range {
    std::uint32_t offset, size;
  };
  BundleFile file;
  std::vector<Range> ranges;
  file.entries_.reserve(count);
  ranges.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    Entry entry;
    Range range{};
    if (!reader.ReadString(entry.name) || !reader.ReadString(entry.kind) || !reader.ReadString(entry.path) ||
        !reader.ReadU32(range.offset) || !reader.ReadU32(range.size)) {
      error = "table cut short at entry " + std::to_string(i);
      return std::nullopt;
    }
    if (entry.name.empty() || entry.kind.empty()) {
      error = "entry " + std::to_string(i) + " has no name or no kind";
      return std::nullopt;
    }
    file.entries_.push_back(std::move(entry));
    ranges.push_back(range);
  }

  std::span<const std::uint8_t> payloads = bytes.subspan(reader.position());
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    // Added in 64 bits: offset 0xFFFFFFFF with size 2 would wrap to 1 in 32 bits and pass the
    // check.
    std::uint64_t end = static_cast<std::uint64_t>(ranges[i].offset) + ranges[i].size;
    if (end > payloads.size()) {
      error = "payload of " + file.entries_[i].name + " lies outside the file";
      return std::nullopt;
    }
    file.entries_[i].payload = payloads.subspan(ranges[i].offset, ranges[i].size);
  }
  return file;
}

// Offsets are the running sum of the payload sizes: payloads of 5, 3 and 4 bytes get 0, 5 and 8.
// The second loop must keep the order of the first for them to hold.
std::vector<std::uint8_t> BundleFile::Write(const std::vector<Entry>& entries) {
  ByteWriter writer;
  writer.WriteBytes(std::span(reinterpret_cast<const std::uint8_t*>(kMagic), sizeof(kMagic)));
  writer.WriteU32(kVersion);
  writer.WriteU32(static_cast<std::uint32_t>(entries.size()));
  std::uint32_t offset = 0;
  for (const Entry& entry : entries) {
    writer.WriteString(entry.name);
    writer.WriteString(entry.kind);
    writer.WriteString(entry.path);
    writer.WriteU32(offset);
    writer.WriteU32(static_cast<std::uint32_t>(entry.payload.size()));
    offset += static_cast<std::uint32_t>(entry.payload.size());
  }
  for (const Entry& entry : entries) writer.WriteBytes(entry.payload);
  // bytes() returns a reference, so without the move the whole buffer would be copied.
  return std::move(writer.bytes());
}

}  // namespace engine
