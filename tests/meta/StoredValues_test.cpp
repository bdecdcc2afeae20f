/*
 * Checks what a stored int or flag reads as when its key is absent, valid or damaged. Each table
 * row writes at most one value through its Arrange function, then the test reads it back through
 * GamePrefs and compares both the result and whether a warning was logged.
 */
#include "meta/StoredValues.h"

#include <functional>

#include <gtest/gtest.h>

#include "core/data/GamePrefs.h"
#include "engine/core/Debug.h"
#include "tests/core/StoreFixture.h"

namespace {

using Arrange = std::function<void(engine::KeyValueStore&)>;

TEST(StoredValues, DamagedIntsReadTheirDefaultWithAWarningNamingTheKey) {
  const struct {
    const char* what;
    Arrange arrange;
    int minimum, expected;
    bool warns;
  } cases[] = {
      {"absent", [](auto&) {}, 0, 7, false},
      {"stored", [](auto& s) { s.SetInt("k", 3); }, 0, 3, false},
      {"at the minimum", [](auto& s) { s.SetInt("k", 1); }, 1, 1, false},
      {"below the minimum", [](auto& s) { s.SetInt("k", 0); }, 1, 7, true},
      {"a text", [](auto& s) { s.SetString("k", "3"); }, 0, 7, true},
      {"a float", [](auto& s) { s.SetFloat("k", 3.0f); }, 0, 7, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row gets a new store and log, so nothing left by the row before can decide this one.
    StoreFixture store;
    engine::MemoryLogSink log;
    c.arrange(store.store());
    // No row stores 7, so reading 7 proves the fallback: with minimum 1, a stored 1 reads as 1 but
    // a stored 0 reads as 7.
    EXPECT_EQ(StoredValues::ReadInt(GamePrefs(), "k", 7, c.minimum), c.expected);
    EXPECT_EQ(log.Contains("Stored k ", engine::LogLevel::Warning), c.warns);
  }
}

TEST(StoredValues, FlagsAreOneOrZero) {
  const struct {
    const char* what;
    Arrange arrange;
    bool expected, warns;
  } cases[] = {
      {"absent", [](auto&) {}, false, false},
      {"1", [](auto& s) { s.SetInt("f", 1); }, true, false},
      {"0", [](auto& s) { s.SetInt("f", 0); }, false, false},
      {"2", [](auto& s) { s.SetInt("f", 2); }, false, true},
      {"a text", [](auto& s) { s.SetString("f", "1"); }, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StoreFixture store;
    engine::MemoryLogSink log;
    c.arrange(store.store());
    EXPECT_EQ(StoredValues::Flag("f", GamePrefs().GetBool("f", false), false), c.expected);
    EXPECT_EQ(log.Contains("Stored f ", engine::LogLevel::Warning), c.warns);
  }
}

}  // namespace
