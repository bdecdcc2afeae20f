/*
 * Hands event names and parameter maps unchanged to the SdkUtils singleton and keeps no state of
 * its own.
 */
#include "services/AdjustSdk.h"

#include "services/SdkUtils.h"

void AdjustSdk::TrackEvent(const std::string& eventName) { SdkUtils::Instance().AdjustTrackEvent(eventName); }

void AdjustSdk::TrackEventParam(const std::string& eventName, const std::map<std::string, std::string>& dic) {
  SdkUtils::Instance().AdjustTrackEventParam(eventName, dic);
}
