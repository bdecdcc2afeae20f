#pragma once
// Watches an animator's current state on one layer and reports its end: when
// the state's normalised time reaches 1 the finish callback runs once, the
// object is destroyed when `IsDestory` is set, and watching stops until the
// next Play.

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

class AnimatorWidget : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> Animer;  // the one beside it when unset
  bool IsDestory = false;
  std::function<void()> finishCallback;

  // Plays `state` from its start on the animator, enabling it first.
  void Play(const std::string& state);
  void Play(const std::string& state, std::function<void()> callback);
  void SetCallback(std::function<void()> callback) { finishCallback = std::move(callback); }
  // Disable and enable the animator.
  void Pause();
  void Recover();
  // Watches layer `layerIndex`; an index the animator lacks is logged and layer 0 watched.
  void AddStateInfo(int layerIndex);

  int layerIndex() const { return _LayerIndex; }
  bool finished() const { return _IsPause; }

  void Awake() override;
  void Update() override;
  void Reflect(engine::Fields& fields) override;

 private:
  int _LayerIndex = 0;
  bool _IsPause = false;  // the end has been handled
};
