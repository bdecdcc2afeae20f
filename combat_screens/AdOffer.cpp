/*
 * Ties each ad completion to the opening that requested it, through state shared with the offer.
 */
#include "combat_screens/AdOffer.h"

#include "engine/core/Debug.h"

void AdOffer::Open() {
  _state->open = true;
  ++_state->opening;
}

std::function<void(bool)> AdOffer::Guard(std::function<void(bool)> completion) const {
  // Held by pointer because copies of a std::function must share one answered flag.
  auto answered = std::make_shared<bool>(false);
  return [state = _state, opening = _state->opening, answered, completion = std::move(completion)](bool shown) {
    if (*answered || !state->open || state->opening != opening) {
      engine::Debug::LogWarning("AdOffer " + state->name + ": an ad's completion after its offer closed is ignored");
      return;
    }
    *answered = true;
    if (completion) completion(shown);
  };
}
