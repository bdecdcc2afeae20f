/*
 * Keeps the map of screens by class name and the map of layer transforms by number, and derives
 * the UI camera's size from the screen. The constructor finds camera and canvas and computes the
 * sizes; UIViewInit then fills the screen map and the layer map. ShowView looks a screen up, and
 * Shown passes the request on to it and reports it. GetLayerTran answers from the layer map, so
 * the layers must be made before a screen is put on one.
 */
#include "core/ui/UIViewManager.h"

#include "services/AnalyzeManager.h"

#include <stdexcept>

#include "combat_screens/continue/ContinueView.h"
#include "combat_screens/guidance/GuidanceView.h"
#include "combat_screens/hud/BattleView.h"
#include "combat_screens/loadad/LoadAdView.h"
#include "combat_screens/pause/PauseView.h"
#include "combat_screens/result/ResultView.h"
#include "combat_screens/skill/SkillView.h"
#include "combat_screens/tryuse/TryUseView.h"
#include "core/app/GameGlobalData.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/TipView.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "meta/airdrop/AirDropView.h"
#include "meta/boxes/BoxRewardTypeView.h"
#include "meta/boxes/BoxRewardView.h"
#include "meta/debug/GMView.h"
#include "meta/exchange/ConvertCoinView.h"
#include "meta/exchange/ConvertStrengthView.h"
#include "meta/freediamonds/GetDiamondsView.h"
#include "meta/goldpool/OnlineRevenueView.h"
#include "meta/levels/SelectLevelView.h"
#include "meta/menu/MainView.h"
#include "meta/missions/DailyMissionView.h"
#include "meta/piggybank/PiggyBankView.h"
#include "meta/rating/GradeView.h"
#include "meta/settings/SettingView.h"
#include "meta/shop/NewShopView.h"
#include "meta/shop/PushShopView.h"
#include "meta/shop/ShopView.h"
#include "meta/signin/SignInView.h"
#include "meta/weaponshop/WeaponShopView.h"
#include "meta/weaponshop/WeaponUnlockView.h"
#include "services/AnalyzeManager.h"

namespace {

// A missing object and a missing component are both logged and give an empty reference, so users
// of the result must test it.
template <class C>
engine::Ref<C> FindComponent(const char* path) {
  engine::GameObject* go = engine::GameObject::Find(path);
  C* component = go ? go->GetComponent<C>() : nullptr;
  if (!component) engine::Debug::LogError(std::string("UIViewManager: nothing to use at ") + path);
  return component;
}

void ResetAndStretch(engine::Transform* t) {
  t->SetLocalPosition(engine::Vector3::zero);
  t->SetLocalRotation(engine::Quaternion::identity);
  t->SetLocalScale(engine::Vector3::one);
  if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) rect->StretchToParent();
}

}  // namespace

UIViewManager::UIViewManager()
    : _mainCamera(FindComponent<engine::Camera>(kMainCameraPath)),
      _mainCanvas(FindComponent<engine::Canvas>(kMainCanvasPath)),
      _facade(ApplicationFacade::Instance()) {
  float w = static_cast<float>(engine::Screen::width);
  float h = static_cast<float>(engine::Screen::height);
  // The view stays 10.8 units wide whatever the aspect ratio: 1080 by 1920 gives 10.8 / (0.5625 *
  // 2) = 9.6, so screenHeight is 19.2 and screenWide 10.8; a taller screen grows in height alone.
  float orthographicSize = _devWidth / ((w / h) * 2);
  if (_mainCamera) _mainCamera->orthographicSize = orthographicSize;
  screenHeight = 2 * orthographicSize;
  screenWide = 2 * orthographicSize * w / h;
  uiWide = w;
  uiHeight = h;
  _curDevWidth = 1080;
  // 720 by 1280 pixels give a height of 1920 for the fixed width of 1080.
  _curDevHeight = 1080 * h / w;
  // With a canvas scale of 0.01 and 1080 pixels this is 5.4; without a canvas it stays as it was.
  if (_mainCanvas) Screen_WF = _mainCanvas->transform()->lossyScale().x * w * 0.5f;
}

// Meant to run once: a second call would log the screens as duplicates and then throw on the first
// canvas layer that exists.
void UIViewManager::UIViewInit() {
  RegisterViewInit();
  LayerInit();
}

