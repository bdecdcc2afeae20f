/*
 * Checks built-in resources: payloads registered under a name and a kind, which Load turns into
 * assets on demand. Registration is static and lasts from one engine to the next, while the loaded
 * objects belong to one engine and are shared by the calls made within it. Failed loads give null
 * and an error in the log.
 */
#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include "engine/io/Template.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

constexpr const char* kPanel = R"({"format": "sandbag-template", "version": 1, "root": {"name": "Panel"}})";

TEST(Resources, LoadsARegisteredPayloadOncePerEngine) {
  // Registered before there is an engine, and not repeated for the second one.
  Resources::Register("Panel", "template", kPanel);
  // Held past the first engine, so the second object cannot get the same address by chance and
  // spoil the comparison.
  std::shared_ptr<Template> first;
  {
    EngineFixture e;
    first = Resources::Load<Template>("Panel");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->root()->name(), "Panel");
    EXPECT_EQ(Resources::Load<Template>("Panel"), first);
  }
  EngineFixture next;
  auto second = Resources::Load<Template>("Panel");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);  // a new engine makes its own objects
}

TEST(Resources, UnloadingUnusedAssetsKeepsTheOnesStillHeld) {
  EngineFixture e;
  Resources::Register("Panel", "template", kPanel);
  Resources::Register("Notes", "text", "hello");
  auto held = Resources::Load<Template>("Panel");
  // The returned shared pointer dies with this statement; from here on nothing in the test holds
  // the text.
  std::weak_ptr<Asset> notes = Resources::Load("Notes");
  Resources::UnloadUnusedAssets();
  EXPECT_TRUE(notes.expired());
  EXPECT_EQ(Resources::Load<Template>("Panel"), held);
  EXPECT_NE(Resources::Load("Notes"), nullptr);  // made anew on its next use
}

TEST(Resources, UnknownNamesKindsAndBrokenPayloadsAreLoggedAndGiveNothing) {
  EngineFixture e;
  Resources::Register("Notes", "text", "hello");
  Resources::Register("Odd", "hologram", "x");
  Resources::Register("Broken", "template", "{not json");
  EXPECT_EQ(Resources::Load("Missing"), nullptr);
  EXPECT_TRUE(e.log.Contains("Resources: no built-in resource Missing", LogLevel::Error));
  EXPECT_EQ(Resources::Load("Odd"), nullptr);
  EXPECT_TRUE(e.log.Contains("unknown kind hologram", LogLevel::Error));
  EXPECT_EQ(Resources::Load("Broken"), nullptr);
  EXPECT_TRUE(e.log.Contains("Resources: Broken did not load", LogLevel::Error));
  // The name exists and loads as text; it is the cast to Template that gives null.
  EXPECT_EQ(Resources::Load<Template>("Notes"), nullptr);
  EXPECT_TRUE(e.log.Contains("Notes is not of the kind asked for", LogLevel::Error));
  ASSERT_NE(Resources::Load<TextAsset>("Notes"), nullptr);
  EXPECT_EQ(Resources::Load<TextAsset>("Notes")->text, "hello");
}

}  // namespace
}  // namespace engine
