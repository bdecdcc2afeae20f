/*
 * Drives start-up from asset bundles through configuration tables to consent, then loads scenes
 * behind one of two progress panels. Awake starts the chain through callbacks, LoadingInit
 * continues it after consent, and the LoadScenes coroutine does the waiting and loading.
 * tempLoadSceneName ties a running load to the sceneLoaded event that ends it, and isInit
 * separates the silent first load from later ones, which send LOAD_SCENE_FINISH.
 */
#include "core/app/Loading.h"

#include "core/app/GameGlobalData.h"
#include "core/app/StartupFailure.h"
#include "core/app/TransitionScene.h"
#include "core/assets/AssetBundleManager.h"
#include "core/data/GameJson.h"
#include "core/data/LanguageManager.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderSettings.h"
#include "services/GamePrivacy.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go != nullptr) go->SetActive(active);
}

}  // namespace

void Loading::Reflect(engine::Fields& fields) {
  fields("obj_loading1", obj_loading1);
  fields("obj_loading2", obj_loading2);
  fields("obj_privacy", obj_privacy);
  fields("slider", slider);
  fields("slider_2", slider_2);
  fields("parTxt", parTxt);
  fields("parTxt_2", parTxt_2);
  fields("gamePrivacy", gamePrivacy);
}

void Loading::Awake() {
  SetActive(obj_loading1, false);
  SetActive(obj_loading2, false);
  SetActive(obj_privacy, true);
  GameGlobalData::LoadingManager = this;
  // The callbacks below may run after this object is gone, so each one tests this reference before
  // using it.
  engine::Ref<Loading> self(this);
  Game::ABSystem::AssetBundleManager::Instance()->Init([self] {
    if (self == nullptr) return;
    GameJson::Instance().Init(
        [self] {
          if (self != nullptr) self->LoadConfigFinish();
        },
        self->gameObject(),
        [](const std::vector<std::string>& missing) { StartupFailure::Report("the configuration tables", missing); });
  });
}

// Disabling leaves the bars at a sliver, 1 percent or a fill of 0.01, while the running total goes
// back to 0.
void Loading::OnDisable() {
  SetLoadingPercentage(1);
  curPercent = 0;
}

// Writes the same value to both panels, whichever is visible: 45 gives a fill of 0.45 and the text
// "45". The value is not clamped here, and curPercent is left alone.
void Loading::SetLoadingPercentage(int percentage) {
  for (const engine::Ref<engine::Image>& bar : {slider, slider_2}) {
    if (bar != nullptr) bar->SetFillAmount(static_cast<float>(percentage) / 100.0f);
  }
  for (const engine::Ref<engine::Text>& number : {parTxt, parTxt_2}) {
    if (number != nullptr) number->SetText(std::to_string(percentage));
  }
}

void Loading::OnDestroy() { engine::SceneManager::sceneLoaded.Remove(sceneLoadedToken_); }

// The language manager is set up before the consent controller, so its texts are ready when
// consent is asked for. Without a controller nothing calls LoadingInit from here, hence the error.
void Loading::LoadConfigFinish() {
  MerrowGames::LanguageManager::Instance().Init();
  if (gamePrivacy != nullptr) {
    gamePrivacy->Init();
  } else {
    engine::Debug::LogError("Loading: no consent controller; loading cannot go on");
  }
}

void Loading::LoadingInit() {
  SetActive(obj_loading1, true);
  SetActive(obj_privacy, false);
  if (!isInit) Init();
}

void Loading::Init() {
  curPercent = 0;
  SetActive(obj_loading1, true);
  SetActive(obj_loading2, false);
  engine::Object::DontDestroyOnLoad(gameObject());
  StartCoroutine(LoadScenes("Main"));
  GameGlobalData::CurGameSceneName = "Main";
}

