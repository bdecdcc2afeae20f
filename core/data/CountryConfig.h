#pragma once
// Two switches set from the remote settings at every return to the main menu:
// whether real-money purchases are shown, and the sound-and-blood switch.

#include <string>

#include "core/framework/Singleton.h"

class CountryConfig : public Singleton<CountryConfig> {
 public:
  // "YES" while real-money purchases are shown, "NO" when they are off.
  void SetShowInAppBuy(bool isShow) { country = isShow ? "YES" : "NO"; }
  // The real-money shop is off: screens show video offers in its place.
  bool ISOFFSHOP() const { return country == "NO"; }
  // Blood effects and sounds are always allowed.
  bool IsOpenBlood() const { return true; }

  std::string country = "YES";
  bool isClose = false;  // the remote sound-and-blood setting

 private:
  friend class Singleton<CountryConfig>;
  CountryConfig() = default;
};
