#pragma once
// The application: version, folders, platform, frame-rate target, quitting
// and opening addresses.

#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { Android, LinuxPlayer };

class Application {
 public:
  static std::string version();
  // The package folder, which stands in for the application package
  // (PackageFolder says where it is).
  static std::string dataPath();
  // The user's data folder, where the key-value store lives.
  static std::string persistentDataPath();

  // The game runs as the phone build does; the native layer is simulated.
  static inline RuntimePlatform platform = RuntimePlatform::Android;
  static inline int targetFrameRate = -1;
  static inline bool multiTouchEnabled = true;

  // Ends the run after the current frame.
  static void Quit();
  static bool quitRequested();
  static void ResetQuit();

  // Headless: logged and kept, so tests can see what was opened.
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& openedUrls();
};

}  // namespace engine
