#pragma once
// The game clock: the device's Unix time taken when the native SDK reports a
// successful start, advanced by the real time since. Before that sync it reads
// the seconds since the application started.

#include "core/framework/Singleton.h"
#include "engine/core/Event.h"

class TimeManager : public Singleton<TimeManager> {
 public:
  double ServerTime = 0;          // Unix seconds given at the last sync
  double ValidStartGameTime = 0;  // real seconds since start-up at the last sync
  bool IsSuccessSync = false;

  // Anchors the clock at `time` (Unix seconds), then tells `onSync`.
  void Sync(double time);
  // Unix seconds now (seconds since start-up before a sync).
  double GetSystemTime() const;

  // Runs after every sync, so that the sign-in state is evaluated against the new clock.
  engine::Event<> onSync;

 private:
  friend class Singleton<TimeManager>;
  TimeManager() = default;
};
