/*
 * Anchors the HUD's top strip after the base setup; hiding ends the crosshair timer and any set
 * tween.
 */
#include "combat_screens/hud/BattleView.h"

#include "core/framework/PluginExtensions.h"

void BattleView::OnInit() {
  ScreenView::OnInit();
  if (component) AnchorUISDK(component->Top_tranform.get());
}

void BattleView::OnHide(Callback callback) {
  UIView::OnHide(std::move(callback));
  PluginExtensions::CancelGracefully(CursorAttenuationTimer);
  if (StopTween) StopTween();
}
