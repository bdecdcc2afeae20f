#pragma once
// A horizontal pager on the scroll view beside it: the content's children
// are pages one view wide; after a drag it snaps to the page nearest to where
// the drag was heading (a quick flick carries further, by `sensitivity`),
// and the page toggles below `toggleList` show the page reached. Screens jump
// with pageTo. A single page sits at position 0.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace engine {
class ScrollRect;
}

class PageView : public engine::Behaviour, public engine::BeginDragHandler, public engine::EndDragHandler {
 public:
  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::Transform> toggleList;  // parent of the page toggles
  std::vector<engine::Ref<engine::Toggle>> togList;
  std::vector<float> posList;     // normalised horizontal position of each page
  std::vector<float> obsPosList;  // content's anchored x showing each page
  int currentPageIndex = -1;
  std::function<void(int)> OnPageChanged;  // a different page was reached
  std::function<void(int)> DicIdAction;    // any page was set
  bool isAutoMove = false;                 // snap after a drag
  float sensitivity = 0;                   // how far a flick carries
  float smooting = 4;                      // snaps take 1 / smooting seconds
  bool isDrag = false;
  float startDragHorizontal = 0;
  float targethorizontal = 0;
  float startTime = 0;
  bool stopMove = true;  // no snap running

  // Measures the pages now below the content.
  void Init();
  // Jumps by normalised position; an index outside the pages does nothing.
  void pageTo(int index);
  // Jumps by moving the content to the page's anchored x; `offset` is not used.
  void pageTo(int index, float offset);

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void Awake() override;
  void Update() override;
  void Reflect(engine::Fields& fields) override;

 private:
  void SetPage(int index);
  float Horizontal() const;

  engine::Ref<engine::ScrollRect> scrollRect_;
};
