#pragma once
// The rewarded videos the menus' screens offer, all through the one video
// unit "reward_revive" with the offer's scene label. Nothing happens while no
// video is loaded; the end of a video is reported to analytics
// ("VedioShow" with the label) and `onWatched` runs only when the video was
// watched to its reward.
//
//   PlayRewardVideo("reward_signin", [this] { Claim(2); });

#include <functional>

// Asks for the video; false (and nothing shown) when none is loaded.
bool PlayRewardVideo(const char* scene, std::function<void()> onWatched);
// Whether the video of that label can be shown now, for a video button's interactable state.
bool IsRewardVideoLoaded(const char* scene);
