/*
 * Copies one language's texts from the Language table into the static fields of LanguageConfig.
 * One list pairs row numbers with fields and drives the copying; a second list names the texts
 * that take values and drives a check of them. Init keeps the order: choose the language, size the
 * list fields, fill everything, then check. The text source is needed only while Init runs,
 * because the fields receive strings of their own.
 */
#include "core/data/LanguageManager.h"

#include <vector>

#include "core/data/GameLanguage.h"
#include "core/data/LanguageConfig.h"
#include "core/data/LanguageEn.h"
#include "core/framework/TextFormat.h"
#include "engine/core/Debug.h"

namespace MerrowGames {

namespace {

// One copy to make: the text of table row `row` goes into `field`. As `field` is a reference, an
// entry for a list element is valid only until the vector behind it is resized.
struct TextRow {
  int row;
  std::string& field;
};

// Every field with its row, in a fixed order; rows 3 and 80 are not read.
std::vector<TextRow> TextRows() {
  // The three vectors get their final size before the list below binds references to their
  // elements. Without that, Main_MapName[5] could lie outside the vector, and a later resize could
  // move the elements and leave the references dangling. The assign also blanks any earlier texts.
  // A further element needs a larger size here as well as a line below.
  LanguageConfig::Main_MapName.assign(6, {});
  LanguageConfig::Result_passTips.assign(5, {});
  LanguageConfig::Task_Name.assign(6, {});
  // A row may serve several fields: row 12 fills Continue_giveUp, Air_giveUp and TryUse_giveUp, so
  // editing that text changes all three. Elements of one list field need not come from adjacent
  // rows: Main_MapName takes rows 26, 27, 95 and 103 to 105. Init does not fill a field that is
  // left out here.
  return {
      {1, LanguageConfig::Battle_LevelTips},
      {2, LanguageConfig::EnemyCount},
      {4, LanguageConfig::HeadReward},
      {5, LanguageConfig::ReloadTips},
      {6, LanguageConfig::ChangeGun},
      {7, LanguageConfig::ChangeHide},
      {8, LanguageConfig::Reload},
      {9, LanguageConfig::Continue_title},
      {10, LanguageConfig::Continue_diamond},
      {10, LanguageConfig::Continue_guidanceFree},
      {11, LanguageConfig::Continue_adsFree},
      {12, LanguageConfig::Continue_giveUp},
      {12, LanguageConfig::Air_giveUp},
      {12, LanguageConfig::TryUse_giveUp},
      {13, LanguageConfig::Result_adsClaim},
      {13, LanguageConfig::Online_Claim},
      {13, LanguageConfig::Task_Collect},
      {14, LanguageConfig::Result_adsGun},
      {15, LanguageConfig::Result_gunHurt},
      {15, LanguageConfig::TryUse_power},
      {16, LanguageConfig::Result_headKill},
      {17, LanguageConfig::Result_totalKill},
      {18, LanguageConfig::Result_noTanks},
      {19, LanguageConfig::Main_attackAttribute},
      {20, LanguageConfig::Main_HpAttribute},
      {21, LanguageConfig::Main_MapLevel},
      {22, LanguageConfig::MaxLv},
      {23, LanguageConfig::Main_LockTips},
      {24, LanguageConfig::Main_ComingSoon},
      {25, LanguageConfig::Main_StartGame},
      {26, LanguageConfig::Main_MapName[0]},
      {27, LanguageConfig::Main_MapName[1]},
      {28, LanguageConfig::Main_Chapters},
      {29, LanguageConfig::Main_Sign},
      {30, LanguageConfig::Main_PiggyBank},
      {30, LanguageConfig::Piggy_Title},
      {31, LanguageConfig::Main_Supply},
      {32, LanguageConfig::Main_Task},
      {33, LanguageConfig::Main_Weapons},
      {34, LanguageConfig::Air_title},
      {35, LanguageConfig::Air_adsTxt},
      {35, LanguageConfig::Air_Free},
      {35, LanguageConfig::GetDiamonds_claimFree},
      {35, LanguageConfig::NewShop_free},
      {36, LanguageConfig::Online_title},
      {37, LanguageConfig::ConvertCoin_title},
      {38, LanguageConfig::ConvertCoin_convert},
      {38, LanguageConfig::ConvertStrength_convert},
      {39, LanguageConfig::ConvertCoin_getDiamond},
      {39, LanguageConfig::ConvertStrength_getDiamond},
      {40, LanguageConfig::ConvertStrength_title},
      {41, LanguageConfig::GetDiamonds_title},
      {42, LanguageConfig::GetDiamonds_X2},
      {43, LanguageConfig::GetDiamonds_tip},
      {44, LanguageConfig::TryUse_title},
      {45, LanguageConfig::WeaponShop_sniperMagnification},
      {46, LanguageConfig::TryUse_adsUse},
      {46, LanguageConfig::TryUse_Free},
      {47, LanguageConfig::Piggy_Tips},
      {48, LanguageConfig::WeaponShop_damage},
      {49, LanguageConfig::WeaponShop_clip},
      {50, LanguageConfig::WeaponShop_accuracy},
      {51, LanguageConfig::WeaponShop_Buy},
      {52, LanguageConfig::WeaponShop_equip},
      {53, LanguageConfig::WeaponShop_equipped},
      {54, LanguageConfig::WeaponShop_tommy},
      {55, LanguageConfig::WeaponShop_sniper},
      {56, LanguageConfig::Main_challenge},
      {57, LanguageConfig::Result_passTips[0]},
      {58, LanguageConfig::Result_passTips[1]},
      {59, LanguageConfig::Result_passTips[2]},
      {60, LanguageConfig::Result_passTips[3]},
      {61, LanguageConfig::Result_passTips[4]},
      {62, LanguageConfig::Pause},
      {63, LanguageConfig::continueGame},
      {64, LanguageConfig::BackMain},
      {65, LanguageConfig::WeaponUnlock_title},
      {66, LanguageConfig::WeaponUnlock_OK},
      {66, LanguageConfig::OK},
      {67, LanguageConfig::Setting},
      {68, LanguageConfig::Music},
      {69, LanguageConfig::Sound},
      {70, LanguageConfig::Shake},
      {71, LanguageConfig::Sensitivity},
      {72, LanguageConfig::Task_Name[0]},
      {73, LanguageConfig::Task_Name[1]},
      {74, LanguageConfig::Task_Name[2]},
      {75, LanguageConfig::Task_Name[3]},
      {76, LanguageConfig::Task_Name[4]},
      {77, LanguageConfig::Task_Name[5]},
      {78, LanguageConfig::Task_title},
      {79, LanguageConfig::Task_refrashTime},
      {81, LanguageConfig::SniperSensitivity},
      {82, LanguageConfig::Task_TaseReward},
      {83, LanguageConfig::MissionFinish},
      {84, LanguageConfig::Result_back},
      {84, LanguageConfig::Select_back},
      {85, LanguageConfig::Grade_title},
      {86, LanguageConfig::Grade_content},
      {87, LanguageConfig::Grade_notnow},
      {88, LanguageConfig::Grade_submit},
      {89, LanguageConfig::Guidance_dragShoot},
      {90, LanguageConfig::Guidance_dragMove},
      {91, LanguageConfig::Guidance_dragHead},
      {92, LanguageConfig::Guidance_dragReturn},
      {93, LanguageConfig::Main_waitReloading},
      {94, LanguageConfig::InvicibleTime},
      {95, LanguageConfig::Main_MapName[2]},
      {96, LanguageConfig::Piggy_Tips_Cn},
      {97, LanguageConfig::Skill_Inviable},
      {98, LanguageConfig::Skill_Unlimt},
      {99, LanguageConfig::Skill_UseFree},
      {100, LanguageConfig::Skill_Use},
      {101, LanguageConfig::Skill_Skip},
      {102, LanguageConfig::Skill_Inviableing},
      {103, LanguageConfig::Main_MapName[3]},
      {104, LanguageConfig::Main_MapName[4]},
      {105, LanguageConfig::Main_MapName[5]},
      {106, LanguageConfig::signin_title},
      {107, LanguageConfig::signin_days},
      {108, LanguageConfig::signin_got},
      {109, LanguageConfig::Main_Shop},
      {109, LanguageConfig::PushShop_title},
      {109, LanguageConfig::NewShop_Title},
      {110, LanguageConfig::Shop_HasOwn},
      {111, LanguageConfig::Shop_EnergyBuy},
      {111, LanguageConfig::NewShop_Claim},
      {112, LanguageConfig::Box_Title},
      {113, LanguageConfig::Box_get},
      {114, LanguageConfig::Box_giveUp},
      {115, LanguageConfig::Box_open},
      {116, LanguageConfig::Box_tips},
      {117, LanguageConfig::BoxType_title},
      {118, LanguageConfig::BoxType_get},
      {119, LanguageConfig::BoxType_claim},
      {120, LanguageConfig::NoEnoughStrengh},
      {121, LanguageConfig::Guidance_pressAndShoot},
      {122, LanguageConfig::Guidance_upHandAtk},
      {123, LanguageConfig::Battle_DefeatLevelTips},
      {124, LanguageConfig::Battle_PassLevelTips},
      {125, LanguageConfig::ShootTips},
      {126, LanguageConfig::Continue_guidanceTitle},
      {127, LanguageConfig::Continue_guidanceDes},
      {128, LanguageConfig::Unlock},
      {129, LanguageConfig::Ads_VideoFull},
      {130, LanguageConfig::ConvertStrength_tip},
      {131, LanguageConfig::Result_Retry},
      {132, LanguageConfig::NewShop_times},
      {133, LanguageConfig::NewShop_extra},
      {134, LanguageConfig::NewShop_goldReward},
      {135, LanguageConfig::NewShop_Claimed},
      {136, LanguageConfig::WeaponShop_GetLevel},
      {137, LanguageConfig::WeaponShop_GetDay},
      {138, LanguageConfig::WarmPromrt},
      {139, LanguageConfig::PrivacyAgree},
      {140, LanguageConfig::PrivacyDisagree},
      {141, LanguageConfig::PrivacyPolicy},
      {142, LanguageConfig::ServiceAgreement},
      {143, LanguageConfig::Battle_LoadFailed},
  };
}

// The texts the game fills with values, and how many values each takes.
struct PatternRow {
  // The field's name for the log line. Nothing ties it to `text`, so renaming a field means
  // changing both.
  const char* name;
  const std::string& text;
  // How many values the text must have room for; change it together with the code that fills the
  // text.
  int arguments;
};

// Relies on TextRows having sized Task_Name to 6, since indexing a vector with [5] has no bounds
// check.
std::vector<PatternRow> PatternRows() {
  using L = LanguageConfig;
  // Piggy_Tips_Cn and NewShop_goldReward take two values, the others one. A text that starts to
  // take values has to be added here, or its pattern goes unchecked.
  return {
      {"Battle_LevelTips", L::Battle_LevelTips, 1},   {"Main_LockTips", L::Main_LockTips, 1},
      {"Task_Name[0]", L::Task_Name[0], 1},           {"Task_Name[1]", L::Task_Name[1], 1},
      {"Task_Name[2]", L::Task_Name[2], 1},           {"Task_Name[3]", L::Task_Name[3], 1},
      {"Task_Name[4]", L::Task_Name[4], 1},           {"Task_Name[5]", L::Task_Name[5], 1},
      {"MissionFinish", L::MissionFinish, 1},         {"Piggy_Tips_Cn", L::Piggy_Tips_Cn, 2},
      {"signin_days", L::signin_days, 1},             {"NewShop_times", L::NewShop_times, 1},
      {"NewShop_goldReward", L::NewShop_goldReward, 2}, {"WeaponShop_GetLevel", L::WeaponShop_GetLevel, 1},
      {"WeaponShop_GetDay", L::WeaponShop_GetDay, 1},
  };
}

// A text filled with values must be a pattern for that many of them; one that is not is shown
// as it is (TextFormat::Fill gives it back whole), and said so once here.
void CheckPatterns() {
  // The loop goes on after a bad text, so one start reports them all, and neither Init nor the
  // field's content is affected.
  for (const PatternRow& row : PatternRows()) {
    if (TextFormat::IsPattern(row.text, row.arguments)) continue;
    // The std::string starts the chain because two character pointers can't be added. The count
    // reads "1 value" for MissionFinish and "2 values" for Piggy_Tips_Cn.
    engine::Debug::LogError(std::string("LanguageManager: ") + row.name + " \"" + row.text + "\" is not a text with " +
                            std::to_string(row.arguments) + (row.arguments == 1 ? " value" : " values") +
                            "; it is shown as it is");
  }
}

}  // namespace

// Chooses English without consulting a setting, and does more than return a source: it also
// records the choice in `language` and in PrivacyLanguage, which holds ChineseSimplified until
// this or another writer sets it. Each call makes a new object that the caller owns.
std::unique_ptr<Language> LanguageManager::GetLanguage() {
  language = "en";
  PrivacyLanguage::curLanguage = GameLanguage::English;
  return std::make_unique<LanguageEn>();
}

// GameJson::LanguageJson must be filled before this runs; with an empty table, each listed field
// would become an empty text. A second call sizes and fills everything again.
void LanguageManager::Init() {
  auto texts = GetLanguage();
  // `text` is const, but its `field` is a reference, so the assignment reaches the LanguageConfig
  // field itself. The temporary list lives until the loop ends.
  for (const TextRow& text : TextRows()) text.field = texts->GetTxt(text.row);
  // Comes last because the pattern fields hold the loaded texts only after the loop.
  CheckPatterns();
}

}  // namespace MerrowGames
