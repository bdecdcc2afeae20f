/*
 * Animates one pooled damage number. SetTxtHp clears what is left of the previous use, sets text
 * and colour, places the number over the hit and picks the peak scale, then AnimMove runs the hop.
 * The last step of the movement hands the number back to ShowHpManager, so its owner need not time
 * it.
 */
#include "combat_screens/overlays/ShowHpAnim.h"

#include <string>

#include "combat_screens/overlays/ShowHpManager.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

using engine::Ease;
using engine::Quaternion;
using engine::Vector3;
namespace Tweens = engine::Tweens;

namespace {
constexpr float kMinAngle = 20;  // degrees either side of straight up
constexpr float kMaxAngle = 40;  // excluded
constexpr float kMinRadius = 1.2f;
constexpr float kMaxRadius = 2.3f;
constexpr float kMoveScale = 1.1f;
constexpr float kMoveFade = 0.3f;

Vector3 TurnedUp(float degrees) { return Quaternion::Euler(0, 0, degrees) * Vector3::up; }
}  // namespace

void ShowHpAnim::Reflect(engine::Fields& f) {
  f("txt_hp", txt_hp);
  f("scale", scale);
  f("distance", distance);
  f("flyTime", flyTime);
  f("HeadScale", HeadScale);
  f("defultScale", defultScale);
}

void ShowHpAnim::SetTxtHp(int hp, const Vector3& pos, bool isHead) {
  // A reused number may still have tweens from its last use, which would fight the new values.
  StopAnimations();
  transform()->SetLocalScale(Vector3::one * scale);
  if (engine::Text* text = txt_hp.get()) {
    text->SetColor(isHead ? kHeadColor : engine::Color::white);
    text->SetText(std::to_string(hp));
  }
  // With the default distance of 250 the radius falls between 300 and 575.
  float radius = engine::Random::Range(kMinRadius, kMaxRadius) * distance;
  // The hop starts where the hit shows, placed as every other overlay is.
  engine::Vector2 point;
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (rect && ShowHpManager::ScreenPoint(pos, point)) rect->SetAnchoredPosition(point);
  // The tweens work on the local position, so the anchored placement is read back in that form.
  Vector3 start = transform()->localPosition();
  start.z = 0;
  curScale = isHead ? HeadScale : defultScale;
  AnimMove(radius, start);
}

void ShowHpAnim::AnimMove(float radiu, const Vector3& pos) {
  // The integer range leaves out its upper end, giving 20 to 39 degrees, and a coin toss picks the
  // side. An angle of 30 with radius 300 puts the target about 150 to the left and 260 up.
  float angle = static_cast<float>(engine::Random::Range(static_cast<int>(kMinAngle), static_cast<int>(kMaxAngle)));
  if (engine::Random::Range(0, 2) == 0) angle = -angle;
  Vector3 target = pos + TurnedUp(angle) * radiu;
  engine::Transform* t = transform();
  t->SetLocalPosition(pos);

  const float time = kHopTime;
  // A head shot with the default values grows to 2.1, drops to 1.575 and settles at 1.
  Tweens::CreateSequence()
      .Append(Tweens::Scale(t, curScale, time * 0.25f).SetEase(Ease::Linear))
      .Append(Tweens::Scale(t, curScale * 0.75f, 0.1f).SetEase(Ease::Linear))
      .Append(Tweens::Scale(t, 1, time * 0.6f).SetEase(Ease::Linear));
  // Sideways motion is even while the height rises and falls back to its start, which bends the
  // path into an arc. The fall's 0.2 s is fixed and matches the other half only while kHopTime is
  // 0.4.
  Tweens::LocalMoveX(t, target.x, time).SetEase(Ease::Linear);
  Tweens::CreateSequence()
      .Append(Tweens::LocalMoveY(t, target.y, time * 0.5f).SetEase(Ease::OutSine))
      .Append(Tweens::LocalMoveY(t, pos.y, 0.2f).SetEase(Ease::InCubic))
      .AppendCallback([this] { ReturnToPool(); });
}

void ShowHpAnim::Move(float angle, float radiu, const Vector3& pos) {
  engine::Transform* t = transform();
  t->SetLocalPosition(pos);
  Tweens::Scale(t, kMoveScale, flyTime);
  engine::Sequence flight = Tweens::CreateSequence();
  flight.Append(Tweens::LocalMove(t, pos + TurnedUp(angle) * radiu, flyTime));
  // Without a text the return follows the flight directly.
  if (engine::Text* text = txt_hp.get()) flight.Append(Tweens::Fade(text, kMoveFade, flyTime));
  flight.AppendCallback([this] { ReturnToPool(); });
}

void ShowHpAnim::StopAnimations() {
  Tweens::Kill(transform());
  // The fade is tied to the text rather than the transform, so it needs its own Kill.
  if (engine::Text* text = txt_hp.get()) Tweens::Kill(text);
}

void ShowHpAnim::ReturnToPool() { ShowHpManager::Instance().Recycle(this); }
