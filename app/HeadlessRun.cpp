#include "app/HeadlessRun.h"

#include <string>

#include "app/HeadlessConsent.h"
#include "app/StartupLog.h"
#include "core/app/GameSetup.h"
#include "core/app/LoadingScene.h"
#include "core/app/StartScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SimulatedNative.h"

namespace sandbag {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// Logs the frame count once per second of game time.
class FrameCounter : public engine::Behaviour {
 public:
  void Update() override {
    if (engine::Time::time >= nextLog_) {
      nextLog_ += 1.0f;
      engine::Debug::Log("frame " + std::to_string(engine::Time::frameCount));
    }
  }

 private:
  float nextLog_ = 1.0f;
};

// The program's own objects, kept across the game's scene loads.
StartupLog* CreateRunObjects(const RunOptions& options) {
  engine::GameObject* run = engine::GameObject::Create("HeadlessRun");
  engine::Object::DontDestroyOnLoad(run);
  run->AddComponent<FrameCounter>();
  run->AddComponent<HeadlessConsent>()->answer = options.privacyAnswer;
  return run->AddComponent<StartupLog>();
}

// The package's first scene is "Loading"; the start-up hook runs once it is in.
void LoadFirstScene() {
  auto token = std::make_shared<int>();
  *token = engine::SceneManager::sceneLoaded.Add([token](engine::Scene, engine::LoadSceneMode) {
    engine::SceneManager::sceneLoaded.Remove(*token);
    StartScene::Initialize();
  });
  engine::SceneManager::LoadScene(LoadingScene::kName);
}

}  // namespace

int RunHeadless(const RunOptions& options) {
  engine::Debug::SetConsoleLevel(options.logLevel);
  if (!options.dataFolder.empty()) engine::DataFolder::SetOverride(options.dataFolder);
  engine::Screen::Set(options.screenWidth, options.screenHeight);

  engine::Engine::Options engineOptions;
  engineOptions.seed = options.seed;
  engine::Engine engine(std::move(engineOptions));
  engine::SimulatedNative native;
  if (!options.nativeSettings.empty()) native.LoadSettings(options.nativeSettings);
  RegisterGame();
  const engine::Ref<StartupLog> startup = CreateRunObjects(options);
  LoadFirstScene();

  long frameLimit = -1;
  if (options.frames) frameLimit = *options.frames;
  if (options.seconds) frameLimit = static_cast<long>(*options.seconds / kFrameSeconds + 0.5);
  for (long frame = 0; frameLimit < 0 || frame < frameLimit; ++frame) {
    engine.Frame(kFrameSeconds);
    if (engine.quitDelivered() || (startup != nullptr && startup->failed())) break;
  }
  const bool failed = startup != nullptr && startup->failed();
  // The game's quit path saves the player's progress.
  engine.DeliverQuit();

  bool saved = !engine::KeyValueStore::IsDefaultOpen() || engine::KeyValueStore::Default().Save();
  return saved && !failed ? 0 : 1;
}

}  // namespace sandbag
