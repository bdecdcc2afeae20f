#pragma once
// A sprite drawn over the rect: stretched (simple), with its borders kept
// (sliced), or partly (filled, by `fillAmount` along a fill method). Without
// a sprite it is a plain quad in its colour.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/MaskableGraphic.h"

namespace engine {

class Image : public MaskableGraphic, public LayoutInput {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // fillOrigin per method. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial90: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right corner.
  // Radial180 and Radial360: 0 bottom, 1 left, 2 top, 3 right edge.

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  Type type() const { return type_; }
  void SetType(Type t);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m);
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool keep);
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool fill);

  // Sprite pixels per canvas unit.
  float pixelsPerUnit() const;
  // Sizes the rect to the sprite's pixels.
  void SetNativeSize();

  float preferredWidth() const override;
  float preferredHeight() const override;

  void Reflect(Fields& fields) override;
  void OnAfterDeserialize() override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  Rect DrawingRect() const;
  Rect OuterUV() const;
  void GenerateSliced(VertexHelper& vh, const Rect& r, const Rect& uv) const;
  void GenerateFilled(VertexHelper& vh, const Rect& r, const Rect& uv) const;
  void GenerateRadial(VertexHelper& vh, const Rect& r, const Rect& uv) const;

  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  int fillOrigin_ = 0;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
};

}  // namespace engine
