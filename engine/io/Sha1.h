#pragma once
// SHA-1 digests (OpenSSL's libcrypto).

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Sha1 {
 public:
  using Digest = std::array<std::uint8_t, 20>;

  static Digest Of(std::span<const std::uint8_t> bytes);
  static Digest Of(std::string_view text);
  // 40 lower-case hexadecimal digits.
  static std::string Hex(const Digest& digest);
};

}  // namespace engine
