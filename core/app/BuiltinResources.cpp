/*
 * Registers the resources that are compiled into the program as text.
 */
#include "core/app/BuiltinResources.h"

#include "engine/io/Resources.h"

namespace {

// Anchors from 0 to 1 with a zero sizeDelta make the layer fill its parent at any size.
constexpr const char* kUILayer = R"({
  "format": "sandbag-template", "version": 1,
  "root": {
    "name": "UILayer",
    "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    "components": [{"type": "Canvas", "fields": {"overrideSorting": true}}]
  }
})";

}  // namespace

void RegisterBuiltinResources() { engine::Resources::Register("UILayer", "template", kUILayer); }
