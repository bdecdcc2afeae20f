/*
 * Hashes bytes in one call to OpenSSL and writes digests as text; the text overload hashes the
 * characters' bytes as they are.
 */
#include "engine/io/Sha1.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

Sha1::Digest Sha1::Of(std::span<const std::uint8_t> bytes) {
  Digest digest{};
  unsigned int length = 0;
  // A failure throws, so a caller cannot mistake the zeroed array for a digest.
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha1(), nullptr) != 1 ||
      length != digest.size()) {
    throw std::runtime_error("SHA-1 digest failed");
  }
  return digest;
}

Sha1::Digest Sha1::Of(std::string_view text) {
  return Of(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Sha1::Hex(const Digest& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(digest.size() * 2);
  for (std::uint8_t byte : digest) {
    // High half first: 0xA7 becomes "a7".
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 0x0F]);
  }
  return hex;
}

}  // namespace engine
