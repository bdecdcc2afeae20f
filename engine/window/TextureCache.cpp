/*
 * Maps engine textures to GL objects, one entry per instance id, filled once by Upload when Make
 * first meets the id. TextureFor and FramebufferFor both go through Make and also note in the
 * entry that the texture was sampled or drawn into; ShownLately compares those notes with the
 * frame counter. Entries hold their asset weakly, so the cache keeps no texture alive, and Sweep
 * frees the GL objects of expired ones. The GL calls, those of the constructor and destructor
 * included, need the context to be current.
 */
#include "engine/window/TextureCache.h"

#include <algorithm>
#include <vector>

#include <epoxy/gl.h>

#include "engine/core/Debug.h"
#include "engine/render/RenderTexture.h"
#include "engine/window/DecodedMedia.h"

namespace engine {
namespace {

GLint Filter(FilterMode mode, bool minifying) {
  if (mode == FilterMode::Point) return GL_NEAREST;
  // Magnification has no mipmap filters in GL, so trilinear means plain linear there.
  return minifying && mode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
}

GLint Wrap(TextureWrapMode mode) {
  switch (mode) {
    case TextureWrapMode::Repeat:
      return GL_REPEAT;
    case TextureWrapMode::Mirror:
      return GL_MIRRORED_REPEAT;
    default:
      return GL_CLAMP_TO_EDGE;
  }
}

// Acts on the texture bound to GL_TEXTURE_2D, so the caller binds first. Without mipmaps a
// trilinear texture is minified linearly: a mipmap filter on a texture with only level 0 makes it
// incomplete, and it would not sample properly.
void SetSampling(const engine::Texture& texture, bool mipmaps) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmaps ? Filter(texture.filterMode, true) : Filter(texture.filterMode, false));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, Filter(texture.filterMode, false));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, Wrap(texture.wrapMode));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, Wrap(texture.wrapMode));
}

}  // namespace

TextureCache::TextureCache() {
  // 8 x 8 squares of two greys: plainly not the picture.
  std::vector<std::uint8_t> checker(64 * 64 * 4);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const std::uint8_t v = ((x / 8 + y / 8) % 2) ? 200 : 120;
      std::uint8_t* p = &checker[static_cast<std::size_t>((y * 64 + x) * 4)];
      p[0] = p[1] = p[2] = v;
      p[3] = 255;
    }
  }
  glGenTextures(1, &placeholder_);
  glBindTexture(GL_TEXTURE_2D, placeholder_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, checker.data());
  // GL's default minifying filter expects mipmaps, which this texture does not have, so the filter
  // must be set.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

TextureCache::~TextureCache() {
  for (auto& [id, entry] : entries_) Delete(entry);
  glDeleteTextures(1, &placeholder_);
}

void TextureCache::Delete(Entry& entry) {
  if (entry.framebuffer) glDeleteFramebuffers(1, &entry.framebuffer);
  if (entry.depthStencil) glDeleteRenderbuffers(1, &entry.depthStencil);
  if (entry.texture) glDeleteTextures(1, &entry.texture);
  // Back to zero names, so deleting the same entry again does nothing.
  entry = {};
}

TextureCache::Entry& TextureCache::Make(const std::shared_ptr<engine::Texture>& texture) {
  // Only a new id is uploaded; later changes to the asset's size, filter or pixels do not reach an
  // existing entry. The returned reference survives later insertions into the map, but not the
  // erasing of its own entry in Sweep.
  auto [it, made] = entries_.try_emplace(texture->GetInstanceID());
  if (made) {
    it->second.asset = texture;
    Upload(it->second, *texture);
  }
  return it->second;
}

void TextureCache::Upload(Entry& entry, const engine::Texture& texture) {
  if (auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
    // Made on first use, which can be in the middle of a frame: the frame's target and state are put back.
    GLint frameTarget = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &frameTarget);
    GLboolean colorMask[4] = {};
    glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    // A framebuffer attachment of zero size is incomplete, so each side is at least 1.
    const int width = std::max(target->width, 1), height = std::max(target->height, 1);
    const bool oneChannel =
        target->format() == RenderTextureFormat::R8 || target->format() == RenderTextureFormat::RFloat;
    glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, oneChannel ? GL_R8 : GL_RGBA8, width, height, 0, oneChannel ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    SetSampling(texture, false);
    glGenRenderbuffers(1, &entry.depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, entry.depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &entry.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, entry.depthStencil);
    // Clear until a camera draws into it: a new texture's memory holds whatever was there before.
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys both the scissor test and the colour mask, so either one left as the frame had
    // it could keep part of the texture uncleared.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(frameTarget));
    return;
  }
  std::optional<DecodedMedia::Pixels> pixels = DecodedMedia::TakePixels(texture);
  // insert reports true only the first time a name comes up, so textures that share a name share
  // one warning.
  if (!pixels && reported_.insert(texture.name()).second) {
    Debug::LogWarning("window: texture " + texture.name() + " has no pixels; drawn as a placeholder");
  }
  // The entry stays in the map with texture 0, so the upload is not tried again for this id while
  // the entry lasts.
  if (!pixels || pixels->width <= 0 || pixels->height <= 0) return;  // no texture: the placeholder is drawn
  glGenTextures(1, &entry.texture);
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels->width, pixels->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels->rgba.data());
  entry.opaque = true;
  // Looks at the alpha bytes alone (3, 7, 11 and so on) and stops at the first one below 255.
  for (std::size_t i = 3; i < pixels->rgba.size() && entry.opaque; i += 4) entry.opaque = pixels->rgba[i] == 255;
  const bool mipmaps = texture.filterMode == FilterMode::Trilinear;
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  SetSampling(texture, mipmaps);
}

std::uint32_t TextureCache::TextureFor(const std::shared_ptr<engine::Texture>& texture) {
  if (!texture) return 0;
  Entry& entry = Make(texture);
  entry.lastSampled = frame_;
  // Null gave 0 above, while a texture that exists but has no GL name gives the checkerboard.
  // Callers can therefore tell "no texture" from "no pixels".
  return entry.texture ? entry.texture : placeholder_;
}

// Can upload the texture, but does not count as sampling it.
bool TextureCache::IsOpaque(const std::shared_ptr<engine::Texture>& texture) { return texture && Make(texture).opaque; }

std::uint32_t TextureCache::FramebufferFor(const std::shared_ptr<RenderTexture>& texture) {
  if (!texture) return 0;
  Entry& entry = Make(texture);
  entry.drawnInto = true;
  return entry.framebuffer;
}

bool TextureCache::ShownLately(const std::shared_ptr<RenderTexture>& texture) const {
  // Null, unknown and not yet drawn textures all count as shown, so a camera is never held back
  // from its first picture. After that, a texture last sampled in frame 9 is still shown in frame
  // 10 (9 + 1 >= 10) and no longer in frame 11.
  const auto found = texture ? entries_.find(texture->GetInstanceID()) : entries_.end();
  return found == entries_.end() || !found->second.drawnInto || found->second.lastSampled + 1 >= frame_;
}

void TextureCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.asset.expired()) {
      Delete(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
