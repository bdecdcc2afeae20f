#pragma once
// Which ad an offer asks for.

enum class AdsTypeEnum {
  Null = 0,         // spelt NULL by the game; that name is the C library's macro
  AdsType_Ads = 1,  // a rewarded video
  AdsType_Int = 2,  // an interstitial
};
