/*
 * Turns each setting or counter into an entry of the persistent store, through constants that pair
 * a key text with a type and a default. Small overloaded helpers take such a constant and pick the
 * matching typed read or write. Reads go one of three ways: plainly through _prefs, through
 * StoredInt where damage has to be noticed, or through PrefsText for doubles. No value is cached
 * here, so a getter asks the store again on each call.
 */
#include "core/data/GamePrefsHelper.h"

#include "core/app/TimeManager.h"
#include "core/data/PrefsText.h"
#include "core/data/StoredInt.h"
#include "core/framework/DateTime.h"

namespace {

// T is the type of the default and also selects the Read or Write overload, so a bool key can't be
// read as an int by mistake. Key<const char*> has no overload, so passing kGameGold to Read does
// not compile.
template <class T>
struct Key {
  // The key text as stored. Changing it leaves values saved under the old text unread, and the
  // getter falls back to the default.
  const char* name;
  // Returned while the key is absent, so changing it also changes what players get who have not
  // stored the key yet.
  T defaultValue;
};

// Every shared key with its stored type and default.
constexpr Key<const char*> kGameGold{"GameGold", "100"};  // double as text
constexpr Key<int> kGameDiamond{"GameDiamond", 0};
// GamePrefs turns a bool default into 1 or 0 for the store, so with nothing stored, sound, shake
// and music read as on.
constexpr Key<bool> kGameSound{"GameSound", true};
constexpr Key<bool> kGameShake{"GameShake", true};
constexpr Key<bool> kGameMusic{"GameMusic", true};
constexpr Key<bool> kFristLogin{"FristLogin", true};
constexpr Key<const char*> kLoginTime{"loginTime", "0"};  // double as text
constexpr Key<int> kGameLevelID{"GameLevelID", 1};
constexpr Key<int> kFailedTimes{"failedTimes", 0};
constexpr Key<int> kWinTimes{"winTimes", 0};
// The name comes from the header constant, so the piggy bank's log lines and the stored key share
// one spelling.
constexpr Key<int> kTotalStorageDiamond{GamePrefsHelper::kTotalStorageDiamondKey, 0};
constexpr Key<int> kStorageVideoCount{GamePrefsHelper::kStorageVideoCountKey, 0};
constexpr Key<bool> kIsFirstTips{"IsFirstTips", false};
constexpr Key<int> kCareFailTimes{"careFailTimes", 0};
constexpr Key<int> kCareWinTimes{"careWinTimes", 0};
constexpr Key<int> kTotalAds{"totalAds", 0};
constexpr Key<int> kTotalIntAds{"totalIntAds", 0};
constexpr Key<int> kAttributeRateTimes{"AttributeRateTimes", 0};
constexpr Key<int> kShowMainWeaponUseTimes{"ShowMainWeaponUseTimes", 0};
constexpr Key<int> kShowBattleWeaponUseTimes{"ShowBattleWeaponUseTimes", 0};
constexpr Key<int> kTotalMainWeaponUseTimes{"totalMainWeaponUseTimes", 0};
constexpr Key<int> kTotalBattleWeaponUseTimes{"totalBattleWeaponUseTimes", 0};
constexpr Key<int> kCurUseWeaponId{"CurUseWeaponId", 0};
constexpr Key<int> kUseWeaponIndex{"UseWeaponIndex", 0};
constexpr Key<int> kUAVAdsCountId{GamePrefsHelper::kUAVAdsCountIdKey, 0};
// Only a prefix: weapon 12 is stored under weaponLock12. A weapon without an entry gives -1, which
// stays distinct from a stored 0.
constexpr Key<int> kWeaponLock{"weaponLock", -1};  // + weapon id
// A bare name and not a Key, because its default is the clock's reading at the time of the call
// and can't be a constant.
constexpr const char* kCreateTime = "CreateTime";  // default: now, in local ticks
constexpr Key<float> kSensitivity{"sensitivity", 0.5f};
// Also a prefix, with the underscore as part of it: gun 7 reads sniperSensitivity_7. A gun without
// an entry gives 0.5 whatever the general sensitivity is, since its getter does not look at
// kSensitivity.
constexpr Key<float> kSniperSensitivity{"sniperSensitivity_", 0.5f};  // + gun id
constexpr Key<int> kGuidance{"Guidance", 0};
constexpr Key<bool> kIsFinishGuidance{"IsFinishGuidance", false};
constexpr Key<bool> kFirstContinue{"FirstContinue", false};
// Kept as an int and read as a number, so a stored value other than 0 or 1 comes back unchanged
// instead of being folded into a bool.
constexpr Key<int> kSkillIsFree{"SkillIsFree", 1};
constexpr Key<bool> kIsClaimGun{"IsClaimGun", false};
constexpr Key<bool> kIsDiamondReward{"IsDiamondReward", false};
constexpr Key<int> kEnergyAdCount{"EnergyAdCount", 0};
constexpr Key<int> kDiamond1Count{"Diamond1Count", 0};
constexpr Key<int> kDiamond2Count{"Diamond2Count", 0};
constexpr Key<int> kDiamond3Count{"Diamond3Count", 0};
constexpr Key<int> kNoAdsCount{"NoAdsCount", 0};
constexpr Key<int> kGunAdCount{"GunAdCount", 0};
constexpr Key<bool> kNoAds{"NoAds", false};
constexpr Key<bool> kShopGun{"ShopGun", false};

// std::to_string gives a std::string, so the + joins texts and does not move the pointer. Neither
// prefix used with it ends in a digit, so two different ids can't end up with the same key.
std::string WithId(const char* key, int id) { return key + std::to_string(id); }

int Read(const GamePrefs& prefs, const Key<int>& key) { return prefs.GetInt(key.name, key.defaultValue); }
// A stored 2 reads false here even when the default is true, because GetBool compares with 1 and
// uses the default only for an absent key.
bool Read(const GamePrefs& prefs, const Key<bool>& key) { return prefs.GetBool(key.name, key.defaultValue); }
float Read(const GamePrefs& prefs, const Key<float>& key) { return prefs.GetFloat(key.name, key.defaultValue); }
// The checked reads: damage reads the default, with a warning naming the key.
int ReadCount(const Key<int>& key) { return StoredInt::Read(key.name, key.defaultValue, StoredInt::IsCount); }
// For a flag that defaults to false, a stored 2 gives false just as Read does, but this way the
// log also names the key.
bool ReadFlag(const Key<bool>& key) { return StoredInt::ReadFlag(key.name, key.defaultValue); }
// The writers check nothing: a negative count is stored as given, and becomes the default only
// when ReadCount meets it.
void Write(GamePrefs& prefs, const Key<int>& key, int value) { prefs.SetInt(key.name, value); }
void Write(GamePrefs& prefs, const Key<bool>& key, bool value) { prefs.SetBool(key.name, value); }
void Write(GamePrefs& prefs, const Key<float>& key, float value) { prefs.SetFloat(key.name, value); }

}  // namespace

