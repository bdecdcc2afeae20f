/*
 * Recycles temporary textures through one process-wide pool. GetTemporary takes a free texture
 * with an equal descriptor or makes a new one, and ReleaseTemporary puts it back; temporaryInUse_
 * on the texture and inUse in the pool change together in both.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
struct Pool {
  std::vector<std::shared_ptr<RenderTexture>> free;
  int inUse = 0;
};
Pool& TemporaryPool() {
  static Pool pool;
  return pool;
}
}  // namespace

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor, std::string name)
    : Texture(std::move(name), descriptor.width, descriptor.height), descriptor_(descriptor) {}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(const RenderTextureDescriptor& descriptor) {
  Pool& pool = TemporaryPool();
  std::shared_ptr<RenderTexture> texture;
  auto match = std::find_if(pool.free.begin(), pool.free.end(),
                            [&](const std::shared_ptr<RenderTexture>& t) { return t->descriptor_ == descriptor; });
  if (match != pool.free.end()) {
    // Moved out before the erase, which invalidates match.
    texture = std::move(*match);
    pool.free.erase(match);
    // Clears the name and sampling modes left by the previous user.
    texture->SetName({});
    texture->filterMode = FilterMode::Bilinear;
    texture->wrapMode = TextureWrapMode::Repeat;
  } else {
    texture = std::make_shared<RenderTexture>(descriptor);
  }
  texture->temporaryInUse_ = true;
  ++pool.inUse;
  return texture;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBuffer,
                                                           RenderTextureFormat format, int antiAliasing) {
  return GetTemporary(RenderTextureDescriptor{width, height, depthBuffer, format, antiAliasing});
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
  // The flag makes a second release do nothing. Otherwise the texture would enter the free list
  // twice, could be handed to two users at once, and inUse would drop too far.
  if (!texture || !texture->temporaryInUse_) return;
  texture->temporaryInUse_ = false;
  Pool& pool = TemporaryPool();
  --pool.inUse;
  pool.free.push_back(texture);
}

int RenderTexture::temporaryInUseCount() { return TemporaryPool().inUse; }

}  // namespace engine
