/*
 * Adds a frame spin to the shared burst flight; a looping timer drives it, so Clean must stop that
 * timer before the coin is pooled.
 */
#include "combat_screens/rewards/FloatGold.h"

#include <algorithm>

#include "combat_screens/rewards/FloatItemMgr.h"
#include "core/framework/PluginExtensions.h"
#include "engine/core/Time.h"

void FloatGold::Moving(float angle, const Arg& arg) {
  if (SpriteAnimation* spin = sprAnim.get()) {
    spin->Play();
    // A timer left from an earlier flight would step the spin twice a frame.
    PluginExtensions::CancelGracefully(_timer);
    // A timer of one frame, looping: its update steps the spin once a frame.
    float frame = std::max(engine::Time::unscaledDeltaTime, 1.0f / 60);
    _timer = Timer::Register(
        frame, nullptr, [this](float) { sprAnim->OnUpdate(); }, true, false, this);
  }
  BurstAndFlyIn(angle, arg);
}

void FloatGold::Clean() {
  PluginExtensions::CancelGracefully(_timer);
  if (SpriteAnimation* spin = sprAnim.get()) spin->Pause();
  FloatItem::Clean();
}
