#pragma once
// The Toutiao network on iOS: carried for the backend kind 3, with the base
// behaviour in every operation.

#include "services/AdBase.h"

namespace MerrowGames {

class TouTiaoIOSSDK : public AdBase {};

}  // namespace MerrowGames
