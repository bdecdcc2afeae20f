#pragma once
// Base of the self-ending effects: while active it counts unscaled seconds and,
// after `duration` of them, calls back and hides itself. Whoever shows the
// effect activates it again. A negative `duration` never ends by itself.
//
// The engine's creation hook runs OnAwake and the first-frame hook OnStart, so
// the kinds below extend those.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"

class EffectComponent : public engine::Behaviour {
 public:
  using CompleteHandler = std::function<void(EffectComponent*)>;

  virtual void OnPlay();
  // Stops the clock and hides the object.
  virtual void OnClear();
  virtual void OnAwake();
  virtual void OnStart() {}

  void Awake() final { OnAwake(); }
  void Start() final { OnStart(); }
  void Update() override;

  void Reflect(engine::Fields& f) override { f("duration", duration); }

  const CompleteHandler& onComplete() const { return _onComplete; }
  void SetOnComplete(CompleteHandler handler) { _onComplete = std::move(handler); }
  engine::Transform* tran() const { return _tran.get(); }

  bool isDirty = false;  // playing
  float duration = -1;   // unscaled seconds of one showing; negative: until hidden by hand
  float _timer = 0;

 protected:
  CompleteHandler _onComplete;
  engine::Ref<engine::Transform> _tran;
};
