/*
 * Keeps a pool of dots whose index in _list is the page index. OnInit shows as many as asked,
 * hides the surplus and copies imgPoint for what is missing; SetSelectState then recolours a
 * single dot.
 */
#include "core/ui/UIPagePoint.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

void UIPagePoint::TakeFirstDot() {
  if (_list.empty() && imgPoint != nullptr) _list.push_back(imgPoint);
}

void UIPagePoint::ShowUnselected(engine::Image* dot) {
  dot->gameObject()->SetActive(true);
  dot->SetColor(_unSelectColor);
}

void UIPagePoint::OnInit(int pointCount) {
  TakeFirstDot();  // when it was set after creation
  if (imgPoint == nullptr) return;
  for (std::size_t i = 0; i < _list.size(); ++i) {
    engine::Image* dot = _list[i].get();
    // An empty entry is skipped but keeps its place, so the later dots' indexes do not shift.
    if (!dot) continue;
    if (static_cast<int>(i) < pointCount) {
      ShowUnselected(dot);
    } else {
      dot->gameObject()->SetActive(false);
    }
  }
  while (static_cast<int>(_list.size()) < pointCount) {
    engine::GameObject* copy = Instantiate(imgPoint->gameObject(), transform());
    auto* dot = copy->GetComponent<engine::Image>();
    ShowUnselected(dot);
    _list.emplace_back(dot);
  }
}

// Touches this dot alone; the caller has to unselect the previous one.
void UIPagePoint::SetSelectState(int selectIndex, bool isSelect) {
  if (selectIndex < 0 || selectIndex >= static_cast<int>(_list.size())) return;
  if (engine::Image* dot = _list[static_cast<std::size_t>(selectIndex)].get()) {
    dot->SetColor(isSelect ? _selectColor : _unSelectColor);
  }
}

void UIPagePoint::Reflect(engine::Fields& f) { f("imgPoint", imgPoint); }
