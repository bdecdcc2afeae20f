#pragma once
// The privacy consent of the loading scene. Before anything else loads the
// player is asked once to accept the privacy policy and the terms of service;
// the answer "agree" is stored at once under "GamePrivacy" and never asked
// again, "disagree" quits. The tip text names both documents, and a button
// over each name opens its web page. The settings screen opens the same pages
// later through the loading controller.

#include <memory>
#include <string>
#include <vector>

#include "core/data/GameLanguage.h"
#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

class GamePrivacy : public engine::Behaviour {
 public:
  static inline const std::string saveStr = "GamePrivacy";  // int 1 once the player agreed
  static constexpr const char* kSite = "https://www.merrowgames.com";
  std::string policyUrl = std::string(kSite) + "/Index/privacyPolicy";
  std::string agreementUrl = std::string(kSite) + "/Index/termsOfService";
  int m_TxtMaxLength = 8000;  // characters of document text per text widget
  // The language of the texts; the language manager sets it before the dialog starts.
  static inline GameLanguage& curLanguage = PrivacyLanguage::curLanguage;

  engine::Ref<engine::GameObject> obj_bg;    // the dialog's background
  engine::Ref<engine::GameObject> obj_tips;  // the question with its two buttons
  engine::Ref<engine::GameObject> obj_Policy;
  engine::Ref<engine::GameObject> obj_Agreement;
  engine::Ref<engine::Button> btn_agree, btn_No;
  engine::Ref<engine::Text> txt_tip;  // the consent text with the two document names in it
  engine::Ref<engine::Button> btn_openPolicy, btn_openAgreement;  // over the two names in txt_tip
  engine::Ref<engine::Text> txt_policy, txt_agreement;            // templates of the document pieces
  engine::Ref<engine::Button> btn_closePolicy, btn_closeAgreement;
  engine::Ref<engine::Text> m_PromrtTxt, m_AgreeTxt, m_DisagreeTxt, m_PolicyNameTxt, m_AgreementNameTxt;
  engine::Ref<engine::Canvas> m_Canvas;  // for its scale factor

  bool IsMainShowPolicy = false;  // the page was opened from the game, not from the tips
  bool IsMainShowAgreeMent = false;
  std::string openPolicyStr;  // the document names as the tip writes them
  std::string openAgreementStr;
  std::shared_ptr<engine::TextAsset> textAsset_tipCn, textAsset_tipEn;
  std::shared_ptr<engine::TextAsset> textAsset_policyCn, textAsset_policyEn;
  std::shared_ptr<engine::TextAsset> textAsset_agreementCn, textAsset_agreementEn;

  void Reflect(engine::Fields& fields) override;
  void Awake() override;

  // Decides once per launch: with stored consent loading goes on after 0.5 s,
  // otherwise the tips appear after 0.5 s. Lays out the texts either way.
  void Init();
  // Opens a page in the browser; from the tips (isMain false) the tips stay up.
  void ShowPolicy(bool isMain);
  void ShowAgreement(bool isMain);
  void Agree();
  void Disagree();
  void ClosePolicy();
  void CloseAgreement();

  // The player agreed, now or on an earlier launch.
  static bool HasAgreed();
  // Raised when the player agrees.
  static inline engine::Event<> onAgreed;

  // Where `name` sits in the tip text, in txt_tip's local space: the midpoint of the cursors of the
  // character before it and of its last character; (0, 0, 0) when it starts the text or is not in it.
  engine::Vector3 NamePosition(const std::string& name) const;
  // The button size over `name`: its preferred width, and the tip's font size + 5.
  engine::Vector2 NameSize(const std::string& name) const;
  // The text widgets the documents were split into by Init, in order.
  const std::vector<engine::Ref<engine::Text>>& policyPieces() const { return policyPieces_; }
  const std::vector<engine::Ref<engine::Text>>& agreementPieces() const { return agreementPieces_; }

 private:
  void ContinueLoading();
  void ShowTips();
  void SetLabels();
  void LayOutTexts();
  void PlaceNameButton(engine::Button* button, const std::string& name);
  // Shows `document` in copies of `piece`, at most m_TxtMaxLength characters each.
  std::vector<engine::Ref<engine::Text>> SplitInto(const std::string& document, engine::Text* piece);
  // The document page for the tips or for the main game; hides the tips and the background from the game.
  void OpenPage(const std::string& url, bool isMain);
  float ScaleFactor() const;

  std::vector<engine::Ref<engine::Text>> policyPieces_;
  std::vector<engine::Ref<engine::Text>> agreementPieces_;
};
