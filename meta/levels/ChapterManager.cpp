#include "meta/levels/ChapterManager.h"

#include "combat/battle/StoredInt.h"
#include "engine/core/Debug.h"

void ChapterManager::Init() {
  unlockChapter = StoredInt::Read(kKey, 1, [](int chapter) { return chapter >= 1; });
  _loaded = true;
}

void ChapterManager::Save() {
  if (!_loaded) {
    engine::Debug::LogWarning("ChapterManager.Save before Init: the stored chapter is kept");
    return;
  }
  _prefs.SetInt(kKey, unlockChapter);
}

bool ChapterManager::IsUnlockChapter(int chapterId) const { return unlockChapter >= chapterId; }
