#pragma once
// GL textures of the engine's textures: a picture is uploaded from its
// decoded pixels on first use; a render texture gets a framebuffer that
// cameras draw into, skipped while nothing shows it. A texture without pixels (its file did not decode, or it
// was made in code without any) is drawn as a grey checkerboard, with one log
// line naming it. Textures of assets that are gone are deleted by Sweep.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class RenderTexture;
class Texture;

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The GL name to sample `texture` with; the checkerboard for one without pixels.
  std::uint32_t TextureFor(const std::shared_ptr<engine::Texture>& texture);
  // A picture whose every pixel is opaque (uploaded on first use); false for a render texture or the placeholder.
  bool IsOpaque(const std::shared_ptr<engine::Texture>& texture);
  // The framebuffer of a render texture, made on first use (colour, depth and stencil).
  std::uint32_t FramebufferFor(const std::shared_ptr<RenderTexture>& texture);
  // Counts the frames, for what was shown lately.
  void BeginFrame() { ++frame_; }
  // False once `texture` has been drawn into and no draw has sampled it since the frame before this one: a camera
  // drawing into it can skip the frame. (A texture that comes into view shows its last picture for one frame.)
  bool ShownLately(const std::shared_ptr<RenderTexture>& texture) const;
  std::uint32_t placeholder() const { return placeholder_; }
  // Deletes what belongs to textures that are gone.
  void Sweep();

 private:
  struct Entry {
    std::weak_ptr<engine::Texture> asset;
    std::uint32_t texture = 0, framebuffer = 0, depthStencil = 0;
    long lastSampled = -1;  // frame
    bool drawnInto = false;
    bool opaque = false;
  };
  Entry& Make(const std::shared_ptr<engine::Texture>& texture);
  void Upload(Entry& entry, const engine::Texture& texture);
  static void Delete(Entry& entry);

  std::unordered_map<int, Entry> entries_;  // by the texture's instance id
  std::unordered_set<std::string> reported_;
  std::uint32_t placeholder_ = 0;
  long frame_ = 0;
};

}  // namespace engine
