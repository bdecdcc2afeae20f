/*
 * Runs the XOR twice over a small buffer: the first pass must change the bytes in place, the
 * second must restore them.
 */
#include "core/assets/RunTimeEncrypt.h"

#include <gtest/gtest.h>

namespace Game::ABSystem {
namespace {

TEST(RunTimeEncrypt, XorsEveryByteInPlaceAndUndoesItself) {
  // The last byte equals the key, so one pass turns it into 0.
  std::vector<std::uint8_t> original = {0x00, 0xFF, 'S', 'B', 'N', 'D', RunTimeEncrypt::bunldekey};
  std::vector<std::uint8_t> bytes = original;
  std::vector<std::uint8_t>& same = RunTimeEncrypt::EncyptOrDesAssetBunlde(bytes);
  EXPECT_EQ(&same, &bytes);
  for (std::size_t i = 0; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], original[i] ^ RunTimeEncrypt::bunldekey) << i;
  EXPECT_EQ(bytes.back(), 0);
  RunTimeEncrypt::EncyptOrDesAssetBunlde(bytes);
  EXPECT_EQ(bytes, original);
  EXPECT_NE(RunTimeEncrypt::bunldekey, 0) << "a zero key would leave the bundles readable";
}

}  // namespace
}  // namespace Game::ABSystem
