#pragma once
// A queued pop-up of the main menu.

enum class PopType {
  Null = 0,
  Login_CheckIn = 101,
  Battle_BoxBonus = 201,
  Battle_StorageDiamond = 202,
  Battle_Comment = 203,
  Battle_NoAds = 204,
  Battle_VipBuy = 205,
  Battle_OnlineBonus = 206,
};
