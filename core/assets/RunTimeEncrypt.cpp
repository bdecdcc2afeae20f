/*
 * Flips each byte in one pass over the buffer: with a key of 0x0F, 0x41 becomes 0x4E and a second
 * pass gives 0x41 back.
 */
#include "core/assets/RunTimeEncrypt.h"

#ifndef SANDBAG_BUNDLE_KEY
#error "SANDBAG_BUNDLE_KEY is set by the build (CMake cache variable of the same name)"
#endif

namespace Game::ABSystem {

const std::uint8_t RunTimeEncrypt::bunldekey = static_cast<std::uint8_t>(SANDBAG_BUNDLE_KEY);

std::vector<std::uint8_t>& RunTimeEncrypt::EncyptOrDesAssetBunlde(std::vector<std::uint8_t>& fileBytes) {
  const std::uint8_t key = bunldekey;
  for (std::uint8_t& byte : fileBytes) byte ^= key;
  return fileBytes;
}

}  // namespace Game::ABSystem
