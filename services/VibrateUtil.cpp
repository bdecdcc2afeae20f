/*
 * Turns pulse requests into haptic calls, each passing IsCan first, which checks the setting and
 * then the slot's clock. Asking is also recording: a granted request starts the slot's wait at
 * once. CancelVibrator skips that gate and calls the activity directly.
 */
#include "services/VibrateUtil.h"

#include "core/app/GameGlobalData.h"
#include "engine/core/Time.h"
#include "services/SdkUtils.h"
#include "services/VibrateAndroid.h"

bool VibrateUtil::IsCan(int i) {
  if (!GameGlobalData::IsShake) return false;
  float now = engine::Time::time;
  // A refused request leaves the stored time alone, so steady calls still pulse: after one at 1.00
  // s, 1.03 is refused and 1.06 passes.
  if (now - _time[i] < _interval) return false;
  _time[i] = now;
  return true;
}

void VibrateUtil::Light() {
  if (IsCan(0)) VibrateAndroid::Haptic(VibrateTypes::LightImpact);
}

void VibrateUtil::Light(std::int64_t strength) {
  if (IsCan(0)) VibrateAndroid::Haptic(VibrateTypes::LightImpact, strength);
}

void VibrateUtil::Medium() {
  if (IsCan(1)) VibrateAndroid::Haptic(VibrateTypes::MediumImpact);
}

void VibrateUtil::Medium(std::int64_t strength) {
  if (IsCan(1)) VibrateAndroid::Haptic(VibrateTypes::MediumImpact, strength);
}

void VibrateUtil::Heavy() {
  if (IsCan(2)) VibrateAndroid::Haptic(VibrateTypes::HeavyImpact);
}

void VibrateUtil::LightDelay() {
  if (IsCan(2)) VibrateAndroid::Haptic(VibrateTypes::LightMoveImpact);
}

void VibrateUtil::ShowVibrator(std::int64_t arr) {
  if (IsCan(2)) VibrateAndroid::AndroidVibrate(arr, VibrateAndroid::HeavyAmplitude);
}

void VibrateUtil::CancelVibrator() { SdkUtils::Instance().GetMainActivity().Call<bool>("cancelVibrator"); }

void VibrateUtil::SetIsVibrate(bool temp) {}
