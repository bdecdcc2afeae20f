/*
 * Builds one run of the game in a fixed order and carries it to an exit code. The engine's options
 * are made by a static helper that also sets the log level, data folder and screen size, so these
 * are in place before engine_ is constructed. The constructor body then loads the native settings,
 * registers the game's types, adds the kept objects and requests the first scene. The caller steps
 * Frame until it returns false or its own limit is reached, then calls Finish for the code.
 */
#include "app/GameSession.h"

#include <string>

#include "app/HeadlessConsent.h"
#include "app/RunLog.h"
#include "core/app/GameSetup.h"
#include "core/app/LoadingScene.h"
#include "core/app/StartScene.h"
#include "engine/core/Scene.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"
#include "engine/platform/Screen.h"

namespace sandbag {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

StartupLog* CreateRunObjects(const RunOptions& options) {
  engine::GameObject* run = engine::GameObject::Create("HeadlessRun");
  engine::Object::DontDestroyOnLoad(run);
  run->AddComponent<RunLog>();
  run->AddComponent<HeadlessConsent>()->answer = options.privacyAnswer;
  return run->AddComponent<StartupLog>();
}

// The package's first scene is "Loading"; the start-up hook runs once it is in.
void LoadFirstScene() {
  // The handler must remove itself, but its token exists only after Add returns, so both share a
  // heap int that is filled in afterwards. Removal makes Initialize run for the first loaded scene
  // only.
  auto token = std::make_shared<int>();
  *token = engine::SceneManager::sceneLoaded.Add([token](engine::Scene, engine::LoadSceneMode) {
    engine::SceneManager::sceneLoaded.Remove(*token);
    StartScene::Initialize();
  });
  engine::SceneManager::LoadScene(LoadingScene::kName);
}

}  // namespace

engine::Engine::Options GameSession::EngineOptions(const RunOptions& options,
                                                   std::unique_ptr<engine::ClockSource> clock) {
  // Before the engine: what it and the game read as they start.
  engine::Debug::SetConsoleLevel(options.logLevel);
  if (!options.dataFolder.empty()) engine::DataFolder::SetOverride(options.dataFolder);
  engine::Screen::Set(options.screenWidth, options.screenHeight);
  engine::Engine::Options engineOptions;
  engineOptions.seed = options.seed;
  engineOptions.clock = std::move(clock);
  return engineOptions;
}

GameSession::GameSession(const RunOptions& options, std::unique_ptr<engine::ClockSource> clock)
    : engine_(EngineOptions(options, std::move(clock))) {
  if (!options.nativeSettings.empty()) native_.LoadSettings(options.nativeSettings);
  RegisterGame();
  startup_ = CreateRunObjects(options);
  LoadFirstScene();
}

bool GameSession::Frame(float seconds) {
  engine_.Frame(seconds);
  return !engine_.quitDelivered() && !(startup_ != nullptr && startup_->failed());
}

int GameSession::Finish() {
  const bool failed = startup_ != nullptr && startup_->failed();
  // The game's quit path saves the player's progress.
  engine_.DeliverQuit();
  // A default store that was never opened has nothing to save and counts as saved.
  const bool saved = !engine::KeyValueStore::IsDefaultOpen() || engine::KeyValueStore::Default().Save();
  return saved && !failed ? 0 : 1;
}

long FrameLimit(const RunOptions& options) {
  if (options.frames) return *options.frames;
  // Adding 0.5 rounds to the nearest frame: 2.5 s gives 150, where plain truncation could lose one
  // to float error.
  if (options.seconds) return static_cast<long>(*options.seconds / kFrameSeconds + 0.5);
  return -1;
}

}  // namespace sandbag
