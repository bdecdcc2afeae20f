/*
 * Keeps the rated flag in memory between Init, which reads it from the store, and SaveDB, which
 * writes it back; a new rating outlasts the run only once SaveDB has followed it.
 */
#include "meta/rating/GradeManager.h"

#include "core/data/StoredInt.h"
#include "core/data/StoredState.h"
#include "engine/io/KeyValueStore.h"
#include "meta/levels/LevelOpenFuncManager.h"

namespace {
constexpr const char* kHasGrade = "hasGrade";
}

void GradeManager::Init() {
  hasGrade = StoredInt::Read(kHasGrade, 0, StoredInt::IsCount);
  _loaded = true;
}

void GradeManager::SaveDB() {
  if (!StoredState::CanSave(_loaded, "GradeManager")) return;
  engine::KeyValueStore::Default().SetInt(kHasGrade, hasGrade);
}

bool GradeManager::IsPopView() const { return !HasGrade() && LevelOpenFuncManager::Instance().IsOpenComment(); }
