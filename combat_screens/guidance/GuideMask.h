#pragma once
// The tutorial's spotlight: a circle of `radius` (a fraction of the spot
// graphic's height) at the middle of `tran`, rebuilt every frame so that a
// tweened radius shows at once. The spot graphic is a MutiRect under a mask
// that hides it; the dark cover below it draws everywhere but the circle.

#include "core/ui/MutiRect.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Rect.h"
#include "engine/ui/RectTransform.h"

class GuideMask : public engine::Behaviour {
 public:
  engine::Ref<MutiRect> MMutiRect;
  engine::Ref<engine::RectTransform> tran;  // the rectangle the circle is centred in
  float radius = 0.5f;

  // Hides the spot until the first frame draws it; takes the circle's centre.
  void Start() override;
  void Update() override;

  void Reflect(engine::Fields& f) override {
    f("MMutiRect", MMutiRect);
    f("tran", tran);
    f("radius", radius);
  }

 private:
  engine::Rect _rc;  // its centre is the circle's, in fractions of the spot graphic
};
