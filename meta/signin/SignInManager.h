#pragma once
// The seven-day sign-in: days signed in the current cycle, the game-clock
// time of the last sign-in, and whether the first cycle's gun was claimed.
// Days are UTC calendar days of the game clock. The day count and the time
// are committed to the store at once whenever they change, and so is the gun's
// claim; the cycle's diamond flag only by Save.

#include <array>
#include <map>

#include "core/data/records/SignInConfigStruct.h"
#include "core/framework/Singleton.h"
#include "engine/core/Math.h"

class SignInManager : public Singleton<SignInManager> {
 public:
  static constexpr const char* kSigninDaysKey = "signinDays";
  static constexpr const char* kSigninTimeKey = "signinTime";
  static constexpr int kCycleDays = 7;
  static constexpr int kGunRowId = 8;

  // Loads both flags, indexes the sign-in table by Id, copies the diamond days
  // into `diamonds`, then loads the day count and the time.
  void Init();
  // Writes the four stored values; nothing before Init has run.
  void Save();
  // Whether today is signed; on the first check of a new day after a full
  // cycle the count restarts (and the cycles turn diamond-only once the gun is claimed).
  bool IsSignIn();
  // Claims today's diamonds times `multiplier`, flown from `start`; the day signed, or -1.
  int Signin(int multiplier, engine::Vector3 start);
  // Claims the first cycle's gun on its day (the seventh of the first cycle, not yet signed, the
  // gun not yet claimed): the gun goes to the slot of its
  // ShootType, and only once it is unlocked does the claim count (stored at once).
  void SpecialSignIn();

  const std::array<int, kCycleDays>& GetDiamonds() const { return diamonds; }
  int GetSignInDays() const { return signinDays; }
  bool IsClaimGun() const { return isClaimGun; }
  bool IsDiamondType() const { return isDiamondType; }
  // The table row of `id`; null, with an error, when the table has none.
  const SignInConfigStruct* GetConfigStruct(int id) const;
  // Sets the day count and commits it.
  void SetSignInDaysDB(int days);
  // Sets the time to the game clock's now and commits it.
  void SetSigninTime();

  std::array<int, kCycleDays> diamonds{4, 6, 10, 12, 14, 16, 20};
  int signinDays = 0;
  double signinTime = 0;  // Unix seconds; 0 = never
  double severTime = 0;   // the game clock at the last check
  bool isClaimGun = false;
  bool isDiamondType = false;
  std::map<int, SignInConfigStruct> daySignInDic;

 private:
  friend class Singleton<SignInManager>;
  SignInManager();

  void GetSignInDaysDB();
  void GetSigninTime();

  bool _loaded = false;
};
