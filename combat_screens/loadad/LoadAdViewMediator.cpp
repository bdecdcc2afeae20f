/*
 * Starts the timed spin on each show request and ends it by hiding the view.
 */
#include "combat_screens/loadad/LoadAdViewMediator.h"

#include "combat_screens/loadad/LoadAdView.h"
#include "core/framework/PluginExtensions.h"
#include "engine/core/Time.h"

void LoadAdViewMediator::HandleNotification(const Mvc::Interfaces::NotificationPtr& notification) {
  if (notification->Name() != "LOADAD_VIEW_SHOW") return;
  LoadAdView& v = view();
  // A repeated request starts the full time afresh.
  PluginExtensions::CancelGracefully(v.RotateTimer);
  v.RotateTimer = Timer::Register(
      kShowSeconds, [this] { view().OnHide(nullptr); },
      [this](float) {
        // A frame of 0.05 s turns the icon by 18 degrees.
        component().loadingIcon->transform()->Rotate(engine::Vector3(0, 0, -360 * engine::Time::deltaTime));
      });
}
