/*
 * Checks SHA-1 hex digests of a short, a two-block and an empty input.
 */
#include "engine/io/Sha1.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Sha1, KnownDigests) {
  EXPECT_EQ(Sha1::Hex(Sha1::Of("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // 56 bytes leave no room for the 8-byte length in the first 64-byte block, so a second block is
  // hashed.
  EXPECT_EQ(Sha1::Hex(Sha1::Of("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
            "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
  EXPECT_EQ(Sha1::Hex(Sha1::Of(std::string_view())), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

}  // namespace
}  // namespace engine
