/*
 * Looks the main menu up afresh on each call and answers with a button's current position, or the
 * origin when there is no menu.
 */
#include "meta/MenuPoints.h"

#include <memory>

#include "core/mvc/ApplicationFacade.h"
#include "engine/ui/Button.h"
#include "meta/menu/MainView.h"
#include "meta/menu/MainViewMediator.h"

namespace {

const MainViewComponent* Menu() {
  // The cast gives null both for a missing mediator and for one of another type.
  auto mediator = std::dynamic_pointer_cast<MainViewMediator>(
      ApplicationFacade::Instance().RetrieveMediator(MainViewMediator::NAME));
  return mediator ? mediator->view().component.get() : nullptr;
}

}  // namespace

engine::Vector3 GoldPoolButtonPoint() {
  const MainViewComponent* menu = Menu();
  return menu ? menu->btn_collectCoin->transform()->position() : engine::Vector3::zero;
}

engine::Vector3 SupplyButtonPoint() {
  const MainViewComponent* menu = Menu();
  return menu ? menu->btn_Supply->transform()->position() : engine::Vector3::zero;
}
