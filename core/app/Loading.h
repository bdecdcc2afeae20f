#pragma once
// The controller of the scene "Loading": the first loading panel (while "Main"
// loads at start-up), the second (while a battle scene loads) and the consent
// panel. It reads the bundle table, then asks for consent, and once consent is
// given keeps itself across scene loads and loads "Main". The settings screen
// opens the privacy pages through it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GamePrivacy;

class Loading : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> obj_loading1;  // shown while "Main" loads at start-up
  engine::Ref<engine::GameObject> obj_loading2;  // shown while a battle scene loads
  engine::Ref<engine::GameObject> obj_privacy;   // the consent panel
  engine::Ref<engine::Image> slider, slider_2;   // the bars of the two panels (filled images)
  engine::Ref<engine::Text> parTxt, parTxt_2;    // their numbers
  int curPercent = 0;                            // loading total so far, 0 to 100
  bool isInit = false;                           // the first loading has been closed
  std::string tempLoadSceneName;                 // the scene whose load is under way
  engine::Ref<GamePrivacy> gamePrivacy;

  void Reflect(engine::Fields& fields) override;
  void Awake() override;
  // Loading is over: the next one starts from 0.
  void OnDisable() override;
  void OnDestroy() override;

  // Continues once consent is given: the first loading panel replaces the consent panel.
  void LoadingInit();
  // Keeps this object across scene loads and starts loading "Main".
  void Init();
  // Both bars filled to percentage / 100, both numbers showing it (no "%").
  void SetLoadingPercentage(int percentage);
  // When the first loading has not been closed yet: closes it, so later scene loads report.
  void CloseFirstLoading();
  // The second panel for a battle load.
  void LoadBattleScene();
  // Loads a battle's scene behind the second panel and lets go of assets nothing holds. The scene
  // to leave is not used: the load replaces the loaded scenes.
  void ChangeScene(const std::string& loadSceneName, const std::string& unLoadSceneName = {});
  // Unloads the scene of that path or name (logged when there is none), then loads "Transition".
  void EndUnLoadScence(const std::string& unLoadSceneName);
  // The flat grey ambient light of the menu.
  static void ResetAbientMode();
  // The privacy pages, from the settings screen. The loading object is hidden again once the page is
  // handed to the browser, so nothing is left covering the game.
  void MainShowPolicy();
  void MainShowAgreement();

 private:
  // After the bundle table and the configuration tables: the interface texts, then the consent.
  void LoadConfigFinish();
  engine::Coroutine LoadScenes(std::string sceneName);
  void OnSceneLoaded(engine::Scene scene);
  void ShowConsentPanel();

  int sceneLoadedToken_ = 0;
};
