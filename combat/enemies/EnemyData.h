#pragma once
// Fixed data of the enemy side and the one-at-a-time token for grenades and rockets.

#include <array>
#include <string>

struct EnemyData {
  // The template names under "Assets.Project.Prefabs.Enemy.", in load order.
  static inline const std::array<std::string, 8> EnemyResourcePath = {"Enemy1", "Enemy2", "Enemy3",  "Enemy5",
                                                                      "Enemy6", "Enemy7", "BossFly", "EnemyGuidance"};

  // Chance in percent that an enemy leaves a cover point of each kind.
  int BarrierNoneRunRate = 30;
  int BarrierShortRunRate = 40;
  int BarrierHightRunRate = 40;
  int BarrierNoneShootRunRate = 40;

  bool IsThrowBombing = true;  // the token is free

  void Init() { IsThrowBombing = true; }
};
