/*
 * Appends encoded values to a growing byte vector, which the caller takes through bytes() when
 * done.
 */
#pragma once
// Writes the little-endian integers and 7-bit-length strings that ByteReader reads.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class ByteWriter {
 public:
  void WriteU32(std::uint32_t value) {
    // The cast keeps the low 8 bits of each shift: 513 is written as 01 02 00 00.
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
  }
  void WriteI32(std::int32_t value) { WriteU32(static_cast<std::uint32_t>(value)); }
  void Write7BitLength(std::uint32_t value) {
    while (value >= 0x80) {
      // For 300 the low byte of 300 | 0x80 is AC, then 300 >> 7 leaves 2, written as the last byte
      // without the high bit.
      bytes_.push_back(static_cast<std::uint8_t>(value | 0x80));
      value >>= 7;
    }
    bytes_.push_back(static_cast<std::uint8_t>(value));
  }
  void WriteBytes(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  void WriteString(std::string_view text) {
    Write7BitLength(static_cast<std::uint32_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
  }

  // Not const, so a caller can move the buffer out, as BundleFile::Write does.
  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
