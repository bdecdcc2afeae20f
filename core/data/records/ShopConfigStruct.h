#pragma once
// One item of the purchase service, keyed by `ShopID`.

#include <string>

#include "engine/core/Fields.h"

struct ShopConfigStruct {
  int ShopID = 0;          // key, unique
  std::string ProductId;   // store product code
  int ProductType = 0;     // 3 a gun; 2 offered while diamonds run low
  int ProductPopRate = 0;  // weight of the random offer
  int ProductCostType = 0;
  int ProductParam = 0;   // diamonds, energy or gun id granted
  double PriceCount = 0;  // US dollars, or videos for a video-priced item

  void Reflect(engine::Fields& f) {
    f("ShopID", ShopID);
    f("ProductId", ProductId);
    f("ProductType", ProductType);
    f("ProductPopRate", ProductPopRate);
    f("ProductCostType", ProductCostType);
    f("ProductParam", ProductParam);
    f("PriceCount", PriceCount);
  }
};
