/*
 * Waits, frame by frame, until the privacy tips object is active, then logs the question with its
 * button texts and queues a tap for the chosen answer. It acts once: asked_ stops every later
 * Update.
 */
#include "app/HeadlessConsent.h"

#include "core/app/GameGlobalData.h"
#include "core/app/Loading.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "services/GamePrivacy.h"

namespace sandbag {
namespace {

std::string TextOf(const engine::Ref<engine::Text>& text) { return text != nullptr ? text->text() : std::string(); }

// A tap on the centre of `button`, in the coming frame's input step.
void Tap(const engine::Button& button) {
  // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: x from 100 to 300 gives
  // 200.
  auto corners = static_cast<engine::RectTransform*>(button.transform())->GetWorldCorners();
  const engine::Vector2 centre((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
  engine::EventSystem* events = engine::EventSystem::current();
  events->Queue({engine::PointerAction::Kind::Down, centre});
  events->Queue({engine::PointerAction::Kind::Up, centre});
}

}  // namespace

void HeadlessConsent::Update() {
  if (asked_) return;
  Loading* loading = GameGlobalData::LoadingManager.get();
  GamePrivacy* privacy = loading ? loading->gamePrivacy.get() : nullptr;
  // Any missing link, or a panel still inactive, means the question is not up yet; asked_ stays
  // false and the next frame tries again.
  if (!privacy || privacy->obj_tips == nullptr || !privacy->obj_tips->activeInHierarchy()) return;
  asked_ = true;
  // Brings the layout up to date first, since Tap works from the button's corners.
  engine::Canvas::ForceUpdateCanvases();
  engine::Debug::Log("Privacy consent asked: " + TextOf(privacy->m_PromrtTxt) + "\n" + TextOf(privacy->txt_tip) +
                     "\n[" + TextOf(privacy->m_DisagreeTxt) + "] [" + TextOf(privacy->m_AgreeTxt) + "]");
  // With None this picks btn_No, but that case below never uses it.
  const engine::Ref<engine::Button>& button = answer == PrivacyAnswer::Accept ? privacy->btn_agree : privacy->btn_No;
  switch (answer) {
    case PrivacyAnswer::Accept:
    case PrivacyAnswer::Refuse:
      engine::Debug::Log(std::string("Privacy consent: tapping ") + TextOf(button->GetComponentInChildren<engine::Text>()) +
                         (answer == PrivacyAnswer::Accept ? " (--accept-privacy)" : " (--refuse-privacy)"));
      Tap(*button);
      break;
    case PrivacyAnswer::None:
      engine::Debug::Log("Privacy consent: waiting for an answer; run with --accept-privacy or --refuse-privacy");
      break;
  }
}

}  // namespace sandbag