void UIViewManager::RegisterViewInit() {
  RegisterView(std::make_unique<MainView>());
  RegisterView(std::make_unique<BattleView>());
  RegisterView(std::make_unique<TipView>());
  RegisterView(std::make_unique<SettingView>());
  RegisterView(std::make_unique<ContinueView>());
  RegisterView(std::make_unique<ResultView>());
  RegisterView(std::make_unique<SelectLevelView>());
  RegisterView(std::make_unique<AirDropView>());
  RegisterView(std::make_unique<OnlineRevenueView>());
  RegisterView(std::make_unique<ConvertCoinView>());
  RegisterView(std::make_unique<ConvertStrengthView>());
  RegisterView(std::make_unique<GetDiamondsView>());
  RegisterView(std::make_unique<TryUseView>());
  RegisterView(std::make_unique<WeaponShopView>());
  RegisterView(std::make_unique<PauseView>());
  RegisterView(std::make_unique<WeaponUnlockView>());
  RegisterView(std::make_unique<DailyMissionView>());
  RegisterView(std::make_unique<PiggyBankView>());
  RegisterView(std::make_unique<GradeView>());
  RegisterView(std::make_unique<GuidanceView>());
  RegisterView(std::make_unique<LoadAdView>());
  RegisterView(std::make_unique<SkillView>());
  RegisterView(std::make_unique<SignInView>());
  RegisterView(std::make_unique<BoxRewardView>());
  RegisterView(std::make_unique<BoxRewardTypeView>());
  RegisterView(std::make_unique<ShopView>());
  RegisterView(std::make_unique<PushShopView>());
  RegisterView(std::make_unique<NewShopView>());
  RegisterView(std::make_unique<GMView>());
}

void UIViewManager::RegisterView(std::unique_ptr<UIView> view) {
  // Find looks up T::NAME, so ClassName must return that same text or ShowView will not reach the
  // screen.
  std::string name = view->ClassName();
  if (_viewDic.contains(name)) {
    engine::Debug::LogError("View register is contain:" + name);
    return;
  }
  // Called after the duplicate test, so a rejected screen is destroyed without its OnRegister
  // having run.
  view->OnRegister();
  _viewDic.emplace(std::move(name), std::move(view));
}

void UIViewManager::LayerInit() {
  // The number is both key and sort order, so layer 130 is drawn over layer 20.
  for (int layer : {GameGlobalData::LAYER_UI_20, GameGlobalData::LAYER_UI_50, GameGlobalData::LAYER_UI_60,
                    GameGlobalData::LAYER_UI_80, GameGlobalData::LAYER_UI_90, GameGlobalData::LAYER_UI_100,
                    GameGlobalData::LAYER_UI_110, GameGlobalData::LAYER_UI_130}) {
    SetUILayer(layer, layer);
  }
  for (int layer :
       {GameGlobalData::LAYER_70, GameGlobalData::LAYER_75, GameGlobalData::LAYER_85, GameGlobalData::LAYER_120}) {
    SetSceneLayer(layer, layer);
  }
}

void UIViewManager::SetUILayer(int layer, int sortOrder) {
  // Throws before anything is made, so a repeated number leaves no stray canvas.
  if (_layerDic.contains(layer)) throw std::runtime_error("UILayer name is exist" + std::to_string(layer));
  auto uiLayer = engine::Resources::Load<engine::Template>(kUILayerResource);
  auto* canvas = uiLayer && uiLayer->root() ? uiLayer->root()->GetComponent<engine::Canvas>() : nullptr;
  if (!canvas) {
    engine::Debug::LogError("UIViewManager: the built-in UILayer has no canvas; no layer " + std::to_string(layer));
    return;
  }
  engine::GameObject* go = engine::Object::Instantiate(uiLayer->root());
  // From here canvas means the copy's; keeping the template's pointer would rename and sort the
  // template itself.
  canvas = go->GetComponent<engine::Canvas>();
  go->AddComponent<engine::GraphicRaycaster>();
  if (_mainCanvas) go->transform()->SetParent(_mainCanvas->transform(), false);
  // Needs the parent set first, since the stretch is relative to it.
  ResetAndStretch(go->transform());
  canvas->SetName("LayerUI_" + std::to_string(layer));
  canvas->SetSortingOrder(sortOrder);
  _layerDic.emplace(layer, GameLayer{layer, go->transform()});
}

void UIViewManager::SetSceneLayer(int key, int) {
  engine::GameObject* gameManager = engine::GameObject::Find("GameManager");
  engine::GameObject* go =
      engine::GameObject::Create("Layer_" + std::to_string(key), gameManager ? gameManager->transform() : nullptr);
  // Sets the world position, so the layer sits at the origin wherever GameManager stands.
  go->transform()->SetPosition(engine::Vector3::zero);
  _layerDic[key] = GameLayer{key, go->transform()};
}

engine::Transform* UIViewManager::GetLayerTran(int key) {
  auto it = _layerDic.find(key);
  // An entry whose transform reference is empty counts as missing too.
  if (it != _layerDic.end() && it->second.Tran) return it->second.Tran.get();
  engine::Debug::LogError("GetLayerTran Key is not contains:" + std::to_string(key));
  // Made on the first miss and kept across scene loads; callers get a usable parent rather than
  // null.
  if (!_errorObj) {
    _errorObj = engine::GameObject::Create("ErrorObj");
    engine::Object::DontDestroyOnLoad(_errorObj.get());
  }
  return _errorObj->transform();
}

void UIViewManager::Shown(UIView& view, IFrameView::Callback callback) {
  // OnShow goes first because a first showing sets viewName on its way through CreateView.
  view.OnShow(std::move(callback));
  AnalyzeManager::Instance().UIViewShow(view.viewName);
}
