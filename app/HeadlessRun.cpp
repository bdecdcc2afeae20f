#include "app/HeadlessRun.h"

#include <string>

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

void RegisterBootScene() {
  engine::SceneManager::RegisterScene(
      "Boot", "Boot", [](engine::Scene) { engine::GameObject::Create("FrameCounter")->AddComponent<FrameCounter>(); });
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
  RegisterBootScene();
  engine::SceneManager::LoadScene("Boot");

  long frameLimit = -1;
  if (options.frames) frameLimit = *options.frames;
  if (options.seconds) frameLimit = static_cast<long>(*options.seconds / kFrameSeconds + 0.5);
  for (long frame = 0; frameLimit < 0 || frame < frameLimit; ++frame) {
    engine.Frame(kFrameSeconds);
    if (engine.quitDelivered()) break;
  }
  engine.DeliverQuit();

  bool saved = !engine::KeyValueStore::IsDefaultOpen() || engine::KeyValueStore::Default().Save();
  return saved ? 0 : 1;
}

}  // namespace sandbag
