/*
 * Draws one quad over the pixel-adjusted rect and reports the shown texels as its preferred size.
 * Setters ignore equal values, so only real changes cause a rebuild.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  SetAllDirty();
}

void RawImage::SetUVRect(const Rect& r) {
  if (r == uvRect_) return;
  uvRect_ = r;
  SetVerticesDirty();
}

// A 256-pixel texture with a uv width of 0.5 prefers 128.
float RawImage::preferredWidth() const { return texture_ ? texture_->width * uvRect_.width : 0; }
float RawImage::preferredHeight() const { return texture_ ? texture_->height * uvRect_.height : 0; }

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!texture_ || !rt) return;
  // The anchors must coincide first: between spread anchors the size delta would be added to the
  // parent's share.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(Vector2(preferredWidth(), preferredHeight()));
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  vh.AddRectQuad(GetPixelAdjustedRect(), uvRect_, color());
}

void RawImage::Reflect(Fields& f) {
  MaskableGraphic::Reflect(f);
  f("texture", texture_);
  f("uvRect", uvRect_);
}

}  // namespace engine
