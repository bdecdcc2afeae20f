#pragma once
// Whether the player has rated the game; the rating prompt opens at a few
// levels until then.

#include "core/framework/Singleton.h"

class GradeManager : public Singleton<GradeManager> {
 public:
  // Reads "hasGrade".
  void Init();
  // Writes "hasGrade"; nothing before Init has run.
  void SaveDB();

  void SetHasGrade() { hasGrade = 1; }
  bool HasGrade() const { return hasGrade == 1; }
  // Unrated and at one of the prompt's levels.
  bool IsPopView() const;

  int hasGrade = 0;  // 1 once rated

 private:
  friend class Singleton<GradeManager>;
  GradeManager() = default;

  bool _loaded = false;
};
