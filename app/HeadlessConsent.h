#pragma once
// The player at the consent question of a headless run: once the question is
// up it is written to the log, and the answer given on the command line is
// tapped on its button, through the pointer as a finger would. Without an
// answer the run waits, as the game does.

#include "app/RunOptions.h"
#include "engine/core/Component.h"

namespace sandbag {

class HeadlessConsent : public engine::Behaviour {
 public:
  PrivacyAnswer answer = PrivacyAnswer::None;

  void Update() override;

 private:
  bool asked_ = false;
};

}  // namespace sandbag
