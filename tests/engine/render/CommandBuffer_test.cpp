/*
 * Checks that a command buffer keeps its clear and draw commands in the order recorded, and that a
 * camera keeps separate lists of buffers for each event. Only the recorded data is inspected;
 * nothing is rendered.
 */
#include "engine/render/CommandBuffer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

TEST(CommandBuffer, RecordsClearsAndDrawsInOrder) {
  EngineFixture e;
  auto* body = GameObject::Create("body")->AddComponent<SkinnedMeshRenderer>();
  auto silhouette = std::make_shared<Material>(Shader::Find("ProjectorShadow/ShadowCaster"));
  CommandBuffer buffer;
  buffer.ClearRenderTarget(true, true, Color::black);
  buffer.DrawRenderer(body, silhouette, 1);
  // A draw without a renderer is logged and dropped, which is why two commands, not three, are
  // expected below.
  buffer.DrawRenderer(nullptr, silhouette);
  EXPECT_TRUE(e.log.Contains("DrawRenderer with no renderer", LogLevel::Error));

  // An ASSERT, because the lines after it index into the list.
  ASSERT_EQ(buffer.commands().size(), 2u);
  EXPECT_EQ(buffer.commands()[0].kind, RenderCommand::Kind::ClearRenderTarget);
  EXPECT_EQ(buffer.commands()[0].backgroundColor, Color::black);
  const RenderCommand& draw = buffer.commands()[1];
  EXPECT_EQ(draw.kind, RenderCommand::Kind::DrawRenderer);
  EXPECT_EQ(draw.renderer, body);
  EXPECT_EQ(draw.material, silhouette);
  EXPECT_EQ(draw.subMeshIndex, 1);
  buffer.Clear();
  EXPECT_TRUE(buffer.commands().empty());
}

TEST(CommandBuffer, CamerasKeepBuffersPerEvent) {
  EngineFixture e;
  auto* camera = GameObject::Create("shadow camera")->AddComponent<Camera>();
  auto first = std::make_shared<CommandBuffer>();
  auto second = std::make_shared<CommandBuffer>();
  camera->AddCommandBuffer(CameraEvent::BeforeImageEffectsOpaque, first);
  camera->AddCommandBuffer(CameraEvent::BeforeImageEffectsOpaque, second);
  // The same buffer may sit under several events; each registration is counted separately.
  camera->AddCommandBuffer(CameraEvent::AfterEverything, first);
  EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::BeforeImageEffectsOpaque),
            (std::vector<std::shared_ptr<CommandBuffer>>{first, second}));
  // Removes the buffer from this event only. Its registration under AfterEverything stays, and is
  // the one still counted after the whole event has been emptied below.
  camera->RemoveCommandBuffer(CameraEvent::BeforeImageEffectsOpaque, first);
  EXPECT_EQ(camera->GetCommandBuffers(CameraEvent::BeforeImageEffectsOpaque).size(), 1u);
  camera->RemoveCommandBuffers(CameraEvent::BeforeImageEffectsOpaque);
  EXPECT_EQ(camera->commandBufferCount(), 1);
  camera->RemoveAllCommandBuffers();
  EXPECT_EQ(camera->commandBufferCount(), 0);
}

}  // namespace
}  // namespace engine
