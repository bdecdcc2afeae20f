#pragma once
// The debug screen's combat overrides for the rest of the run; 0 means no
// override. Nothing is stored. Its first use installs the shot interval and
// bullet speed as the gun tuning's overrides, so the guns read them from then on.

#include "core/framework/Singleton.h"

class GMManager : public Singleton<GMManager> {
 public:
  int focal = 0;       // set by the debug screen; nothing reads it
  int vibrate = 0;     // above 0: the strength of each shot's light vibration, in ms
  float interval = 0;  // above 0: seconds between shots of every gun
  int speed = 0;       // above 0: every gun's bullet speed

 private:
  friend class Singleton<GMManager>;
  GMManager();
};
