/*
 * Anchors the root's RectTransform after base initialisation, and calls closeAction once the base
 * hide returns.
 */
#include "meta/menu/MainView.h"

#include "engine/ui/RectTransform.h"

void MainView::OnInit() {
  ScreenView::OnInit();
  if (auto* rect = dynamic_cast<engine::RectTransform*>(Root->transform())) AnchorUISDK(rect);
}

void MainView::OnHide(Callback callback) {
  UIView::OnHide(std::move(callback));
  if (closeAction) closeAction();
}
