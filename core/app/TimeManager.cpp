/*
 * Adds the real time passed since the last sync to the synced time: Sync(1000) at second 12 reads
 * 1008 at second 20.
 */
#include "core/app/TimeManager.h"

#include "engine/core/Engine.h"

namespace {
double RealtimeSinceStartup() { return engine::Engine::Current().clock().RealtimeSinceStartup(); }
}  // namespace

void TimeManager::Sync(double time) {
  ServerTime = time;
  ValidStartGameTime = RealtimeSinceStartup();
  IsSuccessSync = true;
  onSync.Invoke();
}

double TimeManager::GetSystemTime() const { return ServerTime + (RealtimeSinceStartup() - ValidStartGameTime); }
