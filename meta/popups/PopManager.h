#pragma once
// The pop-ups the main menu opens on its own: at most one chosen at the end of
// each battle, by priority, and opened 0.4 s after the main menu's next
// initialisation. Battles restarted from the result screen never pass the
// menu, so several entries can wait; the menu shows the first and drops the
// others, whose offers are stale by then. Not stored.

#include <deque>

#include "core/framework/Singleton.h"
#include "meta/popups/PopType.h"

class PopManager : public Singleton<PopManager> {
 public:
  static constexpr float kPopDelay = 0.4f;

  // Nothing is queued at login.
  void CheckAndAddPopObjLogin() {}
  // Queues the first pop-up that is due, if any.
  void CheckAndAddPopObjBattle();
  // Removes and answers the first entry; Null when there is none.
  PopType PopFirstObj();
  // Opens the first entry after the delay; the main menu calls it on every initialisation.
  void CheckAndDoPopView();
  // Opens the first entry's screen and empties the queue.
  void DoPopView();

  std::deque<PopType> popList;

 private:
  friend class Singleton<PopManager>;
  PopManager() = default;

  // The battle pop-up that is due; Null when none is.
  PopType ChooseBattlePop();
};
