#pragma once
// Layers 0 to 31 and masks of them. The names are the project's: the game
// sets them at start-up; the engine names none. A mask field in a template is
// a number or a list of layer names.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"

namespace engine {

struct LayerMask {
  static constexpr int kLayerCount = 32;

  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int mask) : value(mask) {}
  constexpr operator int() const { return value; }

  // Names layer `layer`; an empty name clears it.
  static void SetLayerName(int layer, std::string name);
  // The layer of that name, or -1.
  static int NameToLayer(std::string_view name);
  // The name of the layer, or empty.
  static std::string LayerToName(int layer);
  // The mask of the named layers; a name that is no layer adds nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  static int GetMask(std::span<const std::string> names);
  static constexpr int Bit(int layer) { return layer < 0 || layer >= kLayerCount ? 0 : static_cast<int>(1u << layer); }
};

template <>
struct FieldTraits<LayerMask> {
  static void Load(FieldSource& source, void* field);
  static void Save(const void* field, FieldSink& sink) { sink.Integer(static_cast<const LayerMask*>(field)->value); }
  static constexpr FieldOps ops{Load, detail::Assign<LayerMask>, nullptr, Save};
};

}  // namespace engine
