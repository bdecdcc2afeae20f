#pragma once
// Supply boxes: when a battle's end offers one, the box drawn from the table,
// and the shelf of at most one given-up box counting down. The shelf persists
// under "OnlineBox"; the offer and the last offer's time live for one run.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/data/records/OnlineBoxConfigStruct.h"
#include "core/framework/Singleton.h"
#include "meta/boxes/OnlineBoxInfo.h"
#include "meta/boxes/OnlineBoxReward.h"

class OnlineBoxManager : public Singleton<OnlineBoxManager> {
 public:
  static constexpr int boxType1 = 1;  // common
  static constexpr int boxType2 = 2;  // rare
  static constexpr int boxTypeRate1 = 70;
  static constexpr int boxTypeRate2 = 30;
  static constexpr int boxMaxCount = 1;
  static constexpr int showRate = 70;            // an offer when a draw of 0..99 is at most this
  static constexpr double kOfferInterval = 100;  // seconds of Unix time between offers at least
  static constexpr const char* kKey = "OnlineBox";

  // Reads the shelf (a damaged text leaves it empty, logged) and groups the table rows by type.
  void Init();
  // Writes the shelf; nothing before Init has run.
  void SaveDB();

  // Decides whether this battle's end offers a box, and of which type.
  bool IsRandomOneBox();
  bool CanShowBoxView() const { return _curBoxType > 0; }
  void CleanShowBoxView() { _curBoxType = 0; }
  // Shelves a box of the offered type while the shelf has room.
  bool AddBox();
  // A row of the offered type drawn by weight; none when that type has no rows (logged).
  std::optional<OnlineBoxConfigStruct> GetBoxConfigRandom() const;
  // Index drawn by weight (a draw from 1 to the sum): the first after whose weight the draw is used
  // up; 0 when no weight is above 0.
  static int GetBoxTypeByRandom(const std::vector<int>& rates);
  // "type|n" or "type|min~max" (max excluded; min when max is not above it); gold is times the
  // newest level's reward.
  static OnlineBoxReward OnlineBoxRewardHandler(const std::string& reward);
  // The offer opened at once by video; nothing is shelved.
  OnlineBoxReward GetBoxRewardAds() const;
  // Opens and removes the shelved box at `index`; an index off the shelf gives nothing (logged).
  OnlineBoxReward GetBoxRewardByOpenTime(int index);
  // One second passes for every shelved box.
  void UpdateOnlineBox();
  bool CheckCanOpenBox() const;
  static bool IsOpenTime(const OnlineBoxInfo& box) { return box.GetRemainderTime() <= 0; }
  const std::vector<OnlineBoxInfo>& GetBoxList() const { return list; }

  // The shelf in its stored form: fields joined by ":", boxes by ",".
  static std::string ToText(const std::vector<OnlineBoxInfo>& boxes);
  static std::optional<std::vector<OnlineBoxInfo>> FromText(const std::string& text);

  std::map<int, std::vector<OnlineBoxConfigStruct>> config;  // rows by OnlineBoxType, in table order
  std::vector<OnlineBoxInfo> list;                           // the shelf

 private:
  friend class Singleton<OnlineBoxManager>;
  OnlineBoxManager() = default;

  int _curBoxType = 0;     // type of the current offer; 0 for none
  double showBoxTime = 0;  // Unix seconds of the last offer; 0 at launch
  bool _loaded = false;
};
