#pragma once
// What the grenadier and the rocket man share: only one grenade or rocket is
// in the air at a time. At the warning moment of his attack a thrower takes
// the token when it is free; the projectile gives it back when it explodes. A
// thrower that dies or changes state before his weapon leaves the hand gives
// it back himself and takes the grenade warning down.

#include "combat/enemies/EnemyEnity.h"

class EnemyThrower : public EnemyEnity {
 public:
  // The token step: true when the token was free and is now this thrower's (warning,
  // marker and the player's cover tip shown); false when another thrower holds it.
  bool TryTakeToken(PlayerHidePoint* target);
  // Gives a held token back when the weapon has not left the hand.
  void ReturnToken(bool isStateChange);
  // Gives the token back whatever this thrower holds: his projectile could not be made.
  static void ReturnThrowToken();

  void ChangeFsmState(EnemyState _state) override;

  bool IsReadyBombing = false;  // holds the token and has not thrown yet

 protected:
  // The kind's own machine change, after the token is seen to.
  virtual void ChangeKindState(EnemyState _state) = 0;
  // Whether the thrower holds the token without a projectile to give it back.
  virtual bool HoldsToken() const { return IsReadyBombing; }
  virtual void ForgetToken() { IsReadyBombing = false; }
};
