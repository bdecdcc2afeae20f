/*
 * Polls the animator each frame until the watched state has played through, then handles the end
 * once. Play arms the watch and _IsPause disarms it; that flag marks a handled end and has nothing
 * to do with Pause, which only switches the animator off.
 */
#include "core/ui/AnimatorWidget.h"

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

void AnimatorWidget::Awake() {
  if (Animer == nullptr) Animer = GetComponent<engine::Animator>();
  _IsPause = false;
  _LayerIndex = 0;
}

void AnimatorWidget::Update() {
  if (_IsPause || Animer == nullptr) return;
  // 0.5 is halfway and 1 the end of the first pass, so a looping state also counts as finished
  // after one pass.
  if (Animer->GetCurrentAnimatorStateInfo(_LayerIndex).normalizedTime < 1) return;
  _IsPause = true;
  // Taken out first, so a callback that plays the next state keeps its own callback.
  std::function<void()> callback = std::move(finishCallback);
  finishCallback = nullptr;
  if (IsDestory) Destroy(gameObject());
  if (callback) callback();
}

void AnimatorWidget::Play(const std::string& state) {
  if (Animer == nullptr) {
    engine::Debug::LogWarning("AnimatorWidget " + name() + ": no animator to play " + state);
    return;
  }
  if (!Animer->enabled()) Animer->SetEnabled(true);
  // On an inactive object nothing starts: the flag and a stored callback stay as they are.
  if (!gameObject()->activeInHierarchy()) return;
  Animer->Play(state, -1, 0);
  _IsPause = false;
}

void AnimatorWidget::Play(const std::string& state, std::function<void()> callback) {
  // Stored before playing, so it is in place when the watch starts. The form without a callback
  // keeps the one already set.
  finishCallback = std::move(callback);
  Play(state);
}

void AnimatorWidget::Pause() {
  if (Animer != nullptr) Animer->SetEnabled(false);
}

void AnimatorWidget::Recover() {
  if (Animer != nullptr) Animer->SetEnabled(true);
}

void AnimatorWidget::AddStateInfo(int layerIndex) {
  if (Animer != nullptr && layerIndex >= 0 && layerIndex < Animer->layerCount()) {
    _LayerIndex = layerIndex;
    return;
  }
  // Also reached without an animator, whatever the index.
  _LayerIndex = 0;
  engine::Debug::LogError("动画层数错误：" + std::to_string(layerIndex));
}

void AnimatorWidget::Reflect(engine::Fields& f) {
  f("Animer", Animer);
  f("IsDestory", IsDestory);
}
