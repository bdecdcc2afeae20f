#pragma once
// A screen of the registry: a view that names its template and layer, takes
// its component from the template's root and registers its mediator under the
// mediator's class name on first-time setup.
//
//   class PauseView : public ScreenView<PauseView, PauseViewComponent, PauseViewMediator> {
//    public:
//     static constexpr const char* NAME = "PauseView";
//     static constexpr const char* PATH = "PauseView.ui_pauseview";
//     static constexpr int LAYER = GameGlobalData::LAYER_UI_90;
//   };
//
// The mediator is made with the view: Mediator(Self& view).

#include <memory>
#include <utility>

#include "core/mvc/ApplicationFacade.h"
#include "core/ui/UIView.h"
#include "core/ui/UIViewManager.h"

template <class Self, class Component, class Mediator>
class ScreenView : public UIView {
 public:
  using ComponentType = Component;
  using MediatorType = Mediator;

  const char* ClassName() const override { return Self::NAME; }

  void OnLoad(Callback callback) override {
    UIView::OnLoad(callback);
    CreateView(Self::PATH, UIViewManager::Instance().GetLayerTran(Self::LAYER), std::move(callback));
  }
  void OnInit() override {
    UIView::OnInit();
    IsNeedShowAnim = false;
    component = TakeComponent<Component>();
    if (component) {
      ApplicationFacade::Instance().RegisterMediator(std::make_shared<Mediator>(static_cast<Self&>(*this)));
    }
  }
  void OnRemove() override { ApplicationFacade::Instance().RemoveMediator(Mediator::NAME); }

  // The screen, found through its registered mediator; null before its first set-up.
  static Self* Registered() {
    auto mediator = ApplicationFacade::Instance().RetrieveMediator(Mediator::NAME);
    UIView* const* view = mediator ? mediator->ViewComponent().template TryGet<UIView*>() : nullptr;
    Self* screen = view ? static_cast<Self*>(*view) : nullptr;
    return screen && screen->component ? screen : nullptr;
  }

  engine::Ref<Component> component;
};
