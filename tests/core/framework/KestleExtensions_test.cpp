/*
 * Checks the transform helpers on real engine objects and the InvokeGracefully wrappers on
 * std::function values. The helpers are called with unsuitable input as well, a null or plain
 * transform or an empty function, and have to return normally.
 */
#include "core/framework/KestleExtensions.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

TEST(KestleExtensions, SetTransformOriginResetsTheLocalPose) {
  engine::testing::EngineFixture e;
  engine::Transform* parent = engine::GameObject::Create("parent")->transform();
  parent->SetPosition({5, 6, 7});
  engine::Transform* child = engine::GameObject::Create("child")->transform();
  // Position, scale and rotation all differ from their defaults, so a part that is not reset shows
  // below.
  child->SetLocalPosition({1, 2, 3});
  child->SetLocalScale({2, 2, 2});
  child->SetLocalEulerAngles({0, 90, 0});
  child->SetParent(parent);
  KestleExtensions::SetTransformOrigin(child);
  EXPECT_EQ(child->localPosition(), engine::Vector3::zero);
  EXPECT_EQ(child->localScale(), engine::Vector3::one);
  EXPECT_EQ(child->localRotation(), engine::Quaternion::identity);
  // With a local position of zero the child sits exactly on its parent, at 5, 6, 7.
  EXPECT_EQ(child->position(), parent->position());
  // Null is accepted; the test passes if the call returns.
  KestleExtensions::SetTransformOrigin(nullptr);
}

TEST(KestleExtensions, SetUIStretchFillsTheParent) {
  engine::testing::EngineFixture e;
  auto* parent = engine::GameObject::Create("panel")->AddComponent<engine::RectTransform>();
  parent->SetSizeDelta({400, 300});
  auto* child = engine::GameObject::Create("fill")->AddComponent<engine::RectTransform>();
  child->SetParent(parent, false);
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({1, 1});
  // The insets of 10 on each side make the child 380 by 280, so the full 400 by 300 below proves
  // that the call removed them.
  child->SetOffsetMin({10, 10});
  child->SetOffsetMax({-10, -10});
  KestleExtensions::SetUIStretch(child);
  EXPECT_FLOAT_EQ(child->rect().width, 400);
  EXPECT_FLOAT_EQ(child->rect().height, 300);
  // A plain Transform has no rect to stretch, so the call logs an error with the object's name.
  KestleExtensions::SetUIStretch(engine::GameObject::Create("plain")->transform());
  EXPECT_TRUE(e.log.Contains("SetUIStretch needs a RectTransform: plain", engine::LogLevel::Error));
}

TEST(InvokeGracefully, CallsOnlyASetActionAndSaysSo) {
  int sum = 0;
  std::function<void()> none;
  std::function<void(int)> add = [&](int v) { sum += v; };
  std::function<void(int, int)> addBoth = [&](int a, int b) { sum += a * b; };
  // Calling an empty std::function directly would throw std::bad_function_call; here the result is
  // false.
  EXPECT_FALSE(DotNetExtensions::InvokeGracefully(none));
  EXPECT_TRUE(DotNetExtensions::InvokeGracefully(add, 2));
  EXPECT_TRUE(DotNetExtensions::InvokeGracefully(addBoth, 3, 4));
  EXPECT_TRUE(KestleExtensions::InvokeGracefully(add, 10));
  EXPECT_FALSE(KestleExtensions::InvokeGracefully(std::function<void(int)>(), 10));
  // 2 + 3 * 4 + 10 is 24; the two calls with an empty function add nothing.
  EXPECT_EQ(sum, 24);
}

}  // namespace
