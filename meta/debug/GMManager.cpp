/*
 * Installs a callback that reads the interval and speed at each call.
 */
#include "meta/debug/GMManager.h"

#include "core/data/GunBaseConfigData.h"

GMManager::GMManager() {
  GunBaseConfigData::Instance().InstallOverrides([this] { return GunTuningOverrides{interval, speed}; });
}
