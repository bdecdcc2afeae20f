#include "app/HeadlessConsent.h"

#include "core/app/GameGlobalData.h"
#include "core/app/Loading.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "services/GamePrivacy.h"

namespace sandbag {

void HeadlessConsent::Update() {
  if (asked_) return;
  Loading* loading = GameGlobalData::LoadingManager.get();
  GamePrivacy* privacy = loading ? loading->gamePrivacy.get() : nullptr;
  if (!privacy || privacy->obj_tips == nullptr || !privacy->obj_tips->activeInHierarchy()) return;
  asked_ = true;
  engine::Debug::Log("Privacy consent asked:\n" + privacy->tipText());
  switch (answer) {
    case PrivacyAnswer::Accept:
      engine::Debug::Log("Privacy consent: Agree (--accept-privacy)");
      privacy->Agree();
      break;
    case PrivacyAnswer::Refuse:
      engine::Debug::Log("Privacy consent: Disagree (--refuse-privacy)");
      privacy->Disagree();
      break;
    case PrivacyAnswer::None:
      engine::Debug::Log("Privacy consent: waiting for an answer; run with --accept-privacy or --refuse-privacy");
      break;
  }
}

}  // namespace sandbag
