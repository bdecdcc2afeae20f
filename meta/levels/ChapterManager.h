#pragma once
// The highest unlocked chapter of the chapter select screen, stored under
// "UnlockChapter". Nothing raises it yet, so only chapter 1 is open.

#include "core/data/GamePrefs.h"
#include "core/framework/Singleton.h"

class ChapterManager : public Singleton<ChapterManager> {
 public:
  static constexpr const char* kKey = "UnlockChapter";

  int unlockChapter = 1;

  // Reads the stored chapter (default 1; damage is logged and reads 1).
  void Init();
  // Writes it; before Init it keeps what is stored.
  void Save();
  bool IsUnlockChapter(int chapterId) const;

 private:
  friend class Singleton<ChapterManager>;
  ChapterManager() = default;

  GamePrefs _prefs;
  bool _loaded = false;
};
