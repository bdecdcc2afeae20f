/*
 * Switches the in-app purchase setting off and on and checks that the shop-off answer is its
 * opposite each time.
 */
#include "core/data/CountryConfig.h"

#include <gtest/gtest.h>

TEST(CountryConfig, TheShopIsOnUntilTheRemoteSettingTurnsItOff) {
  auto& country = CountryConfig::Instance();
  EXPECT_FALSE(country.ISOFFSHOP());
  country.SetShowInAppBuy(false);
  EXPECT_TRUE(country.ISOFFSHOP());
  EXPECT_EQ(country.country, "NO");
  country.SetShowInAppBuy(true);
  EXPECT_FALSE(country.ISOFFSHOP());
  EXPECT_TRUE(country.IsOpenBlood());
}
