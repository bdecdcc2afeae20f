/*
 * Records draw work as data: a call fills one RenderCommand, sets its kind and the fields
 * belonging to that kind, and appends it, so commands_ keeps call order.
 */
#include "engine/render/CommandBuffer.h"

#include "engine/core/Debug.h"

namespace engine {

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, const Color& backgroundColor) {
  RenderCommand command;
  command.kind = RenderCommand::Kind::ClearRenderTarget;
  command.clearDepth = clearDepth;
  command.clearColor = clearColor;
  command.backgroundColor = backgroundColor;
  commands_.push_back(std::move(command));
}

void CommandBuffer::DrawRenderer(Renderer* renderer, std::shared_ptr<Material> material, int subMeshIndex,
                                 int shaderPass) {
  // Checked before anything is built, so a refused call leaves the recorded list unchanged.
  if (!renderer) {
    Debug::LogError("CommandBuffer " + name + ": DrawRenderer with no renderer");
    return;
  }
  RenderCommand command;
  command.kind = RenderCommand::Kind::DrawRenderer;
  command.renderer = renderer;
  command.material = std::move(material);
  command.subMeshIndex = subMeshIndex;
  command.shaderPass = shaderPass;
  commands_.push_back(std::move(command));
}

}  // namespace engine
