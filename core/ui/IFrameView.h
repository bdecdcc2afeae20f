/*
 * Pure virtual lifecycle of a screen; loading, showing and hiding take a callback, so an
 * implementation may finish them after the call returns.
 */
#pragma once
// What the screen registry asks of every screen.

#include <functional>

class IFrameView {
 public:
  using Callback = std::function<void()>;

  virtual ~IFrameView() = default;
  virtual void OnInit() = 0;
  virtual void OnLoad(Callback callback) = 0;
  virtual void OnShow(Callback callback) = 0;
  virtual void OnHide(Callback callback) = 0;
  virtual void OnDestory() = 0;
  virtual void OnRegister() = 0;
  virtual void OnRemove() = 0;
};
