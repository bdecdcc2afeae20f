/*
 * Exercises the simulated java.util.HashMap through the same handles the game uses;
 * DefineJavaHashMap must run on the runtime before a map is made.
 */
#include "engine/platform/JavaHashMap.h"

#include <gtest/gtest.h>

#include "engine/platform/AndroidJavaObject.h"
#include "engine/platform/JavaRuntime.h"

namespace engine {
namespace {

TEST(JavaHashMap, KeepsValuesByKeyAsJavaDoes) {
  JavaRuntime runtime;
  DefineJavaHashMap(runtime);
  AndroidJavaObject map("java.util.HashMap");
  ASSERT_FALSE(map.IsNull());
  EXPECT_TRUE(map.Call<AndroidJavaObject>("put", "level", "3").IsNull());  // nothing replaced
  // put answers the value it replaces: null for a new key, "3" here.
  EXPECT_EQ(map.Call<std::string>("put", "level", "4"), "3");
  map.Call("put", "path", "reward_revive");
  // level was put twice but counts once, so with path there are two entries.
  EXPECT_EQ(map.Call<int>("size"), 2);
  EXPECT_EQ(map.Call<std::string>("get", "level"), "4");
  EXPECT_TRUE(map.Call<bool>("containsKey", "path"));
  EXPECT_EQ(map.Call<std::string>("remove", "path"), "reward_revive");
  EXPECT_FALSE(map.Call<bool>("containsKey", "path"));
  map.Call("clear");
  EXPECT_EQ(map.Call<int>("size"), 0);
  EXPECT_EQ(AndroidJavaObject("java.util.HashMap").Call<int>("size"), 0);  // each map is its own
}

}  // namespace
}  // namespace engine
