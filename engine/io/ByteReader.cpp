/*
 * Decodes integers, lengths and strings from a byte span, moving the position only once a read is
 * known to succeed. ReadString is built from the length and byte reads and restores the position
 * itself.
 */
#include "engine/io/ByteReader.h"

namespace engine {

bool ByteReader::ReadU32(std::uint32_t& out) {
  if (remaining() < 4) return false;
  const std::uint8_t* p = bytes_.data() + position_;
  // Each byte is widened to unsigned before shifting, so a high top byte does not land in a sign
  // bit. Bytes 01 02 00 00 give 513.
  out = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
        static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
  position_ += 4;
  return true;
}

bool ByteReader::ReadI32(std::int32_t& out) {
  std::uint32_t raw = 0;
  if (!ReadU32(raw)) return false;
  out = static_cast<std::int32_t>(raw);
  return true;
}

bool ByteReader::Read7BitLength(std::uint32_t& out) {
  // Five groups carry up to 35 bits, so 64 are used and the limit is checked at the end. Bytes AC
  // 02 give 44 + 2 * 128 = 300.
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < 5; ++i) {
    if (position_ + i >= bytes_.size()) return false;
    std::uint8_t byte = bytes_[position_ + i];
    value |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * i);
    if ((byte & 0x80) == 0) {
      if (value > 0x7FFFFFFF) return false;
      out = static_cast<std::uint32_t>(value);
      position_ += i + 1;
      return true;
    }
  }
  return false;
}

bool ByteReader::ReadBytes(std::size_t count, std::span<const std::uint8_t>& out) {
  // Compared with what remains, since position_ + count could overflow for a huge count.
  if (remaining() < count) return false;
  out = bytes_.subspan(position_, count);
  position_ += count;
  return true;
}

bool ByteReader::ReadString(std::string_view& out) {
  std::size_t start = position_;
  std::uint32_t length = 0;
  std::span<const std::uint8_t> text;
  if (!Read7BitLength(length) || !ReadBytes(length, text)) {
    // The length may already have been consumed, so step back to before it.
    position_ = start;
    return false;
  }
  out = std::string_view(reinterpret_cast<const char*>(text.data()), text.size());
  return true;
}

bool ByteReader::ReadString(std::string& out) {
  std::string_view text;
  if (!ReadString(text)) return false;
  out.assign(text);
  return true;
}

}  // namespace engine
