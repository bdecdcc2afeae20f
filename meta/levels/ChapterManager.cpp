/*
 * Loads, saves and compares one number, the highest unlocked chapter; every chapter up to it is
 * open, so 3 opens chapters 1 to 3.
 */
#include "meta/levels/ChapterManager.h"

#include "core/data/StoredInt.h"
#include "core/data/StoredState.h"

void ChapterManager::Init() {
  unlockChapter = StoredInt::Read(kKey, 1, [](int chapter) { return chapter >= 1; });
  _loaded = true;
}

void ChapterManager::Save() {
  if (!StoredState::CanSave(_loaded, "ChapterManager")) return;
  _prefs.SetInt(kKey, unlockChapter);
}

bool ChapterManager::IsUnlockChapter(int chapterId) const { return unlockChapter >= chapterId; }
