/*
 * Checks the hash text against two known SHA-1 digests, then its length and its sensitivity to
 * letter case.
 */
#include "core/assets/HashUtil.h"

#include <gtest/gtest.h>

namespace Game::ABSystem {
namespace {

TEST(HashUtil, LowerCaseHexOfTheSha1OfTheUtf8Bytes) {
  EXPECT_EQ(HashUtil::Get("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(HashUtil::Get(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  // A 20-byte digest gives 40 hex digits whatever the input.
  EXPECT_EQ(HashUtil::Get("assets.project.sound.é.mp3").size(), 40u);
  EXPECT_NE(HashUtil::Get("Assets.Project.X.json"),
            HashUtil::Get("assets.project.x.json"));  // callers lower-case first
}

}  // namespace
}  // namespace Game::ABSystem
