#pragma once
// Keeps at most one of its toggles on (exactly one unless `allowSwitchOff`).

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // `toggle` came on: every other one goes off.
  void NotifyToggleOn(Toggle* toggle, bool notify = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);
  // With switch-off forbidden, the first toggle comes on when none is.
  void EnsureValidState();

  void Start() override { EnsureValidState(); }
  void Reflect(Fields& fields) override;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
