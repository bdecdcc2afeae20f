#pragma once
// A bounds-checked cursor over bytes from outside (bundle files, the
// dependency file). Every read either succeeds whole or fails and leaves the
// position alone, so a reader can say what was cut short where.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t position() const { return position_; }
  std::size_t size() const { return bytes_.size(); }
  std::size_t remaining() const { return bytes_.size() - position_; }
  bool AtEnd() const { return position_ == bytes_.size(); }

  bool ReadU32(std::uint32_t& out);
  bool ReadI32(std::int32_t& out);
  // A length written in groups of 7 bits, least significant first, the high
  // bit set while more follow: at most 5 bytes and at most 2^31 - 1.
  bool Read7BitLength(std::uint32_t& out);
  bool ReadBytes(std::size_t count, std::span<const std::uint8_t>& out);
  // A 7-bit length, then that many bytes of UTF-8.
  bool ReadString(std::string& out);
  // The same as a view into the bytes.
  bool ReadString(std::string_view& out);

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

}  // namespace engine
