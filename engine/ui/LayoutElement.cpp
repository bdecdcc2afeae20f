/*
 * Maps the hand-set sizes to their field names, which differ from the members: "minWidth" fills
 * minWidthValue and "layoutPriority" fills priority.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/Fields.h"

namespace engine {

void LayoutElement::Reflect(Fields& f) {
  f("ignoreLayout", ignoreLayout);
  f("minWidth", minWidthValue);
  f("minHeight", minHeightValue);
  f("preferredWidth", preferredWidthValue);
  f("preferredHeight", preferredHeightValue);
  f("flexibleWidth", flexibleWidthValue);
  f("flexibleHeight", flexibleHeightValue);
  f("layoutPriority", priority);
}

}  // namespace engine
