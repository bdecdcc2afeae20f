/*
 * Ties the members of a plain record to JSON keys of the same names, through one Reflect method
 * that hands the visitor a reference to each member.
 */
#pragma once
// The device record the native SDK reports, read from its JSON by field name.

#include <string>

#include "engine/core/Fields.h"

struct BasicInfo {
  int gameId = 0;
  int channelId = 0;
  int channelIdSecond = 0;
  std::string sdkVersion;
  std::string osVersion;
  std::string manufacturer;
  std::string model;
  int terminal = 0;
  // This and the ids that follow identify a device or its subscriber, so a filled record holds
  // personal data.
  std::string imei;
  std::string imsi;
  std::string deviceId;
  std::string uniqueId;
  std::string adjustAdId;
  int versionCode = 0;
  std::string versionName;
  std::string packageName;
  int screenWidth = 0;
  int screenHeight = 0;
  int densityDpi = 0;
  std::string networkType;
  std::string language;
  std::string regions;
  std::string abTestFlag;

  // A new member needs its own line here, since one that is not passed to f is skipped by whatever
  // walks the record. The text is the key itself, so renaming a member must leave it alone.
  void Reflect(engine::Fields& f) {
    f("gameId", gameId);
    f("channelId", channelId);
    f("channelIdSecond", channelIdSecond);
    f("sdkVersion", sdkVersion);
    f("osVersion", osVersion);
    f("manufacturer", manufacturer);
    f("model", model);
    f("terminal", terminal);
    f("imei", imei);
    f("imsi", imsi);
    f("deviceId", deviceId);
    f("uniqueId", uniqueId);
    f("adjustAdId", adjustAdId);
    f("versionCode", versionCode);
    f("versionName", versionName);
    f("packageName", packageName);
    f("screenWidth", screenWidth);
    f("screenHeight", screenHeight);
    f("densityDpi", densityDpi);
    f("networkType", networkType);
    f("language", language);
    f("regions", regions);
    f("abTestFlag", abTestFlag);
  }
};
