/*
 * Tests when the rating prompt is due and how the rated flag is stored. The level cases run on one
 * loaded manager, while the storage cases write or reopen the key-value store around Init and
 * SaveDB.
 */
#include "meta/rating/GradeManager.h"

#include "engine/io/KeyValueStore.h"
#include "tests/meta/FeatureFixture.h"

namespace {

TEST_F(FeatureFixture, ThePromptComesAtItsLevelsUntilRated) {
  GradeManager& grade = GradeManager::Instance();
  grade.Init();
  struct Case {
    // Due at 6, 16 and 36 but not at 26, so the levels are not simply every tenth one.
    int level;
    bool prompt;
  } cases[] = {{5, false}, {6, true}, {7, false}, {16, true}, {26, false}, {36, true}};
  for (const Case& c : cases) {
    ReachLevel(c.level);
    EXPECT_EQ(grade.IsPopView(), c.prompt) << c.level;
  }
  grade.SetHasGrade();
  EXPECT_FALSE(grade.IsPopView());
}

TEST_F(FeatureFixture, TheRatedFlagSurvivesARestart) {
  GradeManager& grade = GradeManager::Instance();
  grade.Init();
  EXPECT_FALSE(grade.HasGrade());
  grade.SetHasGrade();
  grade.SaveDB();
  store.Reopen();
  // Clears the flag in memory, so a true result after Init must have come from the store.
  grade.hasGrade = 0;
  grade.Init();
  EXPECT_TRUE(grade.HasGrade());
}

TEST_F(FeatureFixture, ADamagedRatedFlagReadsUnrated) {
  for (int stored : {-1, 0}) {
    engine::KeyValueStore::Default().SetInt("hasGrade", stored);
    GradeManager::Instance().Init();
    EXPECT_FALSE(GradeManager::Instance().HasGrade());
  }
  engine::KeyValueStore::Default().SetString("hasGrade", "yes");
  GradeManager::Instance().Init();
  EXPECT_FALSE(GradeManager::Instance().HasGrade());
  EXPECT_TRUE(Warned("hasGrade"));
}

// SaveDB runs here without Init before it; writing the unloaded flag would replace the stored 1.
TEST_F(FeatureFixture, ARatingFlagThatHasNotLoadedKeepsTheStoredOne) {
  engine::KeyValueStore::Default().SetInt("hasGrade", 1);
  GradeManager::Instance().SaveDB();
  EXPECT_EQ(engine::KeyValueStore::Default().GetInt("hasGrade", 0), 1);
}

}  // namespace
