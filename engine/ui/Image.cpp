/*
 * Builds the mesh of a sprite as one quad, as up to nine quads with fixed borders, or as a part
 * cut off by a fill amount. Setters store a value and mark the mesh dirty; a later rebuild calls
 * OnPopulateMesh, which works out the target rect and the sprite's UV rect and hands both to the
 * generator for the type. Fill shapes are worked out in a unit square and mapped into both rects
 * with the same fractions, so that a fill uncovers the picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Point of the unit square at `n`, mapped into `r`.
Vector2 Map(const Rect& r, const Vector2& n) { return {r.x + r.width * n.x, r.y + r.height * n.y}; }

// Where the ray from `c` at `degrees` leaves the unit square.
Vector2 SquareExit(const Vector2& c, float degrees) {
  float dx = std::cos(degrees * Mathf::Deg2Rad), dy = std::sin(degrees * Mathf::Deg2Rad);
  auto reach = [](float from, float d) {
    // Gives the distance along the ray to the side it heads for. Near-zero components count as
    // parallel: the cosine of 90 degrees comes out slightly negative in floats, and from (0, 0) it
    // would otherwise give distance 0 and return the centre instead of (0, 1).
    if (d > 1e-6f) return (1 - from) / d;
    if (d < -1e-6f) return -from / d;
    return Mathf::Infinity;
  };
  // The nearer side is where the ray leaves: from (0.5, 0.5) at 0 degrees that is 0.5 along x,
  // giving (1, 0.5). The clamp removes rounding past the edge.
  float t = std::min(reach(c.x, dx), reach(c.y, dy));
  return {Mathf::Clamp01(c.x + dx * t), Mathf::Clamp01(c.y + dy * t)};
}

// The part of the unit square a radial fill turns through. `start` is the clockwise starting edge,
// so the full fill covers the angles from `start` down to `start - range`.
struct RadialSweep {
  Vector2 centre;  // in the unit square
  float start;     // degrees, counter-clockwise from +x
  float range;     // degrees the full fill covers
};

RadialSweep SweepFor(Image::FillMethod method, int origin) {
  // Wraps any origin into the tables' 0 to 3, negatives included: 5 becomes 1 and -1 becomes 3.
  origin = ((origin % 4) + 4) % 4;
  switch (method) {
    case Image::FillMethod::Radial90: {
      // Each centre is a corner. Origin 0 turns about (0, 0) from 90 degrees, straight up, down to
      // 0, along the bottom edge.
      static const RadialSweep sweeps[4] = {{{0, 0}, 90, 90}, {{0, 1}, 0, 90}, {{1, 1}, -90, 90}, {{1, 0}, 180, 90}};
      return sweeps[origin];
    }
    case Image::FillMethod::Radial180: {
      static const RadialSweep sweeps[4] = {
          {{0.5f, 0}, 180, 180}, {{0, 0.5f}, 90, 180}, {{0.5f, 1}, 0, 180}, {{1, 0.5f}, -90, 180}};
      return sweeps[origin];
    }
    default: {
      static const RadialSweep sweeps[4] = {
          {{0.5f, 0.5f}, -90, 360}, {{0.5f, 0.5f}, 180, 360}, {{0.5f, 0.5f}, 90, 360}, {{0.5f, 0.5f}, 0, 360}};
      return sweeps[origin];
    }
  }
}
}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  // Marks the material as well as the mesh, unlike the setters below, which mark the mesh alone.
  SetAllDirty();
}
void Image::SetType(Type t) { SetMeshField(type_, t); }
void Image::SetFillMethod(FillMethod m) { SetMeshField(fillMethod_, m); }
// Clamps before comparing, so setting 1.5 on a full image changes nothing and causes no rebuild.
void Image::SetFillAmount(float amount) { SetMeshField(fillAmount_, Mathf::Clamp01(amount)); }
void Image::SetFillClockwise(bool clockwise) { SetMeshField(fillClockwise_, clockwise); }
void Image::SetFillOrigin(int origin) { SetMeshField(fillOrigin_, origin); }
void Image::SetPreserveAspect(bool keep) { SetMeshField(preserveAspect_, keep); }
void Image::SetFillCenter(bool fill) { SetMeshField(fillCenter_, fill); }

float Image::pixelsPerUnit() const {
  float spritePixels = sprite_ ? sprite_->pixelsPerUnit : 100;
  Canvas* c = canvas();
  float reference = c ? c->referencePixelsPerUnit : 100;
  // Sprite pixels per canvas unit: a sprite at 200 on a canvas at 100 gives 2, so 64 pixels prefer
  // 32 units. Falls back to 1 when either value is not positive, since callers divide by the
  // result.
  return reference > 0 && spritePixels > 0 ? spritePixels / reference : 1;
}

float Image::preferredWidth() const { return sprite_ ? sprite_->rect.width / pixelsPerUnit() : 0; }
float Image::preferredHeight() const { return sprite_ ? sprite_->rect.height / pixelsPerUnit() : 0; }

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!sprite_ || !rt) return;
  // Brings the anchors together first, so that the size delta stands for the whole size and not
  // for an addition to a stretched rect.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(Vector2(preferredWidth(), preferredHeight()));
}

Rect Image::OuterUV() const {
  if (!sprite_ || !sprite_->texture || sprite_->texture->width <= 0 || sprite_->texture->height <= 0) {
    return {0, 0, 1, 1};
  }
  float w = static_cast<float>(sprite_->texture->width), h = static_cast<float>(sprite_->texture->height);
  const Rect& r = sprite_->rect;
  // Pixels to fractions of the texture: a 32 x 32 sprite at (64, 0) in a 256 x 128 texture gives
  // (0.25, 0, 0.125, 0.25).
  return {r.x / w, r.y / h, r.width / w, r.height / h};
}

Rect Image::DrawingRect() const {
  Rect r = GetPixelAdjustedRect();
  if (!preserveAspect_ || !sprite_ || sprite_->rect.width <= 0 || sprite_->rect.height <= 0) return r;
  // Shrink one side to the sprite's aspect, keeping the pivot's place.
  float aspect = sprite_->rect.width / sprite_->rect.height;
  RectTransform* rt = rectTransform();
  Vector2 pivot = rt ? rt->pivot() : Vector2(0.5f, 0.5f);
  // The rect is too wide for the sprite. A square sprite in 200 x 100 is drawn 100 wide, and a
  // pivot of 0.5 moves it right by 50.
  if (r.width / r.height > aspect) {
    float w = r.height * aspect;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  } else {
    float h = r.width / aspect;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  }
  return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  Rect r = DrawingRect();
  Rect uv = OuterUV();
  switch (type_) {
    case Type::Simple:
      // Vertices carry color() and not visibleColor(), so tint and group alpha are not part of the
      // mesh.
      vh.AddRectQuad(r, uv, color());
      break;
    case Type::Sliced:
      GenerateSliced(vh, r, uv);
      break;
    case Type::Filled:
      GenerateFilled(vh, r, uv);
      break;
  }
}

void Image::GenerateSliced(VertexHelper& vh, const Rect& r, const Rect& uv) const {
  Vector4 border = sprite_ ? sprite_->border : Vector4();
  if (!sprite_ || (border.x == 0 && border.y == 0 && border.z == 0 && border.w == 0)) {
    vh.AddRectQuad(r, uv, color());
    return;
  }
  float ppu = pixelsPerUnit();
  // Border components run left, bottom, right, top, in sprite pixels.
  float left = border.x / ppu, bottom = border.y / ppu, right = border.z / ppu, top = border.w / ppu;
  // A rect smaller than its borders squeezes them in proportion.
  if (left + right > r.width && left + right > 0) {
    // Borders of 30 and 10 in a width of 20 scale by 0.5 to 15 and 5, leaving no middle column.
    float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0) {
    float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  // Without a texture OuterUV gives the whole unit square, so the borders are then measured
  // against the sprite's own size.
  float texW = sprite_->texture && sprite_->texture->width > 0 ? static_cast<float>(sprite_->texture->width)
                                                               : sprite_->rect.width;
  float texH = sprite_->texture && sprite_->texture->height > 0 ? static_cast<float>(sprite_->texture->height)
                                                                : sprite_->rect.height;
  float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
  // UV cuts use the unscaled border pixels, so a squeezed border still shows its whole strip of
  // the texture, only smaller.
  float us[4] = {uv.xMin(), uv.xMin() + border.x / texW, uv.xMax() - border.z / texW, uv.xMax()};
  float vs[4] = {uv.yMin(), uv.yMin() + border.y / texH, uv.yMax() - border.w / texH, uv.yMax()};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (i == 1 && j == 1 && !fillCenter_) continue;
      // Skips columns and rows with no extent, such as a border of 0 or a middle squeezed away.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      vh.AddRectQuad(Rect::MinMax(xs[i], ys[j], xs[i + 1], ys[j + 1]), Rect::MinMax(us[i], vs[j], us[i + 1], vs[j + 1]),
                     color());
    }
  }
}

void Image::GenerateFilled(VertexHelper& vh, const Rect& r, const Rect& uv) const {
  if (fillAmount_ <= 0) return;
  float a = fillAmount_;
  switch (fillMethod_) {
    case FillMethod::Horizontal: {
      bool fromRight = fillOrigin_ == 1;
      // An amount of 0.25 covers 0 to 0.25 from the left, or 0.75 to 1 from the right. Any origin
      // other than 1 counts as left.
      float x0 = fromRight ? 1 - a : 0, x1 = fromRight ? 1 : a;
      vh.AddRectQuad(Rect::MinMax(Map(r, {x0, 0}).x, r.yMin(), Map(r, {x1, 0}).x, r.yMax()),
                     Rect::MinMax(Map(uv, {x0, 0}).x, uv.yMin(), Map(uv, {x1, 0}).x, uv.yMax()), color());
      return;
    }
    case FillMethod::Vertical: {
      bool fromTop = fillOrigin_ == 1;
      float y0 = fromTop ? 1 - a : 0, y1 = fromTop ? 1 : a;
      vh.AddRectQuad(Rect::MinMax(r.xMin(), Map(r, {0, y0}).y, r.xMax(), Map(r, {0, y1}).y),
                     Rect::MinMax(uv.xMin(), Map(uv, {0, y0}).y, uv.xMax(), Map(uv, {0, y1}).y), color());
      return;
    }
    default:
      GenerateRadial(vh, r, uv);
  }
}

void Image::GenerateRadial(VertexHelper& vh, const Rect& r, const Rect& uv) const {
  RadialSweep sweep = SweepFor(fillMethod_, fillOrigin_);
  bool full360 = sweep.range >= 360;
  // Clockwise turns from the start; the other way starts from the far end
  // of the range (or, for a full circle, turns the other way from the start).
  float direction = fillClockwise_ ? -1.0f : 1.0f;
  // A partial range must cover the same area either way. Radial90 with origin 0 runs from 90 down
  // to 0 clockwise, and from 0 up to 90 otherwise.
  float from = fillClockwise_ || full360 ? sweep.start : sweep.start - sweep.range;
  float angle = sweep.range * fillAmount_;
  // The outline: where the sweep starts, the square's corners it passes, where it ends.
  std::vector<std::pair<float, Vector2>> outline{{0.0f, SquareExit(sweep.centre, from)}};
  for (Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    Vector2 d = corner - sweep.centre;
    // A corner that is itself the centre, as in Radial90, has no direction from it.
    if (d.sqrMagnitude() < 1e-12f) continue;
    float at = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    // Degrees turned from the start to reach this corner, wrapped to one turn. The strict test
    // below leaves out corners that coincide with the start or the end, which are added
    // separately.
    float along = Mathf::Repeat((at - from) * direction, 360);
    if (along > 0 && along < angle) outline.emplace_back(along, corner);
  }
  outline.emplace_back(angle, SquareExit(sweep.centre, from + direction * angle));
  // Corners were gathered in a fixed order, but the fan needs them in sweep order. A clockwise
  // half of a full circle with origin 0 yields (0.5, 0), (0, 0), (0, 1), (0.5, 1): the left half
  // in three triangles.
  std::sort(outline.begin(), outline.end(), [](const auto& x, const auto& y) { return x.first < y.first; });

  // Outline point k gets index centre + 1 + k, so the outline must be added right after the centre
  // for the triangle indices below to match.
  int centre = vh.currentVertCount();
  vh.AddVert(Vector3(Map(r, sweep.centre)), color(), Map(uv, sweep.centre));
  for (const auto& [along, n] : outline) vh.AddVert(Vector3(Map(r, n)), color(), Map(uv, n));
  for (int i = 1; i < static_cast<int>(outline.size()); ++i) {
    // Keep every triangle wound the same way on screen.
    if (fillClockwise_) {
      vh.AddTriangle(centre, centre + i, centre + i + 1);
    } else {
      vh.AddTriangle(centre, centre + i + 1, centre + i);
    }
  }
}

void Image::OnAfterDeserialize() {
  MaskableGraphic::OnAfterDeserialize();
  // Loaded values do not pass through SetFillAmount, so its clamp is repeated here; an amount
  // above 1 would sweep past the range.
  fillAmount_ = Mathf::Clamp01(fillAmount_);
}

void Image::Reflect(Fields& f) {
  MaskableGraphic::Reflect(f);
  f("sprite", sprite_);
  f("type", type_);
  f("fillMethod", fillMethod_);
  f("fillAmount", fillAmount_);
  f("fillClockwise", fillClockwise_);
  f("fillOrigin", fillOrigin_);
  f("preserveAspect", preserveAspect_);
  f("fillCenter", fillCenter_);
}

}  // namespace engine
