#pragma once
// A list of drawing commands a camera runs at one of its events (see
// Camera::AddCommandBuffer). Headless the commands are recorded, not run: the
// game and tests read them, a front end draws them.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

struct RenderCommand {
  enum class Kind { ClearRenderTarget, DrawRenderer };
  Kind kind = Kind::DrawRenderer;
  // ClearRenderTarget
  bool clearDepth = false, clearColor = false;
  Color backgroundColor;
  // DrawRenderer
  Ref<Renderer> renderer;
  std::shared_ptr<Material> material;
  int subMeshIndex = 0;
  int shaderPass = -1;  // -1: every pass
};

class CommandBuffer {
 public:
  std::string name;

  void Clear() { commands_.clear(); }
  void ClearRenderTarget(bool clearDepth, bool clearColor, const Color& backgroundColor);
  // Draws `renderer`'s sub-mesh with `material` instead of its own; a null renderer is refused with a log line.
  void DrawRenderer(Renderer* renderer, std::shared_ptr<Material> material, int subMeshIndex = 0, int shaderPass = -1);

  const std::vector<RenderCommand>& commands() const { return commands_; }

 private:
  std::vector<RenderCommand> commands_;
};

}  // namespace engine
