#pragma once
// The two claim buttons of a reward panel: the video button waits in the
// middle while the plain claim button is hidden at scale 0; after the wait the
// video button slides 200 to the right and the claim button comes in 200 to
// the left, growing to full size, both in 0.4 s. The player thus sees the
// video offer alone first.

namespace engine {
class Transform;
}

// `waitSeconds` of scaled time; the buttons' running tweens are stopped first.
void PlayClaimButtonsAnim(engine::Transform* videoButton, engine::Transform* claimButton, float waitSeconds = 3);
