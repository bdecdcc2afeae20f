#pragma once
// Base of every screen. A screen is built from its template the first time it
// is shown, put on its layer and then only shown and hidden for the rest of
// the run:
//
//   registered -> loading (first OnShow) -> loaded and shown -> hidden <-> shown
//
// OnShow drops its callback while the template is still loading or when the
// screen already shows; otherwise the callback (the screen's opening
// notification) runs once the screen is up. Each screen names its template
// and layer in OnLoad and takes its component and registers its mediator in
// OnInit (see ScreenView).

#include <string>
#include <string_view>
#include <typeinfo>

#include "core/ui/IFrameView.h"
#include "engine/core/GameObject.h"

namespace engine {
class RectTransform;
}

class UIView : public IFrameView {
 public:
  static constexpr const char* kBackgroundName = "img_bg_base";  // the dimmed background of a dialog
  static constexpr float kShowAnimSeconds = 0.4f;

  // The class's own name, the key of the screen registry.
  virtual const char* ClassName() const = 0;

  void OnInit() override;
  void OnLoad(Callback callback) override;
  void OnShow(Callback callback) override;
  void OnHide(Callback callback) override;
  void OnDestory() override {}
  void OnRegister() override {}
  void OnRemove() override {}
  // Moves the root under `parent`; nothing for an empty parent.
  virtual void SetParent(engine::Transform* parent);

  // Requests "Assets.Project.Prefabs.UI." + path + ".prefab"; once it arrives the root is made
  // under `parent`, the screen initialised and shown, and `callback` run.
  void CreateView(const std::string& path, engine::Transform* parent, Callback callback);

  // Lowers the rect's top edge out of the screen's unsafe area (a notch).
  static void AnchorUISDK(engine::RectTransform* rect);

  bool IsInit = false;     // first-time setup done
  bool IsLoad = false;     // the template load has been started
  bool IsLoading = false;  // the template load is under way
  bool IsShow = false;
  engine::Ref<engine::GameObject> Root;
  std::string viewName;         // the last dotted part of the template path
  bool IsNeedShowAnim = false;  // enter with a 0.4 s scale-in

 protected:
  // The screen's component on its root, with every widget reference set; null, logged, when
  // the template lacks it or leaves a widget unset: the screen then stays without its mediator.
  template <class Component>
  Component* TakeComponent() const {
    Component* component = Root->GetComponent<Component>();
    return HasEveryWidget(component, typeid(Component)) ? component : nullptr;
  }

 private:
  void OnTemplateArrived(engine::GameObject* root, engine::Transform* parent, Callback callback);
  // Shows the root scaled in from 0, the background held still behind it meanwhile.
  void ShowAnimated(Callback callback);
  void ApplyTopScreenInset();
  bool HasEveryWidget(engine::Component* component, const std::type_info& type) const;
};
