#pragma once
// A row of page dots: copies of the first dot, `imgPoint`, made as needed;
// the current page's dot in the selected colour, the others unselected.

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

class UIPagePoint : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> imgPoint;
  std::vector<engine::Ref<engine::Image>> _list;  // the dots, imgPoint first
  engine::Color _selectColor = engine::Color::FromBytes(255, 219, 50);
  engine::Color _unSelectColor = engine::Color::FromBytes(169, 169, 169);

  // Shows `pointCount` dots, all unselected, and hides the rest.
  void OnInit(int pointCount);
  // An index without a dot is ignored.
  void SetSelectState(int selectIndex, bool isSelect);

  void Awake() override { TakeFirstDot(); }
  void Reflect(engine::Fields& fields) override;

 private:
  void TakeFirstDot();
  void ShowUnselected(engine::Image* dot);
};
