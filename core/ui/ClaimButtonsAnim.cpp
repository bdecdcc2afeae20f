/*
 * Chains the animation through a completion callback: the first tween only passes time, and its
 * end starts the three visible ones together. Both buttons must exist, as they are used unchecked.
 */
#include "core/ui/ClaimButtonsAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void PlayClaimButtonsAnim(engine::Transform* videoButton, engine::Transform* claimButton, float waitSeconds) {
  for (engine::Transform* t : {videoButton, claimButton}) {
    // A slide still running from an earlier showing would otherwise keep moving the button off the
    // centre set below.
    engine::Tweens::Kill(t);
    engine::Vector3 p = t->localPosition();
    // Only x is reset; the layout's height and depth stay.
    t->SetLocalPosition(engine::Vector3(0, p.y, p.z));
  }
  claimButton->SetLocalScale(engine::Vector3::zero);
  // Growing to the scale it has is the wait.
  engine::Tweens::Scale(videoButton, 1.0f, waitSeconds).OnComplete([videoButton, claimButton] {
    engine::Tweens::LocalMoveX(videoButton, 200, 0.4f);
    engine::Tweens::LocalMoveX(claimButton, -200, 0.4f);
    engine::Tweens::Scale(claimButton, 1.0f, 0.4f);
  });
}
