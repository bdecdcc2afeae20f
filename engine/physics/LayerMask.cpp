/*
 * Keeps the process-wide table of layer names and turns names into bit masks, for callers and for
 * mask fields being loaded. Lookup gives -1 for an unknown name and Bit turns -1 into 0, so such a
 * name passes through the mask code without setting a bit.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Debug.h"

namespace engine {
namespace {
std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names;
  return names;
}

template <class Names>
int MaskOf(const Names& names) {
  int mask = 0;
  for (const auto& name : names) mask |= LayerMask::Bit(LayerMask::NameToLayer(name));
  return mask;
}
}  // namespace

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    Debug::LogError("Layer " + std::to_string(layer) + " can't be named '" + name + "': layers are 0 to 31");
    return;
  }
  Names()[layer] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i) {
    // When two layers share a name, the lower one is found.
    if (names[i] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  return layer < 0 || layer >= kLayerCount ? std::string() : Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) { return MaskOf(names); }

int LayerMask::GetMask(std::span<const std::string> names) { return MaskOf(names); }

void FieldTraits<LayerMask>::Load(FieldSource& source, void* field) {
  auto& mask = *static_cast<LayerMask*>(field);
  double number;
  if (source.GetNumber(number)) {
    // The step through long long lets a mask be written unsigned: 4294967295 is too big for an
    // int, but narrows to -1, which is all 32 layers.
    mask.value = static_cast<int>(static_cast<long long>(number));
    return;
  }
  if (!source.IsArray()) {
    source.Warn("expected a layer mask (a number or a list of layer names)");
    return;
  }
  // Names of layers 3 and 5 give 8 | 32 = 40. A bad element only warns, and the others still
  // count.
  mask.value = 0;
  for (std::size_t i = 0; i < source.ArraySize(); ++i) {
    source.ReadElement(i, [&](FieldSource& element) {
      std::string name;
      if (!element.GetString(name)) {
        element.Warn("expected a layer name");
        return;
      }
      int layer = LayerMask::NameToLayer(name);
      if (layer < 0) element.Warn("no layer is named '" + name + "'");
      mask.value |= LayerMask::Bit(layer);
    });
  }
}

}  // namespace engine
