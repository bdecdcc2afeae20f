/*
 * Arranges one key in a store per table row, reads it through StoredInt and checks both the value
 * and whether a warning naming the key was logged. Each row builds its own fixture and log sink,
 * so a warning is counted for the row that caused it.
 */
#include "core/data/StoredInt.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "tests/core/StoreFixture.h"

namespace {

using Arrange = std::function<void(engine::KeyValueStore&)>;

TEST(StoredInt, DamagedIntsReadTheirDefaultWithAWarningNamingTheKey) {
  const struct {
    const char* what;
    Arrange arrange;
    // With minimum 1 a stored 0 is refused and gives the default 7, while 1 itself passes.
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
    StoreFixture store;
    engine::MemoryLogSink log;
    c.arrange(store.store());
    // An absent key gives the default without a warning; a wrong type or a refused value gives it
    // with one.
    EXPECT_EQ(StoredInt::Read("k", 7, [&](int value) { return value >= c.minimum; }), c.expected);
    EXPECT_EQ(log.Contains("Stored k ", engine::LogLevel::Warning), c.warns);
  }
}

TEST(StoredInt, FlagsAreOneOrZero) {
  const struct {
    const char* what;
    Arrange arrange;
    // The fallback is false as well, so the rows "0" and "2" differ just in the warning.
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
    EXPECT_EQ(StoredInt::ReadFlag("f", false), c.expected);
    EXPECT_EQ(log.Contains("Stored f ", engine::LogLevel::Warning), c.warns);
  }
}

}  // namespace
