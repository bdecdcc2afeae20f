/*
 * Passes the projector's settings to Fields, each under a key equal to its member name.
 */
#include "engine/render/Projector.h"

#include "engine/core/Fields.h"

namespace engine {

void Projector::Reflect(Fields& f) {
  f("orthographic", orthographic);
  f("orthographicSize", orthographicSize);
  f("fieldOfView", fieldOfView);
  f("aspectRatio", aspectRatio);
  f("nearClipPlane", nearClipPlane);
  f("farClipPlane", farClipPlane);
  f("ignoreLayers", ignoreLayers);
  f("material", material);
}

}  // namespace engine
