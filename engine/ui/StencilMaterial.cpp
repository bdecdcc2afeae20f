#include "engine/ui/StencilMaterial.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
struct Entry {
  std::shared_ptr<Material> base, custom;
  int stencilId, colorWriteMask, readMask, writeMask;
  StencilOp operation;
  CompareFunction compare;
  int count;
};
std::vector<Entry> g_entries;
}  // namespace

std::shared_ptr<Material> StencilMaterial::Add(const std::shared_ptr<Material>& base, int stencilId,
                                               StencilOp operation, CompareFunction compare, int colorWriteMask,
                                               int readMask, int writeMask) {
  if (!base || (stencilId <= 0 && colorWriteMask == ColorWriteMask::All)) return base;
  for (Entry& e : g_entries) {
    if (e.base == base && e.stencilId == stencilId && e.operation == operation && e.compare == compare &&
        e.colorWriteMask == colorWriteMask && e.readMask == readMask && e.writeMask == writeMask) {
      ++e.count;
      return e.custom;
    }
  }
  auto custom = std::make_shared<Material>(*base);
  custom->SetName("Stencil Id:" + std::to_string(stencilId) + ", Op:" + std::to_string(static_cast<int>(operation)) +
                  ", Comp:" + std::to_string(static_cast<int>(compare)) + ", WriteMask:" + std::to_string(writeMask) +
                  ", ReadMask:" + std::to_string(readMask) + ", ColorMask:" + std::to_string(colorWriteMask) + " (" +
                  base->name() + ")");
  custom->SetInt("_Stencil", stencilId);
  custom->SetInt("_StencilOp", static_cast<int>(operation));
  custom->SetInt("_StencilComp", static_cast<int>(compare));
  custom->SetInt("_StencilReadMask", readMask);
  custom->SetInt("_StencilWriteMask", writeMask);
  custom->SetInt("_ColorMask", colorWriteMask);
  g_entries.push_back({base, custom, stencilId, colorWriteMask, readMask, writeMask, operation, compare, 1});
  return custom;
}

void StencilMaterial::Remove(const std::shared_ptr<Material>& custom) {
  if (!custom) return;
  auto it = std::find_if(g_entries.begin(), g_entries.end(), [&](const Entry& e) { return e.custom == custom; });
  if (it == g_entries.end()) return;
  if (--it->count == 0) g_entries.erase(it);
}

int StencilMaterial::liveCount() { return static_cast<int>(g_entries.size()); }

}  // namespace engine
