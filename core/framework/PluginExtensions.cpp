/*
 * Stops timers through shared handles; releasing cancels first, because dropping one handle leaves
 * the manager's copy running.
 */
#include "core/framework/PluginExtensions.h"

void PluginExtensions::CancelGracefully(const std::shared_ptr<Timer>& timer, const std::function<void()>& onComplete) {
  if (!timer || timer->isCancelled()) return;
  timer->Cancel();
  if (onComplete) onComplete();
}

void PluginExtensions::CancelAndRelease(std::shared_ptr<Timer>& timer) {
  CancelGracefully(timer);
  timer.reset();
}
