#pragma once
// The screen registry and the layers. UIViewInit registers the 29 screens of
// the game and creates the canvas layers (20 to 130, each a canvas sorted by
// its number under the main canvas) and the scene layers (70, 75, 85, 120,
// plain parents of world objects). Screens are opened and closed by class:
//
//   UIViewManager::Instance().ShowView<PauseView>("PAUSE_VIEW_INIT");
//
// ShowView loads the screen's template on first use, shows it and then sends
// the notification; a screen that already shows, or is still loading, is
// left alone and gets no notification.
//
// Made by the first Instance(), which looks up "GameManager/UICamAndCanvas/
// UICamera" and ".../MainCanvas" and takes the facade: call it once the scene
// "Main" stands, before any mediator exists.

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "core/framework/Timer.h"
#include "core/mvc/Interfaces.h"
#include "core/ui/UIView.h"
#include "engine/core/Debug.h"
#include "engine/core/Value.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

class UIViewManager : public Singleton<UIViewManager> {
 public:
  struct GameLayer {
    int Layer;
    engine::Ref<engine::Transform> Tran;
  };

  static constexpr const char* kUILayerResource = "UILayer";
  static constexpr const char* kMainCameraPath = "GameManager/UICamAndCanvas/UICamera";
  static constexpr const char* kMainCanvasPath = "GameManager/UICamAndCanvas/MainCanvas";

  // The screens, then the layers.
  void UIViewInit();
  void RegisterViewInit();
  // Keyed by the view's class name; a second screen of one name is logged and dropped.
  void RegisterView(std::unique_ptr<UIView> view);
  void LayerInit();
  // A canvas layer from the built-in "UILayer" template; throws for a number already made.
  void SetUILayer(int layer, int sortOrder);
  // An empty object "Layer_" + key under "GameManager"; `sortOrder` is not used.
  void SetSceneLayer(int key, int sortOrder);

  // A missing key is logged and answers the one shared "ErrorObj".
  engine::Transform* GetLayerTran(int key);

  template <class T>
  void ShowView() {
    if (UIView* view = Find<T>()) Shown(*view, nullptr);
  }
  // Sends `notificationName` with `body` once the screen shows (an empty body too).
  template <class T>
  void ShowView(const std::string& notificationName, engine::Value body = {}) {
    if (UIView* view = Find<T>())
      Shown(*view, [this, notificationName, body] { _facade.SendNotification(notificationName, body); });
  }
  template <class T>
  void ShowView(const std::string& notificationName, std::vector<engine::Value> bodys) {
    if (UIView* view = Find<T>()) {
      Shown(*view, [this, notificationName, bodys] { _facade.SendNotification(notificationName, bodys); });
    }
  }
  template <class T>
  void ShowView(const std::string& notificationName, std::initializer_list<engine::Value> bodys) {
    ShowView<T>(notificationName, std::vector<engine::Value>(bodys));
  }
  // The same after `time` seconds of scaled game time.
  template <class T>
  void ShowView(const std::string& notificationName, float time, engine::Value body) {
    Timer::Register(time, [this, notificationName, body] { ShowView<T>(notificationName, body); });
  }
  template <class T>
  void HideView() {
    if (UIView* view = Find<T>()) view->OnHide(nullptr);
  }
  engine::Camera* mainCamera() const { return _mainCamera.get(); }
  engine::Canvas* mainCanvas() const { return _mainCanvas.get(); }
  float screenWideHalf() const { return screenWide * 0.5f; }
  float screenHeightHalf() const { return screenHeight * 0.5f; }
  float uiWideHalf() const { return uiWide * 0.5f; }
  float uiHeightHalf() const { return uiHeight * 0.5f; }
  float GetCurWidth() const { return _curDevWidth; }
  float GetCurHeight() const { return _curDevHeight; }
  float curDevWidth() const { return _curDevWidth; }

  float screenHeight = 0;  // the UI camera's view in world units
  float screenWide = 0;
  float uiWide = 0;  // the screen in pixels
  float uiHeight = 0;
  static inline float Screen_WF = 0;  // half the screen's width in the main canvas's world units

 private:
  friend class Singleton<UIViewManager>;
  UIViewManager();

  template <class T>
  UIView* Find() {
    auto it = _viewDic.find(T::NAME);
    if (it != _viewDic.end()) return it->second.get();
    engine::Debug::LogError(std::string("ShowView is null:") + T::NAME);
    return nullptr;
  }
  void Shown(UIView& view, IFrameView::Callback callback);

  std::map<std::string, std::unique_ptr<UIView>, std::less<>> _viewDic;
  std::map<int, GameLayer> _layerDic;
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<engine::Canvas> _mainCanvas;
  Mvc::Interfaces::IFacade& _facade;
  engine::Ref<engine::GameObject> _errorObj;
  float _devWidth = 10.8f;    // the UI camera's world width
  float _curDevWidth = 1080;  // the reference canvas, in pixels of a 1080-wide screen
  float _curDevHeight = 1920;
};
