/*
 * Switches images by activating one and deactivating another, with initIndex as both the start
 * choice and the current one.
 */
#include "core/ui/UIButtonWithMultiple.h"

#include <string>

#include "engine/core/Debug.h"

void UIButtonWithMultiple::Awake() {
  for (int i = 0; i < static_cast<int>(imgContents.size()); ++i) ShowImage(i, i == initIndex);
}

void UIButtonWithMultiple::SetEnable(int index) {
  if (index == initIndex) return;
  // Checked before anything is hidden, so a bad index leaves the current image up.
  if (index < 0 || index >= static_cast<int>(imgContents.size())) {
    engine::Debug::LogError(gameObject()->name() + ": UIButtonWithMultiple has no image " + std::to_string(index));
    return;
  }
  ShowImage(initIndex, false);
  ShowImage(index, true);
  initIndex = index;
}

void UIButtonWithMultiple::ShowImage(int index, bool show) {
  // Lets SetEnable work from an initIndex outside the list, such as -1 for no image at first.
  if (index < 0 || index >= static_cast<int>(imgContents.size())) return;
  if (engine::Image* image = imgContents[index].get()) image->gameObject()->SetActive(show);
}
