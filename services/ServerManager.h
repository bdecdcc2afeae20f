#pragma once
// Fetches the per-version remote settings file once, when its object is made
// (the loading scene carries it, made once a launch): host +
// "/VersionControl/<version>.json" over HTTPS.
// A file that reads as JSON replaces GameGlobalData.RemoteConfig; a network
// error is logged and the settings in use stay; a body that is not JSON (an
// error page) is ignored. Until the file arrives the built-in defaults apply.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

class ServerManager : public engine::Behaviour {
 public:
  ServerManager();

  // Scheme and host of the file; the build setting by default, empty: no fetch.
  std::string host;

  void Awake() override;

  // The address of this version's file.
  std::string Address() const;

 private:
  static engine::Coroutine Download(std::string url);
};
