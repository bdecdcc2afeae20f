/*
 * Declares how a state machine manager is driven: updated with elapsed times, paused, resumed and
 * shut down.
 */
#pragma once

namespace MerrowGames::Framework::Fsm {

class IFsmManager {
 public:
  virtual ~IFsmManager() = default;
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Pause() = 0;
  virtual void OnResume() = 0;
  virtual void Shutdown() = 0;
};

}  // namespace MerrowGames::Framework::Fsm
