#pragma once
// The battle-start skill offer, opened when the player first reaches cover:
// unlimited ammunition for the rest of the battle or invincibility for a
// while, free while the one free use is left and for an ad afterwards, or
// skip. Every way out closes the screen with the level tip on the HUD. A free
// skill is reported as free, not as a watched ad.

#include <string>
#include <vector>

#include "combat_screens/AdOffer.h"
#include "core/ui/ScreenMediator.h"

class SkillView;

class SkillViewMediator : public ScreenMediator<SkillView> {
 public:
  static constexpr const char* NAME = "SkillViewMediator";
  static constexpr int unlimitedType = 1;  // skill ids of the analytics
  static constexpr int invincibleType = 2;

  explicit SkillViewMediator(SkillView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() override;
  void OnRegister() override;

 private:
  // The ad scenes of one skill.
  struct Scenes {
    const char* video;
    const char* interstitial;
  };
  static Scenes ScenesOf(int type);

  void SetTexts();
  // Underscores under the skip text, as many as fit its width (at least one).
  void DrawUnderline();
  void Init();
  void Close();
  void Grant(int type);
  void TakeFree(int type);
  void RequestAd(int type);
  void VideoCompletion(int type, bool shown);
  void InterstitialCompletion(int type);
  void Skip();

  AdOffer _offer{"SkillView"};
};
