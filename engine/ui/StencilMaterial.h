#pragma once
// Materials that record stencil state for masks: a copy of a base material
// with the stencil reference, operation, comparison and masks as int
// properties ("_Stencil", "_StencilOp", "_StencilComp", "_StencilReadMask",
// "_StencilWriteMask", "_ColorMask"). Equal requests share one material;
// each Add is balanced by a Remove, and the last Remove drops it. The
// materials belong to the running engine's UI.

#include <memory>

#include "engine/render/Material.h"

namespace engine {

enum class StencilOp {
  Keep,
  Zero,
  Replace,
  IncrementSaturate,
  DecrementSaturate,
  Invert,
  IncrementWrap,
  DecrementWrap
};
enum class CompareFunction { Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
// Channels a material writes, as bits.
struct ColorWriteMask {
  static constexpr int None = 0, Alpha = 1, Blue = 2, Green = 4, Red = 8, All = 15;
};

class StencilMaterial {
 public:
  struct Entry {
    std::shared_ptr<Material> base, custom;
    int stencilId, colorWriteMask, readMask, writeMask;
    StencilOp operation;
    CompareFunction compare;
    int count;
  };

  // `base` itself when there is nothing to record (no stencil, all channels written) or no base.
  static std::shared_ptr<Material> Add(const std::shared_ptr<Material>& base, int stencilId, StencilOp operation,
                                       CompareFunction compare, int colorWriteMask, int readMask = 255,
                                       int writeMask = 255);
  static void Remove(const std::shared_ptr<Material>& custom);
  // Materials made and not yet removed; for tests.
  static int liveCount();
};

}  // namespace engine
