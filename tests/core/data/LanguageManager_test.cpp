/*
 * Checks that the text fields are filled from the right rows of the language table, and how the
 * manager copes with refills, short tables and broken placeholders. Most tests build a synthetic
 * table whose texts carry their own row number, run Init, and compare the static LanguageConfig
 * fields with the number expected. Init reads GameJson::LanguageJson, so the table has to be
 * complete before the call. The table, the fields and the current language are global state, and
 * each test holds a TablesFixture while it works on them.
 */
#include "core/data/LanguageManager.h"

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "core/data/GameJson.h"
#include "core/data/GameLanguage.h"
#include "core/data/LanguageConfig.h"
#include "core/data/LanguageEn.h"
#include "core/framework/TextFormat.h"
#include "tests/core/TablesFixture.h"

namespace {

// Links one text field to the table row it must come from. read fetches the field when it is
// called, not when the list is built: the list is already needed for registering the tests, before
// Init has filled a field.
struct TextField {
  int row;
  const char* name;
  std::function<std::string()> read;
};
// GoogleTest finds this function by the argument's type, so it has to stay in the same namespace
// as TextField. A failed case then prints as "Reload (row 8)" instead of raw bytes.
void PrintTo(const TextField& f, std::ostream* os) { *os << f.name << " (row " << f.row << ")"; }

// Every field and the row it is filled from.
const std::vector<TextField>& Fields() {
  // Rows and fields are not one to one. Row 35 feeds Air_adsTxt, Air_Free, GetDiamonds_claimFree
  // and NewShop_free, while rows 3 and 80 feed no field listed here. Array entries need not be
  // neighbours in the table either: Main_MapName takes rows 26, 27, 95, 103, 104 and 105. They are
  // read with at(), which throws when the array is too short, so a missing entry fails its case
  // instead of reading past the end. A new field needs its own line here to be covered by the
  // tests that walk this list.
  static const std::vector<TextField> fields{
      {1, "Battle_LevelTips", [] { return LanguageConfig::Battle_LevelTips; }},
      {2, "EnemyCount", [] { return LanguageConfig::EnemyCount; }},
      {4, "HeadReward", [] { return LanguageConfig::HeadReward; }},
      {5, "ReloadTips", [] { return LanguageConfig::ReloadTips; }},
      {6, "ChangeGun", [] { return LanguageConfig::ChangeGun; }},
      {7, "ChangeHide", [] { return LanguageConfig::ChangeHide; }},
      {8, "Reload", [] { return LanguageConfig::Reload; }},
      {9, "Continue_title", [] { return LanguageConfig::Continue_title; }},
      {10, "Continue_diamond", [] { return LanguageConfig::Continue_diamond; }},
      {10, "Continue_guidanceFree", [] { return LanguageConfig::Continue_guidanceFree; }},
      {11, "Continue_adsFree", [] { return LanguageConfig::Continue_adsFree; }},
      {12, "Continue_giveUp", [] { return LanguageConfig::Continue_giveUp; }},
      {12, "Air_giveUp", [] { return LanguageConfig::Air_giveUp; }},
      {12, "TryUse_giveUp", [] { return LanguageConfig::TryUse_giveUp; }},
      {13, "Result_adsClaim", [] { return LanguageConfig::Result_adsClaim; }},
      {13, "Online_Claim", [] { return LanguageConfig::Online_Claim; }},
      {13, "Task_Collect", [] { return LanguageConfig::Task_Collect; }},
      {14, "Result_adsGun", [] { return LanguageConfig::Result_adsGun; }},
      {15, "Result_gunHurt", [] { return LanguageConfig::Result_gunHurt; }},
      {15, "TryUse_power", [] { return LanguageConfig::TryUse_power; }},
      {16, "Result_headKill", [] { return LanguageConfig::Result_headKill; }},
      {17, "Result_totalKill", [] { return LanguageConfig::Result_totalKill; }},
      {18, "Result_noTanks", [] { return LanguageConfig::Result_noTanks; }},
      {19, "Main_attackAttribute", [] { return LanguageConfig::Main_attackAttribute; }},
      {20, "Main_HpAttribute", [] { return LanguageConfig::Main_HpAttribute; }},
      {21, "Main_MapLevel", [] { return LanguageConfig::Main_MapLevel; }},
      {22, "MaxLv", [] { return LanguageConfig::MaxLv; }},
      {23, "Main_LockTips", [] { return LanguageConfig::Main_LockTips; }},
      {24, "Main_ComingSoon", [] { return LanguageConfig::Main_ComingSoon; }},
      {25, "Main_StartGame", [] { return LanguageConfig::Main_StartGame; }},
      {26, "Main_MapName[0]", [] { return LanguageConfig::Main_MapName.at(0); }},
      {27, "Main_MapName[1]", [] { return LanguageConfig::Main_MapName.at(1); }},
      {28, "Main_Chapters", [] { return LanguageConfig::Main_Chapters; }},
      {29, "Main_Sign", [] { return LanguageConfig::Main_Sign; }},
      {30, "Main_PiggyBank", [] { return LanguageConfig::Main_PiggyBank; }},
      {30, "Piggy_Title", [] { return LanguageConfig::Piggy_Title; }},
      {31, "Main_Supply", [] { return LanguageConfig::Main_Supply; }},
      {32, "Main_Task", [] { return LanguageConfig::Main_Task; }},
      {33, "Main_Weapons", [] { return LanguageConfig::Main_Weapons; }},
      {34, "Air_title", [] { return LanguageConfig::Air_title; }},
      {35, "Air_adsTxt", [] { return LanguageConfig::Air_adsTxt; }},
      {35, "Air_Free", [] { return LanguageConfig::Air_Free; }},
      {35, "GetDiamonds_claimFree", [] { return LanguageConfig::GetDiamonds_claimFree; }},
      {35, "NewShop_free", [] { return LanguageConfig::NewShop_free; }},
      {36, "Online_title", [] { return LanguageConfig::Online_title; }},
      {37, "ConvertCoin_title", [] { return LanguageConfig::ConvertCoin_title; }},
      {38, "ConvertCoin_convert", [] { return LanguageConfig::ConvertCoin_convert; }},
      {38, "ConvertStrength_convert", [] { return LanguageConfig::ConvertStrength_convert; }},
      {39, "ConvertCoin_getDiamond", [] { return LanguageConfig::ConvertCoin_getDiamond; }},
      {39, "ConvertStrength_getDiamond", [] { return LanguageConfig::ConvertStrength_getDiamond; }},
      {40, "ConvertStrength_title", [] { return LanguageConfig::ConvertStrength_title; }},
      {41, "GetDiamonds_title", [] { return LanguageConfig::GetDiamonds_title; }},
      {42, "GetDiamonds_X2", [] { return LanguageConfig::GetDiamonds_X2; }},
      {43, "GetDiamonds_tip", [] { return LanguageConfig::GetDiamonds_tip; }},
      {44, "TryUse_title", [] { return LanguageConfig::TryUse_title; }},
      {45, "WeaponShop_sniperMagnification", [] { return LanguageConfig::WeaponShop_sniperMagnification; }},
      {46, "TryUse_adsUse", [] { return LanguageConfig::TryUse_adsUse; }},
      {46, "TryUse_Free", [] { return LanguageConfig::TryUse_Free; }},
      {47, "Piggy_Tips", [] { return LanguageConfig::Piggy_Tips; }},
      {48, "WeaponShop_damage", [] { return LanguageConfig::WeaponShop_damage; }},
      {49, "WeaponShop_clip", [] { return LanguageConfig::WeaponShop_clip; }},
      {50, "WeaponShop_accuracy", [] { return LanguageConfig::WeaponShop_accuracy; }},
      {51, "WeaponShop_Buy", [] { return LanguageConfig::WeaponShop_Buy; }},
      {52, "WeaponShop_equip", [] { return LanguageConfig::WeaponShop_equip; }},
      {53, "WeaponShop_equipped", [] { return LanguageConfig::WeaponShop_equipped; }},
      {54, "WeaponShop_tommy", [] { return LanguageConfig::WeaponShop_tommy; }},
      {55, "WeaponShop_sniper", [] { return LanguageConfig::WeaponShop_sniper; }},
      {56, "Main_challenge", [] { return LanguageConfig::Main_challenge; }},
      {57, "Result_passTips[0]", [] { return LanguageConfig::Result_passTips.at(0); }},
      {58, "Result_passTips[1]", [] { return LanguageConfig::Result_passTips.at(1); }},
      {59, "Result_passTips[2]", [] { return LanguageConfig::Result_passTips.at(2); }},
      {60, "Result_passTips[3]", [] { return LanguageConfig::Result_passTips.at(3); }},
      {61, "Result_passTips[4]", [] { return LanguageConfig::Result_passTips.at(4); }},
      {62, "Pause", [] { return LanguageConfig::Pause; }},
      {63, "continueGame", [] { return LanguageConfig::continueGame; }},
      {64, "BackMain", [] { return LanguageConfig::BackMain; }},
      {65, "WeaponUnlock_title", [] { return LanguageConfig::WeaponUnlock_title; }},
      {66, "WeaponUnlock_OK", [] { return LanguageConfig::WeaponUnlock_OK; }},
      {66, "OK", [] { return LanguageConfig::OK; }},
      {67, "Setting", [] { return LanguageConfig::Setting; }},
      {68, "Music", [] { return LanguageConfig::Music; }},
      {69, "Sound", [] { return LanguageConfig::Sound; }},
      {70, "Shake", [] { return LanguageConfig::Shake; }},
      {71, "Sensitivity", [] { return LanguageConfig::Sensitivity; }},
      {72, "Task_Name[0]", [] { return LanguageConfig::Task_Name.at(0); }},
      {73, "Task_Name[1]", [] { return LanguageConfig::Task_Name.at(1); }},
      {74, "Task_Name[2]", [] { return LanguageConfig::Task_Name.at(2); }},
      {75, "Task_Name[3]", [] { return LanguageConfig::Task_Name.at(3); }},
      {76, "Task_Name[4]", [] { return LanguageConfig::Task_Name.at(4); }},
      {77, "Task_Name[5]", [] { return LanguageConfig::Task_Name.at(5); }},
      {78, "Task_title", [] { return LanguageConfig::Task_title; }},
      {79, "Task_refrashTime", [] { return LanguageConfig::Task_refrashTime; }},
      {81, "SniperSensitivity", [] { return LanguageConfig::SniperSensitivity; }},
      {82, "Task_TaseReward", [] { return LanguageConfig::Task_TaseReward; }},
      {83, "MissionFinish", [] { return LanguageConfig::MissionFinish; }},
      {84, "Result_back", [] { return LanguageConfig::Result_back; }},
      {84, "Select_back", [] { return LanguageConfig::Select_back; }},
      {85, "Grade_title", [] { return LanguageConfig::Grade_title; }},
      {86, "Grade_content", [] { return LanguageConfig::Grade_content; }},
      {87, "Grade_notnow", [] { return LanguageConfig::Grade_notnow; }},
      {88, "Grade_submit", [] { return LanguageConfig::Grade_submit; }},
      {89, "Guidance_dragShoot", [] { return LanguageConfig::Guidance_dragShoot; }},
      {90, "Guidance_dragMove", [] { return LanguageConfig::Guidance_dragMove; }},
      {91, "Guidance_dragHead", [] { return LanguageConfig::Guidance_dragHead; }},
      {92, "Guidance_dragReturn", [] { return LanguageConfig::Guidance_dragReturn; }},
      {93, "Main_waitReloading", [] { return LanguageConfig::Main_waitReloading; }},
      {94, "InvicibleTime", [] { return LanguageConfig::InvicibleTime; }},
      {95, "Main_MapName[2]", [] { return LanguageConfig::Main_MapName.at(2); }},
      {96, "Piggy_Tips_Cn", [] { return LanguageConfig::Piggy_Tips_Cn; }},
      {97, "Skill_Inviable", [] { return LanguageConfig::Skill_Inviable; }},
      {98, "Skill_Unlimt", [] { return LanguageConfig::Skill_Unlimt; }},
      {99, "Skill_UseFree", [] { return LanguageConfig::Skill_UseFree; }},
      {100, "Skill_Use", [] { return LanguageConfig::Skill_Use; }},
      {101, "Skill_Skip", [] { return LanguageConfig::Skill_Skip; }},
      {102, "Skill_Inviableing", [] { return LanguageConfig::Skill_Inviableing; }},
      {103, "Main_MapName[3]", [] { return LanguageConfig::Main_MapName.at(3); }},
      {104, "Main_MapName[4]", [] { return LanguageConfig::Main_MapName.at(4); }},
      {105, "Main_MapName[5]", [] { return LanguageConfig::Main_MapName.at(5); }},
      {106, "signin_title", [] { return LanguageConfig::signin_title; }},
      {107, "signin_days", [] { return LanguageConfig::signin_days; }},
      {108, "signin_got", [] { return LanguageConfig::signin_got; }},
      {109, "Main_Shop", [] { return LanguageConfig::Main_Shop; }},
      {109, "PushShop_title", [] { return LanguageConfig::PushShop_title; }},
      {109, "NewShop_Title", [] { return LanguageConfig::NewShop_Title; }},
      {110, "Shop_HasOwn", [] { return LanguageConfig::Shop_HasOwn; }},
      {111, "Shop_EnergyBuy", [] { return LanguageConfig::Shop_EnergyBuy; }},
      {111, "NewShop_Claim", [] { return LanguageConfig::NewShop_Claim; }},
      {112, "Box_Title", [] { return LanguageConfig::Box_Title; }},
      {113, "Box_get", [] { return LanguageConfig::Box_get; }},
      {114, "Box_giveUp", [] { return LanguageConfig::Box_giveUp; }},
      {115, "Box_open", [] { return LanguageConfig::Box_open; }},
      {116, "Box_tips", [] { return LanguageConfig::Box_tips; }},
      {117, "BoxType_title", [] { return LanguageConfig::BoxType_title; }},
      {118, "BoxType_get", [] { return LanguageConfig::BoxType_get; }},
      {119, "BoxType_claim", [] { return LanguageConfig::BoxType_claim; }},
      {120, "NoEnoughStrengh", [] { return LanguageConfig::NoEnoughStrengh; }},
      {121, "Guidance_pressAndShoot", [] { return LanguageConfig::Guidance_pressAndShoot; }},
      {122, "Guidance_upHandAtk", [] { return LanguageConfig::Guidance_upHandAtk; }},
      {123, "Battle_DefeatLevelTips", [] { return LanguageConfig::Battle_DefeatLevelTips; }},
      {124, "Battle_PassLevelTips", [] { return LanguageConfig::Battle_PassLevelTips; }},
      {125, "ShootTips", [] { return LanguageConfig::ShootTips; }},
      {126, "Continue_guidanceTitle", [] { return LanguageConfig::Continue_guidanceTitle; }},
      {127, "Continue_guidanceDes", [] { return LanguageConfig::Continue_guidanceDes; }},
      {128, "Unlock", [] { return LanguageConfig::Unlock; }},
      {129, "Ads_VideoFull", [] { return LanguageConfig::Ads_VideoFull; }},
      {130, "ConvertStrength_tip", [] { return LanguageConfig::ConvertStrength_tip; }},
      {131, "Result_Retry", [] { return LanguageConfig::Result_Retry; }},
      {132, "NewShop_times", [] { return LanguageConfig::NewShop_times; }},
      {133, "NewShop_extra", [] { return LanguageConfig::NewShop_extra; }},
      {134, "NewShop_goldReward", [] { return LanguageConfig::NewShop_goldReward; }},
      {135, "NewShop_Claimed", [] { return LanguageConfig::NewShop_Claimed; }},
      {136, "WeaponShop_GetLevel", [] { return LanguageConfig::WeaponShop_GetLevel; }},
      {137, "WeaponShop_GetDay", [] { return LanguageConfig::WeaponShop_GetDay; }},
      {138, "WarmPromrt", [] { return LanguageConfig::WarmPromrt; }},
      {139, "PrivacyAgree", [] { return LanguageConfig::PrivacyAgree; }},
      {140, "PrivacyDisagree", [] { return LanguageConfig::PrivacyDisagree; }},
      {141, "PrivacyPolicy", [] { return LanguageConfig::PrivacyPolicy; }},
      {142, "ServiceAgreement", [] { return LanguageConfig::ServiceAgreement; }},
      {143, "Battle_LoadFailed", [] { return LanguageConfig::Battle_LoadFailed; }},
  };
  // The list is a function-local static, built on the first call and then shared, so the reference
  // stays valid for later tests and the list can be used while tests are still being registered.
  return fields;
}

// A table whose row n reads "Tn" in English and "Cn" + n in Chinese.
void MakeTable(int rows) {
  // IDs run from 1 while the vector counts from 0, so row n sits at index n - 1. That holds only
  // if the table was empty, because rows are appended: after a second call, row 1 would be found
  // at index 0 and again at index rows.
  for (int n = 1; n <= rows; ++n) {
    LanguageStruct row;
    row.ID = n;
    // The two prefixes tell a wrong column from a wrong row: C8 in place of T8 means the Chinese
    // text was taken, T9 means the neighbouring row.
    row.En = "T" + std::to_string(n);
    row.Cn = "C" + std::to_string(n);
    GameJson::LanguageJson.push_back(row);
  }
}

class TextsFromEveryRow : public ::testing::TestWithParam<TextField> {
 protected:
  TablesFixture tables;
};

TEST_P(TextsFromEveryRow, FieldHoldsItsRowsEnglishText) {
  // 143 is the highest row in Fields(), so no field is left without a row.
  MakeTable(143);
  MerrowGames::LanguageManager::Instance().Init();
  EXPECT_EQ(GetParam().read(), "T" + std::to_string(GetParam().row));
}

// Without a name generator the cases are numbered by their place in the list, which allows entries
// such as Main_MapName[0] that would not be valid as test names.
INSTANTIATE_TEST_SUITE_P(EveryField, TextsFromEveryRow, ::testing::ValuesIn(Fields()));

TEST(Texts, ArraysAreRebuiltWithOneEntryPerRow) {
  TablesFixture tables;
  MakeTable(143);
  MerrowGames::LanguageManager::Instance().Init();
  // An Init that appended to the arrays without clearing them would leave 12 map names, 10 pass
  // tips and 12 task names after this second call.
  MerrowGames::LanguageManager::Instance().Init();  // start-up fills them twice
  EXPECT_EQ(LanguageConfig::Main_MapName.size(), 6u);
  EXPECT_EQ(LanguageConfig::Result_passTips.size(), 5u);
  EXPECT_EQ(LanguageConfig::Task_Name.size(), 6u);
  // On and Off are not in Fields(). Their expected texts lack the T form of the table, so they
  // can't have come from one of its rows.
  EXPECT_EQ(LanguageConfig::On, "ON");
  EXPECT_EQ(LanguageConfig::Off, "OFF");
}

TEST(Texts, AShortTableLeavesTheLaterFieldsEmpty) {
  TablesFixture tables;
  MakeTable(143);
  // This first Init runs on the full table, so the later fields hold text before the table
  // shrinks. Only then does the check show that the second Init clears what it can't fill, rather
  // than leaving the old text.
  MerrowGames::LanguageManager::Instance().Init();
  // Rows 131 to 143 are dropped. The arrays keep all their rows, since the highest one they use is
  // 105, for Main_MapName[5]; a cut below that would make the at() calls depend on how Init sizes
  // the arrays.
  GameJson::LanguageJson.resize(130);
  MerrowGames::LanguageManager::Instance().Init();
  for (const TextField& field : Fields()) {
    // Row 130 itself is kept, so ConvertStrength_tip must still read T130, while Result_Retry, row
    // 131, is the first to lose its text.
    if (field.row > 130)
      EXPECT_EQ(field.read(), "") << field.name;
    else
      EXPECT_EQ(field.read(), "T" + std::to_string(field.row)) << field.name;
  }
}

TEST(Texts, EnglishIsChosenWhateverTheDevice) {
  TablesFixture tables;
  MakeTable(3);
  // The language starts as Chinese, so the English found afterwards must have been set by
  // GetLanguage and not left over.
  PrivacyLanguage::curLanguage = GameLanguage::ChineseSimplified;
  auto texts = MerrowGames::LanguageManager::Instance().GetLanguage();
  // The choice shows in three places that have to agree: the manager's language code, the global
  // current language and the texts in the object returned. T2 rather than C2 proves the last one.
  EXPECT_EQ(MerrowGames::LanguageManager::Instance().language, "en");
  EXPECT_EQ(PrivacyLanguage::curLanguage, GameLanguage::English);
  EXPECT_EQ(texts->GetTxt(2), "T2");
}

TEST(Texts, RowsOutsideTheTableReadEmpty) {
  TablesFixture tables;
  MakeTable(3);
  MerrowGames::LanguageEn english;
  // Valid row numbers run from 1 to 3 here. 0 and 4 lie just outside each end, and -1 would turn
  // into a huge index if it were converted to an unsigned one unchecked.
  EXPECT_EQ(english.GetTxt(0), "");
  EXPECT_EQ(english.GetTxt(4), "");
  EXPECT_EQ(english.GetTxt(-1), "");
  EXPECT_EQ(english.GetTxt(1), "T1");
}

TEST(Texts, ATextFilledWithValuesIsCheckedAtLoadAndABrokenOneIsShownAsItIs) {
  TablesFixture tables;
  MakeTable(143);
  // The index is the row minus one: 0 is row 1, 95 is row 96 and 106 is row 107. With one value
  // the only valid placeholder is {0}, so {1} asks for a value that does not exist.
  GameJson::LanguageJson[0].En = "Level {1}";    // Battle_LevelTips takes one value
  // This text is correct and serves as the counterexample: {0} and {1} match its two values, so it
  // must not be reported.
  GameJson::LanguageJson[95].En = "Watch {0} and take {1}";  // Piggy_Tips_Cn takes two
  // Here the brace is never closed, a fault of form rather than of numbering.
  GameJson::LanguageJson[106].En = "Day {0";     // signin_days
  // Init does the checking, so the edits above must come first. One broken text doesn't end the
  // check: both broken ones are reported below.
  MerrowGames::LanguageManager::Instance().Init();
  EXPECT_TRUE(tables.log.Contains(
      "LanguageManager: Battle_LevelTips \"Level {1}\" is not a text with 1 value; it is shown as it is",
      engine::LogLevel::Error));
  EXPECT_TRUE(tables.log.Contains("LanguageManager: signin_days \"Day {0\" is not a text with 1 value"));
  EXPECT_FALSE(tables.log.Contains("Piggy_Tips_Cn"));
  // Fill gets a value for a text that has no valid place for it and returns the text unchanged, so
  // the raw placeholder is shown instead of the call failing.
  EXPECT_EQ(TextFormat::Fill(LanguageConfig::Battle_LevelTips, {"7"}), "Level {1}");
  EXPECT_EQ(TextFormat::Fill(LanguageConfig::Piggy_Tips_Cn, {"3", "150"}), "Watch 3 and take 150");
}

}  // namespace
