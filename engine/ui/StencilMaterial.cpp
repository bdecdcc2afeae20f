/*
 * Hands out shared, counted copies of materials with stencil settings, held in the UI registry's
 * list. Add looks for an entry with the same base and settings and raises its count, or builds a
 * new copy. Remove finds the entry by the copy that Add returned and lowers the count.
 */
#include "engine/ui/StencilMaterial.h"

#include <algorithm>
#include <vector>

#include "engine/ui/UiRegistry.h"

namespace engine {

std::shared_ptr<Material> StencilMaterial::Add(const std::shared_ptr<Material>& base, int stencilId,
                                               StencilOp operation, CompareFunction compare, int colorWriteMask,
                                               int readMask, int writeMask) {
  // A null base, or a request with nothing to record, is handed back without an entry and is not
  // counted.
  if (!base || (stencilId <= 0 && colorWriteMask == ColorWriteMask::All)) return base;
  std::vector<Entry>& entries = UiRegistry::Get().stencilMaterials;
  for (Entry& e : entries) {
    if (e.base == base && e.stencilId == stencilId && e.operation == operation && e.compare == compare &&
        e.colorWriteMask == colorWriteMask && e.readMask == readMask && e.writeMask == writeMask) {
      ++e.count;
      return e.custom;
    }
  }
  // The settings go on a copy, which leaves the base as it is for whoever draws with it unmasked.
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
  // The values follow Entry's field order, with operation and compare after the masks; swapped
  // ints would compile unnoticed. The count starts at 1 for this caller.
  entries.push_back({base, custom, stencilId, colorWriteMask, readMask, writeMask, operation, compare, 1});
  return custom;
}

void StencilMaterial::Remove(const std::shared_ptr<Material>& custom) {
  UiRegistry* ui = UiRegistry::Find();
  if (!custom || !ui) return;
  std::vector<Entry>& entries = ui->stencilMaterials;
  auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.custom == custom; });
  if (it == entries.end()) return;
  // Two equal Adds need two Removes. Erasing releases only the list's own references, so a
  // holder's pointer still keeps the material alive.
  if (--it->count == 0) entries.erase(it);
}

int StencilMaterial::liveCount() {
  UiRegistry* ui = UiRegistry::Find();
  // Counts entries, so two equal Adds count as one.
  return ui ? static_cast<int>(ui->stencilMaterials.size()) : 0;
}

}  // namespace engine
