#include "core/app/GameLayers.h"

#include <iterator>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

void RegisterGameLayers() {
  using engine::LayerMask;
  static constexpr const char* kNames[] = {
      "Default", "TransparentFX", "Ignore RayCast", "", "Water", "UI", "", "", "Bullet", "Obs", "Enemy",
      "Plane",   "Bomb",          "BattleGold",     "Player", "BattleGun", "Hand", "Defence"};
  for (int layer = 0; layer < static_cast<int>(std::size(kNames)); ++layer) LayerMask::SetLayerName(layer, kNames[layer]);
  // A grenade leaves the thrower's hand inside his own colliders: it lands on what it meets after them.
  engine::Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Bomb"), LayerMask::NameToLayer("Enemy"));
}