// GamePrefs has no access for doubles, so gold goes through PrefsText and does not touch _prefs.
// Getter and setter must both stay on that path, or one would not understand what the other
// stored.
double GamePrefsHelper::GetGold() const { return PrefsText::GetDouble(kGameGold.name, kGameGold.defaultValue); }
void GamePrefsHelper::SetGold(double gold) { PrefsText::SetDouble(kGameGold.name, gold); }
int GamePrefsHelper::GetDiamond() const { return Read(_prefs, kGameDiamond); }
void GamePrefsHelper::SetDiamond(int diamond) { Write(_prefs, kGameDiamond, diamond); }
bool GamePrefsHelper::GetSound() const { return Read(_prefs, kGameSound); }
void GamePrefsHelper::SetSound(bool on) { Write(_prefs, kGameSound, on); }
bool GamePrefsHelper::GetShake() const { return Read(_prefs, kGameShake); }
void GamePrefsHelper::SetShake(bool on) { Write(_prefs, kGameShake, on); }
bool GamePrefsHelper::GetMusic() const { return Read(_prefs, kGameMusic); }
void GamePrefsHelper::SetMusic(bool on) { Write(_prefs, kGameMusic, on); }

bool GamePrefsHelper::GetFirstLogin() const { return Read(_prefs, kFristLogin); }
void GamePrefsHelper::SetFirstLogin(bool first) { Write(_prefs, kFristLogin, first); }
// The login time goes to the store directly, as the gold does.
double GamePrefsHelper::GetLoginTime() const { return PrefsText::GetDouble(kLoginTime.name, kLoginTime.defaultValue); }
// Takes no argument, so the time can only come from TimeManager. A caller that needs the previous
// login time must call GetLoginTime before this overwrites it.
void GamePrefsHelper::SetLoginTime() { PrefsText::SetDouble(kLoginTime.name, TimeManager::Instance().GetSystemTime()); }
std::string GamePrefsHelper::GetCreateTime() const {
  // The default argument is built before the lookup, so the clock is read on each call, and two
  // calls with nothing stored can give different texts.
  return _prefs.GetString(kCreateTime, std::to_string(DateTime::Now().Ticks()));
}

