/*
 * Builds the consent panel's object tree in code and wires it to its controller. Build makes the
 * root canvas and adds GamePrivacy, then creates the background, the tips and two document panels,
 * storing each widget in the controller's fields as it goes. BuildDocument makes both document
 * panels alike and returns the parts the controller needs. No button listeners are added here and
 * no language is chosen; the finished controller is returned to the caller.
 */
#include "core/app/ConsentPanel.h"

#include "core/app/BuiltInUi.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "services/GamePrivacy.h"
#include "services/PrivacyTexts.h"

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::Vector2;

constexpr int kSortingOrder = 1000;  // above every screen of the game
const Color kDim(0, 0, 0, 0.75f);
const Color kPaper(0.96f, 0.95f, 0.92f, 1);
const Color kAgree(0.18f, 0.55f, 0.27f, 1);
const Color kDisagree(0.55f, 0.55f, 0.55f, 1);
const Color kClear(1, 1, 1, 0);

// A document panel: its title, a scrolling column of pieces (the template piece
// hidden inside it), and a close button.
struct DocumentPanel {
  engine::GameObject* panel;
  engine::Text* title;
  engine::Text* piece;
  engine::Button* close;
};

// Lays out one document panel of 1000 x 1760, which leaves 40 at each side and 80 above and below
// on the 1080 x 1920 canvas. Only the close button's text is set; title and piece are returned for
// the controller to fill.
DocumentPanel BuildDocument(engine::Transform* parent, const char* name) {
  engine::RectTransform* panel = BuiltInUi::Rect(parent, name, {0, 0}, {1000, 1760});
  BuiltInUi::Panel(panel, kPaper);
  engine::Text* title = BuiltInUi::Label(BuiltInUi::Rect(panel, "title", {0, 810}, {900, 90}), 46,
                                         TextAnchor::MiddleCenter);

  // Spans -740 to 740 around the centre. The title above it starts at 765 (810 - 45) and the close
  // button below it ends at -745 (-800 + 55), so a taller viewport would soon run into the button.
  engine::RectTransform* viewport = BuiltInUi::Rect(panel, "viewport", {0, 0}, {920, 1480});
  BuiltInUi::Panel(viewport, kPaper);
  // The mask needs the viewport's image for its shape but does not draw it; the panel behind shows
  // the same paper colour.
  viewport->gameObject()->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
  engine::RectTransform* content = BuiltInUi::Rect(viewport, "content", {0, 0}, {920, 0});
  // Anchored to the viewport's top edge with the pivot at the top, so the column starts there and
  // grows downwards as pieces are added.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0.5f, 1});
  // Position and size are set again because their meaning changes with the anchors: a zero width
  // now means as wide as the viewport, where the 920 given above would be added to that width.
  content->SetAnchoredPosition({0, 0});
  content->SetSizeDelta({0, 0});
  auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  // The column sizes its pieces itself, and without forced expansion each keeps the height its
  // text needs.
  column->childControlWidth = column->childControlHeight = true;
  column->childForceExpandHeight = false;
  column->spacing = 12;
  // Makes the content as tall as its pieces, which gives the scroll its range. Pieces of 100, 200
  // and 50 with two gaps of 12 make 374.
  content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;

  engine::Text* piece = BuiltInUi::Label(BuiltInUi::Rect(content, "txt_piece", {0, 0}, {920, 100}), 30,
                                         TextAnchor::UpperLeft);
  piece->gameObject()->SetActive(false);  // the template the pieces are copied from

  auto [close, closeLabel] =
      BuiltInUi::LabelledButton(BuiltInUi::Rect(panel, "btn_close", {0, -800}, {300, 110}), kAgree, 40);
  closeLabel->SetText("OK");
  return {panel->gameObject(), title, piece, close};
}

}  // namespace

