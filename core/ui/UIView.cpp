/*
 * Loads a screen's template once, sets it up and then switches its root on and off. OnShow picks
 * the step from the flags IsLoading, IsLoad, IsInit and IsShow: it starts a load, or shows the
 * root plainly or by a scale-in. CreateView ends in OnTemplateArrived, which fills Root before the
 * setup uses it and shows the screen in the same two ways. OnHide switches the root off and keeps
 * the instance.
 */
#include "core/ui/UIView.h"

#include "services/AnalyzeManager.h"

#include <cmath>
#include <utility>

#include "core/app/GameGlobalData.h"
#include "core/assets/AssetBundleManager.h"
#include "core/framework/TypeName.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "services/AnalyzeManager.h"

namespace {

using engine::Quaternion;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

void ResetLocalPose(Transform* t) {
  t->SetLocalPosition(Vector3::zero);
  t->SetLocalRotation(Quaternion::identity);
  t->SetLocalScale(Vector3::one);
}

Transform* Background(const engine::GameObject* root) { return root->transform()->Find(UIView::kBackgroundName); }

}  // namespace

void UIView::OnInit() {
  IsInit = true;
  // The inset works on Root, so OnInit must not run before the template has arrived.
  if (GameGlobalData::IsMatchTopScreen) ApplyTopScreenInset();
}

void UIView::OnLoad(Callback) {
  IsLoading = true;
  IsLoad = true;
}

void UIView::OnShow(Callback callback) {
  // Tested before IsLoad because OnLoad raises both flags together, and past this point Root would
  // still be empty.
  if (IsLoading) return;
  if (!IsLoad) {
    OnLoad(std::move(callback));
    return;
  }
  if (!IsInit) OnInit();
  if (IsNeedShowAnim) {
    ShowAnimated(std::move(callback));
    return;
  }
  if (IsShow) return;
  IsShow = true;
  Root->SetActive(true);
  if (callback) callback();
}

void UIView::OnHide(Callback) {
  if (!IsShow) return;
  IsShow = false;
  Root->SetActive(false);
  AnalyzeManager::Instance().UIViewClose(viewName);
}

void UIView::SetParent(Transform* parent) {
  if (parent && Root) Root->transform()->SetParent(parent, false);
}

void UIView::CreateView(const std::string& path, Transform* parent, Callback callback) {
  // "Menu.MainView" gives "MainView"; without a dot rfind gives npos, which plus one wraps to 0
  // and keeps the whole path.
  viewName = path.substr(path.rfind('.') + 1);
  std::string asset = "Assets.Project.Prefabs.UI." + path + ".prefab";
  engine::Ref<Transform> layer(parent);
  Game::ABSystem::AssetBundleManager::Instance()->Load(
      asset,
      [this, asset, layer, callback = std::move(callback)](std::shared_ptr<Game::ABSystem::AssetBundleInfo> info) {
        engine::GameObject* root = info ? info->Instantiate() : nullptr;
        if (!root) {
          // Not loading any more, so a later ShowView tries again.
          engine::Debug::LogError("Screen template did not load: " + asset);
          // IsLoad has to fall as well, or the next OnShow would go past the load and use an empty
          // Root.
          IsLoad = false;
          IsLoading = false;
          return;
        }
        OnTemplateArrived(root, layer.get(), callback);
      });
}

void UIView::OnTemplateArrived(engine::GameObject* root, Transform* parent, Callback callback) {
  Root = root;
  IsLoad = true;
  IsLoading = false;
  Transform* t = root->transform();
  t->SetParent(parent, false);
  ResetLocalPose(t);
  if (auto* rect = dynamic_cast<RectTransform*>(t)) rect->StretchToParent();
  if (!IsInit) OnInit();
  if (IsNeedShowAnim) {
    ShowAnimated(std::move(callback));
  } else if (!IsShow) {
    IsShow = true;
    root->SetActive(true);
    if (callback) callback();
  }
}

// IsShow rises at the start, so a second call during the scale-in returns, while the callback
// waits for the end.
void UIView::ShowAnimated(Callback callback) {
  if (IsShow) return;
  IsShow = true;
  Root->SetActive(true);
  Transform* root = Root->transform();
  engine::Ref<Transform> background(Background(Root.get()));
  if (background) {
    background->SetParent(root->parent(), true);
    background->SetAsFirstSibling();
  }
  // Scaled down after the background has moved out; the other way round the background would leave
  // with a scale of zero.
  root->SetLocalScale(Vector3::zero);
  engine::Tweens::Scale(root, 1.0f, kShowAnimSeconds)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([this, background, callback = std::move(callback)] {
        Transform* t = Root->transform();
        t->SetLocalScale(Vector3::one);
        if (background) {
          background->SetParent(t, false);
          background->SetAsFirstSibling();
          ResetLocalPose(background.get());
        }
        if (callback) callback();
      });
}

// The root's bottom edge rises by 14 and its top drops by 64; the background gets the opposite, so
// one stretched with zero offsets ends at -14 and +64, on the layer's edges again.
void UIView::ApplyTopScreenInset() {
  auto* rect = dynamic_cast<RectTransform*>(Root->transform());
  if (!rect) return;
  rect->SetOffsetMin(Vector2(0, 14));
  rect->SetOffsetMax(Vector2(0, -64));
  // The dimmed background still covers the whole layer.
  if (auto* background = dynamic_cast<RectTransform*>(Background(Root.get()))) {
    background->SetOffsetMin(background->offsetMin() - Vector2(0, 14));
    background->SetOffsetMax(background->offsetMax() + Vector2(0, 64));
  }
}

void UIView::AnchorUISDK(RectTransform* rect) {
  // A 2340 high screen with a safe height of 2208 lowers the top edge by 132.
  float unsafe = std::abs(static_cast<float>(engine::Screen::height) - engine::Screen::safeArea.height);
  rect->SetOffsetMax(rect->offsetMax() - Vector2(0, unsafe));
}

bool UIView::HasEveryWidget(engine::Component* component, const std::type_info& type) const {
  if (!component) {
    engine::Debug::LogError("Screen " + viewName + ": its root has no " + DemangledTypeName(type) +
                            "; the screen stays without its mediator");
    return false;
  }
  // Reflect lists the fields to the check, so a widget reference that a component leaves out of
  // Reflect is not tested.
  std::vector<std::string> unset =
      engine::UnsetReferenceFields([component](engine::Fields& f) { component->Reflect(f); });
  if (unset.empty()) return true;
  std::string names;
  for (const std::string& name : unset) names += (names.empty() ? "" : ", ") + name;
  engine::Debug::LogError("Screen " + viewName + ": " + DemangledTypeName(type) + " has no " + names +
                          "; the screen stays without its mediator");
  return false;
}
