/*
 * Runs the base hide first, then cancels and releases the timer.
 */
#include "combat_screens/loadad/LoadAdView.h"

#include "core/framework/PluginExtensions.h"

void LoadAdView::OnHide(Callback callback) {
  UIView::OnHide(std::move(callback));
  PluginExtensions::CancelAndRelease(RotateTimer);
}
