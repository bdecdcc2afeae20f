/*
 * Runs the rating prompt: a star click records its index and relights the row, and submitting
 * reads that index to decide on the store page. With no click the index is still 4, so it counts
 * as five stars.
 */
#include "meta/rating/GradeViewMediator.h"

#include "core/ui/Widgets.h"
#include "engine/platform/Application.h"
#include "meta/rating/GradeManager.h"
#include "meta/rating/GradeView.h"

std::vector<std::string> GradeViewMediator::ListNotificationInterests() {
  // The stars keep their last state: opening changes nothing.
  return {RegistEvent("GRADE_VIEW_INIT", [](const auto&) {})};
}

void GradeViewMediator::OnRegister() {
  Mediator::OnRegister();
  GradeComponent& c = component();
  for (int i = 0; i < static_cast<int>(c.btnStars.size()); ++i) {
    // The index is captured by value, because the listener runs long after the loop variable is
    // gone.
    c.btnStars[i]->onClick.AddListener([this, i] { OnClickStar(i); });
  }
  c.submit->onClick.AddListener([this] { Submit(); });
  HideOnClick(c.notnow.get());
}

void GradeViewMediator::OnClickStar(int index) {
  _tempIndex = index;
  const auto& stars = component().imgStars;
  // Index 2 lights stars 0 to 2 and hides the rest, so a lower second choice also puts stars out.
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) Show(stars[i], i <= _tempIndex);
}

void GradeViewMediator::Submit() {
  view().OnHide(nullptr);
  GradeManager::Instance().SetHasGrade();
  if (_tempIndex >= kStoreFromStar && !storeUrl.empty()) engine::Application::OpenURL(storeUrl);
}