engine::Coroutine Loading::LoadScenes(std::string sceneName) {
  tempLoadSceneName = sceneName;
  co_await engine::WaitForSeconds(1.0f);
  std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(sceneName);
  // No operation means no sceneLoaded event will follow, so the awaited name is cleared and no
  // handler is added.
  if (!load) {
    engine::Debug::LogError("Loading: the scene " + sceneName + " cannot be loaded");
    tempLoadSceneName.clear();
    co_return;
  }
  // Dropping the previous token first keeps at most one handler registered, so one arriving scene
  // is not reported twice.
  engine::SceneManager::sceneLoaded.Remove(sceneLoadedToken_);
  // The handler holds a plain pointer to this object, which is why OnDestroy must remove it. It is
  // added before activation is allowed, so the event cannot be missed.
  sceneLoadedToken_ = engine::SceneManager::sceneLoaded.Add(
      [this](engine::Scene scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
  // With activation held back, progress stops at 0.9, so the loop waits for that value and not for
  // 1.
  load->allowSceneActivation = false;
  while (load->progress() < 0.9f) co_await engine::EndOfFrame();
  load->allowSceneActivation = true;
}

void Loading::OnSceneLoaded(engine::Scene scene) {
  // Another scene arriving first ("Transition" after a battle) is not the one waited for: a report
  // for it would start a battle on a scene that is not there yet.
  if (scene.name() != tempLoadSceneName && scene.path() != tempLoadSceneName) return;
  // While "Main" loads at start-up isInit is still false and nothing is sent; after
  // CloseFirstLoading a battle scene's arrival is announced.
  if (isInit) ApplicationFacade::Instance().SendNotification("LOAD_SCENE_FINISH");
  tempLoadSceneName.clear();
  engine::SceneManager::sceneLoaded.Remove(sceneLoadedToken_);
}

void Loading::CloseFirstLoading() {
  if (isInit) return;
  isInit = true;
  SetActive(obj_loading1, false);
  SetActive(obj_loading2, true);
}

void Loading::LoadBattleScene() {
  SetActive(obj_loading2, true);
  SetActive(obj_loading1, false);
  SetActive(obj_privacy, false);
}

void Loading::ChangeScene(const std::string& loadSceneName, const std::string&) {
  SetActive(obj_loading1, false);
  SetActive(obj_loading2, true);
  StartCoroutine(LoadScenes(loadSceneName));
  // The coroutine waits a second before it starts the load, so this clean-up is requested before
  // the new scene's load begins.
  engine::Resources::UnloadUnusedAssets();
}

// Looks the scene up by path first, then by name. "Transition" is loaded even when neither finds
// it; only an empty name returns without doing anything.
void Loading::EndUnLoadScence(const std::string& unLoadSceneName) {
  if (unLoadSceneName.empty()) return;
  engine::Scene scene = engine::SceneManager::GetSceneByPath(unLoadSceneName);
  if (!scene.IsValid()) scene = engine::SceneManager::GetSceneByName(unLoadSceneName);
  if (scene.IsValid()) {
    engine::SceneManager::UnloadSceneAsync(scene);
  } else {
    engine::Debug::LogError("卸载的场景为空");
  }
  engine::SceneManager::LoadSceneAsync(TransitionScene::kName);
}

void Loading::ResetAbientMode() {
  engine::RenderSettings::ambientMode = engine::AmbientMode::Flat;
  engine::RenderSettings::ambientLight = engine::Color(0.5647059f, 0.5647059f, 0.5647059f, 1);
  engine::RenderSettings::reflectionIntensity = 0.5f;
}

void Loading::ShowConsentPanel() {
  SetActive(obj_loading1, false);
  SetActive(obj_loading2, false);
  SetActive(obj_privacy, true);
}

void Loading::MainShowPolicy() {
  gameObject()->SetActive(true);
  ShowConsentPanel();
  if (gamePrivacy != nullptr) gamePrivacy->ShowPolicy(true);
  // Hiding the object also runs OnDisable, which resets the bars and the total.
  gameObject()->SetActive(false);
}

void Loading::MainShowAgreement() {
  ShowConsentPanel();
  if (gamePrivacy != nullptr) gamePrivacy->ShowAgreement(true);
  gameObject()->SetActive(false);
}