int GamePrefsHelper::GetLevelID() const { return Read(_prefs, kGameLevelID); }
void GamePrefsHelper::SetLevelID(int levelId) { Write(_prefs, kGameLevelID, levelId); }
int GamePrefsHelper::GetFailedTimes() const { return Read(_prefs, kFailedTimes); }
void GamePrefsHelper::SetFailedTimes(int times) { Write(_prefs, kFailedTimes, times); }
int GamePrefsHelper::GetWinTimes() const { return Read(_prefs, kWinTimes); }
void GamePrefsHelper::SetWinTimes(int times) { Write(_prefs, kWinTimes, times); }
int GamePrefsHelper::GetFailTimesToCare() const { return Read(_prefs, kCareFailTimes); }
void GamePrefsHelper::SetFailTimesToCare(int times) { Write(_prefs, kCareFailTimes, times); }
int GamePrefsHelper::GetWinTimesToCare() const { return Read(_prefs, kCareWinTimes); }
void GamePrefsHelper::SetWinTimesToCare(int times) { Write(_prefs, kCareWinTimes, times); }
int GamePrefsHelper::GetTotalAds() const { return Read(_prefs, kTotalAds); }
void GamePrefsHelper::SetTotalAds(int count) { Write(_prefs, kTotalAds, count); }
int GamePrefsHelper::GetTotalIntAds() const { return Read(_prefs, kTotalIntAds); }
void GamePrefsHelper::SetTotalIntAds(int count) { Write(_prefs, kTotalIntAds, count); }
int GamePrefsHelper::GetFailedRateTimes() const { return Read(_prefs, kAttributeRateTimes); }
void GamePrefsHelper::SetFailedRateTimes(int times) { Write(_prefs, kAttributeRateTimes, times); }

// The read goes through StoredInt and the write through _prefs, so the pair works only while both
// reach the same store under the same int key.
int GamePrefsHelper::GetStorageDiamond() const { return ReadCount(kTotalStorageDiamond); }
void GamePrefsHelper::SetStorageDiamond(int diamond) { Write(_prefs, kTotalStorageDiamond, diamond); }
int GamePrefsHelper::GetStorageVideoCount() const { return ReadCount(kStorageVideoCount); }
void GamePrefsHelper::SetStorageVideoCount(int count) { Write(_prefs, kStorageVideoCount, count); }
bool GamePrefsHelper::GetIsFirstTips() const { return ReadFlag(kIsFirstTips); }
void GamePrefsHelper::SetIsFirstTips(bool shown) { Write(_prefs, kIsFirstTips, shown); }

int GamePrefsHelper::GetShowMainWeaponUseTimes() const { return Read(_prefs, kShowMainWeaponUseTimes); }
void GamePrefsHelper::SetShowMainWeaponUseTimes(int times) { Write(_prefs, kShowMainWeaponUseTimes, times); }
int GamePrefsHelper::GetShowBattleWeaponUseTimes() const { return Read(_prefs, kShowBattleWeaponUseTimes); }
void GamePrefsHelper::SetShowBattleWeaponUseTimes(int times) { Write(_prefs, kShowBattleWeaponUseTimes, times); }
int GamePrefsHelper::GetTotalMainWeaponUseTimes() const { return Read(_prefs, kTotalMainWeaponUseTimes); }
void GamePrefsHelper::SetTotalMainWeaponUseTimes(int times) { Write(_prefs, kTotalMainWeaponUseTimes, times); }
int GamePrefsHelper::GetTotalBattleWeaponUseTimes() const { return Read(_prefs, kTotalBattleWeaponUseTimes); }
void GamePrefsHelper::SetTotalBattleWeaponUseTimes(int times) { Write(_prefs, kTotalBattleWeaponUseTimes, times); }
int GamePrefsHelper::GetCurUseWeaponId() const { return Read(_prefs, kCurUseWeaponId); }
void GamePrefsHelper::SetCurUseWeaponId(int weaponId) { Write(_prefs, kCurUseWeaponId, weaponId); }
int GamePrefsHelper::GetUseWeaponIndex() const { return Read(_prefs, kUseWeaponIndex); }
void GamePrefsHelper::SetUseWeaponIndex(int index) { Write(_prefs, kUseWeaponIndex, index); }
// The full key is built here because Read takes only a fixed name. SetWeaponLock must build it the
// same way, or a stored lock would not be found again.
int GamePrefsHelper::GetWeaponLock(int weaponId) const {
  return _prefs.GetInt(WithId(kWeaponLock.name, weaponId), kWeaponLock.defaultValue);
}
void GamePrefsHelper::SetWeaponLock(int weaponId, int lockId) {
  _prefs.SetInt(WithId(kWeaponLock.name, weaponId), lockId);
}
float GamePrefsHelper::GetSensitivity() const { return Read(_prefs, kSensitivity); }
void GamePrefsHelper::SetSensitivity(float value) { Write(_prefs, kSensitivity, value); }
float GamePrefsHelper::GetSniperSensitivity(int gunId) const {
  return _prefs.GetFloat(WithId(kSniperSensitivity.name, gunId), kSniperSensitivity.defaultValue);
}
void GamePrefsHelper::SetSniperSensitivity(int gunId, float value) {
  _prefs.SetFloat(WithId(kSniperSensitivity.name, gunId), value);
}

