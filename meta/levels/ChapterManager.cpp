#include "meta/levels/ChapterManager.h"

#include "engine/core/Debug.h"
#include "meta/StoredValues.h"

void ChapterManager::Init() {
  unlockChapter = StoredValues::ReadInt(_prefs, kKey, 1, 1);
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
