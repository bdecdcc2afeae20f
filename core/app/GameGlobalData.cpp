#include "core/app/GameGlobalData.h"

// The build passes these in (the cache variables AD_APPKEY, AD_SECRET, AD_UMENKEY and GARDE_URL).
const std::string GameGlobalData::GARDE_URL = SANDBAG_STORE_URL;
const std::string GameGlobalData::AD_APPKEY = SANDBAG_AD_APPKEY;
const std::string GameGlobalData::AD_SECRET = SANDBAG_AD_SECRET;
const std::string GameGlobalData::AD_UMENKEY = SANDBAG_AD_UMENKEY;
