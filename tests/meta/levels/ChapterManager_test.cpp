/*
 * Tests the single stored number that says how far chapters are unlocked. Init reads it and falls
 * back to chapter 1 with a warning when it is damaged; Save writes nothing until Init has run.
 */
#include "meta/levels/ChapterManager.h"

#include "tests/meta/EconomyFixture.h"

namespace {

ChapterManager& Chapters() { return ChapterManager::Instance(); }

using ChapterManagerTest = EconomyFixture;

TEST_F(ChapterManagerTest, SaveBeforeInitKeepsTheStoredChapter) {
  store.store().SetInt("UnlockChapter", 3);
  // Nothing has been loaded, so writing here would replace the stored 3 with a value the player
  // never reached.
  Chapters().Save();
  EXPECT_EQ(store.store().GetInt("UnlockChapter"), 3);
  Chapters().Init();
  EXPECT_EQ(Chapters().unlockChapter, 3);
  Chapters().unlockChapter = 4;
  Chapters().Save();
  EXPECT_EQ(store.store().GetInt("UnlockChapter"), 4);
}

TEST_F(ChapterManagerTest, OnlyChaptersUpToTheUnlockedOneAreOpen) {
  // The text "2" is refused although it looks like a number, because the key must hold an integer;
  // zero is refused since chapters count from 1.
  const struct {
    const char* stored;
    std::function<void(engine::KeyValueStore&)> arrange;
    bool opens1, opens2;
    bool warns;
  } cases[] = {
      {"nothing", [](auto&) {}, true, false, false},
      {"2", [](auto& s) { s.SetInt("UnlockChapter", 2); }, true, true, false},
      {"a text", [](auto& s) { s.SetString("UnlockChapter", "2"); }, true, false, true},
      {"0", [](auto& s) { s.SetInt("UnlockChapter", 0); }, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // Wipes the key of the previous row, which the "nothing" case depends on.
    store.store().DeleteAll();
    tables.log.Clear();
    c.arrange(store.store());
    Chapters().Init();
    EXPECT_EQ(Chapters().IsUnlockChapter(1), c.opens1);
    EXPECT_EQ(Chapters().IsUnlockChapter(2), c.opens2);
    EXPECT_EQ(tables.log.Contains("UnlockChapter", engine::LogLevel::Warning), c.warns);
  }
}

}  // namespace