// Checked like a counter although it is called an id, so -1 can't serve as a "none" value: it
// would read back as 0 with a warning.
int GamePrefsHelper::GetUAVAdsCountId() const { return ReadCount(kUAVAdsCountId); }
void GamePrefsHelper::SetUAVAdsCountId(int adsId) { Write(_prefs, kUAVAdsCountId, adsId); }
// The store holds a whole number and the cast only changes the type handed out, so a stored 3
// reads as 3.0.
float GamePrefsHelper::GetGuidance() const { return static_cast<float>(Read(_prefs, kGuidance)); }
void GamePrefsHelper::SetGuidance(int step) { Write(_prefs, kGuidance, step); }
bool GamePrefsHelper::GetIsFinishGuidance() const { return Read(_prefs, kIsFinishGuidance); }
void GamePrefsHelper::SetIsFinishGuidance(bool finished) { Write(_prefs, kIsFinishGuidance, finished); }
bool GamePrefsHelper::GetFirstContinue() const { return Read(_prefs, kFirstContinue); }
void GamePrefsHelper::SetFirstContinue(bool first) { Write(_prefs, kFirstContinue, first); }
int GamePrefsHelper::GetSkillIsFree() const { return Read(_prefs, kSkillIsFree); }
void GamePrefsHelper::SetSkillIsFree(int isFree) { Write(_prefs, kSkillIsFree, isFree); }
bool GamePrefsHelper::GetSignInClaimGun() const { return Read(_prefs, kIsClaimGun); }
void GamePrefsHelper::SetSignInClaimGun(bool claimed) { Write(_prefs, kIsClaimGun, claimed); }
bool GamePrefsHelper::GetSignInIsDiamondReward() const { return Read(_prefs, kIsDiamondReward); }
void GamePrefsHelper::SetSignInIsDiamondReward(bool diamonds) { Write(_prefs, kIsDiamondReward, diamonds); }

int GamePrefsHelper::GetEnergyCount() const { return ReadCount(kEnergyAdCount); }
void GamePrefsHelper::SetEnergyCount(int count) { Write(_prefs, kEnergyAdCount, count); }
int GamePrefsHelper::GetDiamond1Count() const { return ReadCount(kDiamond1Count); }
void GamePrefsHelper::SetDiamond1Count(int count) { Write(_prefs, kDiamond1Count, count); }
int GamePrefsHelper::GetDiamond2Count() const { return ReadCount(kDiamond2Count); }
void GamePrefsHelper::SetDiamond2Count(int count) { Write(_prefs, kDiamond2Count, count); }
int GamePrefsHelper::GetDiamond3Count() const { return ReadCount(kDiamond3Count); }
void GamePrefsHelper::SetDiamond3Count(int count) { Write(_prefs, kDiamond3Count, count); }
int GamePrefsHelper::GetNoAdsCount() const { return ReadCount(kNoAdsCount); }
void GamePrefsHelper::SetNoAdsCount(int count) { Write(_prefs, kNoAdsCount, count); }
int GamePrefsHelper::GetGunAdCount() const { return ReadCount(kGunAdCount); }
void GamePrefsHelper::SetGunAdCount(int count) { Write(_prefs, kGunAdCount, count); }
// A missing or damaged entry gives false, so only a stored 1 reads as owned; the same holds for
// GetShopGun.
bool GamePrefsHelper::GetNoAds() const { return ReadFlag(kNoAds); }
void GamePrefsHelper::SetNoAds(bool owned) { Write(_prefs, kNoAds, owned); }
bool GamePrefsHelper::GetShopGun() const { return ReadFlag(kShopGun); }
void GamePrefsHelper::SetShopGun(bool owned) { Write(_prefs, kShopGun, owned); }