GamePrivacy* ConsentPanel::Build(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("obj_privacy", parent);
  engine::Canvas* canvas = BuiltInUi::OverlayCanvas(root, kSortingOrder);
  // Added before its widgets exist, so its fields are filled step by step below and are complete
  // only when Build returns.
  auto* privacy = root->AddComponent<GamePrivacy>();
  privacy->m_Canvas = canvas;

  engine::RectTransform* bg = BuiltInUi::Stretch(root->transform(), "obj_bg");
  BuiltInUi::Panel(bg, kDim);
  privacy->obj_bg = bg->gameObject();

  // The parts stack without overlap inside a height of 1180: the title from 405 to 575, the text
  // from -320 to 400 and the buttons from -520 to -400.
  engine::RectTransform* tips = BuiltInUi::Rect(root->transform(), "obj_tips", {0, 0}, {940, 1180});
  BuiltInUi::Panel(tips, kPaper);
  privacy->obj_tips = tips->gameObject();
  privacy->m_PromrtTxt = BuiltInUi::Label(BuiltInUi::Rect(tips, "txt_title", {0, 490}, {860, 170}), 40,
                                          TextAnchor::MiddleCenter);
  engine::Text* tip = BuiltInUi::Label(BuiltInUi::Rect(tips, "txt_tip", {0, 40}, {840, 720}), 36, TextAnchor::UpperLeft);
  privacy->txt_tip = tip;
  // Over the document names: clear, they only catch the tap.
  privacy->btn_openPolicy = BuiltInUi::Button(BuiltInUi::Rect(tip->transform(), "btn_openPolicy", {}, {}), kClear);
  // Both name buttons are children of the tip text, so they are placed in its coordinates and move
  // with it. Their rects are created empty; the real place and size are not decided here.
  privacy->btn_openAgreement =
      BuiltInUi::Button(BuiltInUi::Rect(tip->transform(), "btn_openAgreement", {}, {}), kClear);
  // Agree is on the right and disagree on the left. Each is 360 wide and centred 210 from the
  // middle, which leaves a gap of 60 between them.
  auto [agree, agreeLabel] =
      BuiltInUi::LabelledButton(BuiltInUi::Rect(tips, "btn_agree", {210, -460}, {360, 120}), kAgree, 42);
  auto [disagree, disagreeLabel] =
      BuiltInUi::LabelledButton(BuiltInUi::Rect(tips, "btn_No", {-210, -460}, {360, 120}), kDisagree, 42);
  privacy->btn_agree = agree;
  privacy->m_AgreeTxt = agreeLabel;
  privacy->btn_No = disagree;
  privacy->m_DisagreeTxt = disagreeLabel;

  DocumentPanel policy = BuildDocument(root->transform(), "obj_Policy");
  privacy->obj_Policy = policy.panel;
  privacy->m_PolicyNameTxt = policy.title;
  privacy->txt_policy = policy.piece;
  privacy->btn_closePolicy = policy.close;
  DocumentPanel agreement = BuildDocument(root->transform(), "obj_Agreement");
  privacy->obj_Agreement = agreement.panel;
  privacy->m_AgreementNameTxt = agreement.title;
  privacy->txt_agreement = agreement.piece;
  privacy->btn_closeAgreement = agreement.close;

  // Both languages of all three texts are loaded at once, so the controller has either at hand.
  privacy->textAsset_tipCn = PrivacyTexts::Load(PrivacyTexts::kTipCn);
  privacy->textAsset_tipEn = PrivacyTexts::Load(PrivacyTexts::kTipEn);
  privacy->textAsset_policyCn = PrivacyTexts::Load(PrivacyTexts::kPolicyCn);
  privacy->textAsset_policyEn = PrivacyTexts::Load(PrivacyTexts::kPolicyEn);
  privacy->textAsset_agreementCn = PrivacyTexts::Load(PrivacyTexts::kAgreementCn);
  privacy->textAsset_agreementEn = PrivacyTexts::Load(PrivacyTexts::kAgreementEn);
  return privacy;
}
