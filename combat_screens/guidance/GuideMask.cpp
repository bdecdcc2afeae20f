/*
 * Keeps the tutorial's spotlight circle up to date, with its centre fixed at start.
 */
#include "combat_screens/guidance/GuideMask.h"

void GuideMask::Start() {
  if (MutiRect* spot = MMutiRect.get()) spot->gameObject()->SetActive(false);
  // A centre of (0, 0), or no `tran`, puts the circle at (0.5, 0.5).
  engine::Vector2 centre = tran ? tran->rect().center() : engine::Vector2::zero;
  _rc = engine::Rect(centre.x + 0.5f, centre.y + 0.5f, 0, 0);
}

void GuideMask::Update() {
  MutiRect* spot = MMutiRect.get();
  if (!spot) return;
  spot->gameObject()->SetActive(true);
  spot->SetEnabled(false);
  spot->Clear();
  spot->AddCircle(_rc.center(), radius);
  spot->SetEnabled(true);
}
