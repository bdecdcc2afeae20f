#pragma once
// A whole texture (or the part `uvRect` names) drawn over the rect.

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/MaskableGraphic.h"

namespace engine {

class RawImage : public MaskableGraphic, public LayoutInput {
 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture);
  const Rect& uvRect() const { return uvRect_; }
  void SetUVRect(const Rect& r);
  // Sizes the rect to the texture's pixels (of the uv rect).
  void SetNativeSize();

  float preferredWidth() const override;
  float preferredHeight() const override;
  void Reflect(Fields& fields) override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
