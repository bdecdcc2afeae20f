#pragma once
// A texture that cameras draw into. Temporary ones come from a pool: a
// released texture is handed out again to the next request of the same
// description instead of making a new one.

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

enum class RenderTextureFormat { Default, ARGB32, ARGBHalf, Depth, R8, RFloat };

struct RenderTextureDescriptor {
  int width = 0, height = 0;
  int depthBuffer = 0;  // bits: 0, 16 or 24
  RenderTextureFormat format = RenderTextureFormat::Default;
  int antiAliasing = 1;  // samples per pixel
  bool operator==(const RenderTextureDescriptor&) const = default;
};

class RenderTexture : public Texture {
 public:
  explicit RenderTexture(const RenderTextureDescriptor& descriptor, std::string name = {});

  const RenderTextureDescriptor& descriptor() const { return descriptor_; }
  int depth() const { return descriptor_.depthBuffer; }
  RenderTextureFormat format() const { return descriptor_.format; }
  int antiAliasing() const { return descriptor_.antiAliasing; }

  // A texture from the pool. Its name, filter and wrap modes are reset.
  static std::shared_ptr<RenderTexture> GetTemporary(const RenderTextureDescriptor& descriptor);
  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBuffer = 0,
                                                     RenderTextureFormat format = RenderTextureFormat::Default,
                                                     int antiAliasing = 1);
  // Back to the pool; releasing one that is not a checked-out temporary does nothing.
  static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
  // Temporaries handed out and not yet released.
  static int temporaryInUseCount();

 private:
  RenderTextureDescriptor descriptor_;
  bool temporaryInUse_ = false;
};

}  // namespace engine
