#pragma once
// The rating prompt's widgets; the texts keep the template's wording.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GradeComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> submit;
  engine::Ref<engine::Button> notnow;
  std::vector<engine::Ref<engine::Button>> btnStars;  // five (the first star first)
  std::vector<engine::Ref<engine::Image>> imgStars;   // the lit stars
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txtContent;
  engine::Ref<engine::Text> txtSubmit;
  engine::Ref<engine::Text> txtNotNow;

  void Reflect(engine::Fields& f) override {
    f("submit", submit);
    f("notnow", notnow);
    f("btnStars", btnStars);
    f("imgStars", imgStars);
    f("txtTitle", txtTitle);
    f("txtContent", txtContent);
    f("txtSubmit", txtSubmit);
    f("txtNotNow", txtNotNow);
  }
};
