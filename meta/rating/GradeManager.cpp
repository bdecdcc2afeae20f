#include "meta/rating/GradeManager.h"

#include "engine/io/KeyValueStore.h"
#include "meta/StoredState.h"
#include "meta/StoredValues.h"
#include "meta/levels/LevelOpenFuncManager.h"

namespace {
constexpr const char* kHasGrade = "hasGrade";
}

void GradeManager::Init() {
  hasGrade = StoredValues::Int(kHasGrade, engine::KeyValueStore::Default().GetInt(kHasGrade, 0), 0, 0);
  _loaded = true;
}

void GradeManager::SaveDB() {
  if (!StoredState::CanSave(_loaded, "GradeManager")) return;
  engine::KeyValueStore::Default().SetInt(kHasGrade, hasGrade);
}

bool GradeManager::IsPopView() const { return !HasGrade() && LevelOpenFuncManager::Instance().IsOpenComment(); }
