// The enemy table and the gun table.
#include <set>

#include "core/data/GameJson.h"
#include "core/data/TableLookups.h"
#include "tools/check/ContentCheck.h"
#include "tools/check/ContentRules.h"

// Each row is checked on its own and can give several breaches; the tutorial enemy is a rule on
// the whole table and is checked once afterwards, under row 0.
void ContentCheck::CheckEnemies() {
  const auto& rows = GameJson::EnemyConfigJson;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& enemy = rows[i];
    int row = static_cast<int>(i) + 1;
    if (!Contains(kEnemyTemplates, std::string_view(enemy.SkinValue)))
      Report("EnemyConfig", row, "SkinValue", "\"" + enemy.SkinValue + "\" is not one of the enemy templates");
    if (enemy.EnemyPosType < 1 || enemy.EnemyPosType > kBossFlyPosition)
      Report("EnemyConfig", row, "EnemyPosType", "must be 1 ground, 2 raised or 3 boss flight");
    // Each pair joins a field's name to a pointer to its values, so both rate lists go through the
    // same rules and breaches name the right field.
    for (const auto& [field, rate] : {std::pair{"FirstKillToDeadRate", &enemy.FirstKillToDeadRate},
                                      std::pair{"SecondKillToDeadRate", &enemy.SecondKillToDeadRate}}) {
      // The size is tested first because the other branch reads both elements. For example, {2, 2}
      // passes, {3, 2} fails on order and {0, 2} fails on the lower bound.
      if (rate->size() != 2)
        Report("EnemyConfig", row, field, "must hold two values, low and high");
      else if ((*rate)[0] < 1 || (*rate)[0] > (*rate)[1])
        Report("EnemyConfig", row, field, "needs 1 <= low <= high");
    }
    if (enemy.HitRate < 0 || enemy.HitRate > 1) Report("EnemyConfig", row, "HitRate", "must lie in 0..1");
  }
  // Two faults share this breach: no enemy with the tutorial id, or one that uses another
  // template.
  const EnemyConfigStruct* tutorial = TableLookups::EnemyById(kTutorialEnemyId);
  if (!tutorial || tutorial->SkinValue != "EnemyGuidance")
    Report("EnemyConfig", 0, "EnemyID", "the tutorial enemy 28 of the EnemyGuidance template is missing");
}

// Gathers the ids and the two starting guns while walking the rows, then checks the rules that
// need the whole table. Ids must equal row positions because other checks index the table by id
// minus one.
void ContentCheck::CheckGuns() {
  const auto& guns = GameJson::GunConfigJson;
  // A repeated id usually shows up twice: with ids 1, 2, 2 the third row repeats row 2 and also
  // fails the position check below.
  RequireUnique("GunConfig", guns, "GunID", [](const GunConfigStruct& g) { return g.GunID; });
  bool defaultRifle = false;
  bool defaultSniper = false;
  std::set<int> ids;
  for (std::size_t i = 0; i < guns.size(); ++i) {
    const auto& gun = guns[i];
    int row = static_cast<int>(i) + 1;
    ids.insert(gun.GunID);
    if (gun.GunID != row)
      Report("GunConfig", row, "GunID", std::to_string(gun.GunID) + " must equal the row's position");
    if (gun.ShootType != 1 && gun.ShootType != 2) Report("GunConfig", row, "ShootType", "must be 1 rifle or 2 sniper");
    if (gun.Magazine < 1) Report("GunConfig", row, "Magazine", "must be 1 or more");
    if (gun.ShootTime <= 0) Report("GunConfig", row, "ShootTime", "must be above 0");
    if (gun.StandUpTimeMutil <= 0)
      Report("GunConfig", row, "StandUpTimeMutil", "must be above 0: the pop-out's speed and the scope's zoom divide by it");
    if (!Contains(kShotClips, std::string_view(gun.GunAudio)))
      Report("GunConfig", row, "GunAudio", "\"" + gun.GunAudio + "\" is not a shot clip");
    // Positions and rotations alike need exactly three values; an empty list is a breach too.
    for (const auto& [field, values] :
         {std::pair{"gunInitPos", &gun.gunInitPos}, std::pair{"gunInitRot", &gun.gunInitRot},
          std::pair{"gunShootPos1", &gun.gunShootPos1}, std::pair{"gunShootRot1", &gun.gunShootRot1}})
      if (values->size() != 3) Report("GunConfig", row, field, "must hold x, y and z");
    // Once set, a flag stays set, so a single rifle and a single sniper rifle with Unlock 0 are
    // enough, in whichever rows they stand.
    defaultRifle |= gun.ShootType == 1 && gun.Unlock == 0;
    defaultSniper |= gun.ShootType == 2 && gun.Unlock == 0;
  }
  if (!defaultRifle) Report("GunConfig", 0, "Unlock", "no rifle (ShootType 1) with Unlock 0 to start with");
  if (!defaultSniper) Report("GunConfig", 0, "Unlock", "no sniper rifle (ShootType 2) with Unlock 0 to start with");
  // Each missing gun gets its own breach on the table as a whole, since there is no row to point
  // at.
  for (int id : kEconomyGunIds)
    if (!ids.count(id))
      Report("GunConfig", 0, "GunID", "gun " + std::to_string(id) + " is named by the economy but missing");
  if (ids.count(kShopGunId) && guns[kShopGunId - 1].ShootType != 1)
    Report("GunConfig", kShopGunId, "ShootType", "the shop gun is equipped as the main gun and must be a rifle");
}
