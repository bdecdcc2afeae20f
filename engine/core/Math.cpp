/*
 * Implements scalar helpers, vector operations and quaternion rotations, with glm doing the
 * quaternion arithmetic. Angles are passed and returned in degrees and turned into radians only
 * around the trigonometric and glm calls. Normalising a near-zero vector gives exactly zero, and
 * the functions that build a rotation from directions or an axis test for that and return
 * identity. The interpolations clamp t to 0..1 unless their name says Unclamped.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The last step lands exactly on the target instead of passing it: from 0 to 10 by 3 gives 3, and
// from 9 gives 10.
float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// Using floor makes negative input wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp
// catches rounding that would leave the range. The length must not be zero.
float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float Mathf::PingPong(float t, float length) {
  // One full cycle is twice the length. With length 3, t = 4 gives 3 - |4 - 3| = 2, already on the
  // way back.
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  // Picks the shorter way round, above -180 and up to 180: from 10 to 350 the wrapped difference
  // is 340, which becomes -20.
  float delta = Repeat(target - current, 360.0f);
  return delta > 180.0f ? delta - 360.0f : delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

// In the default rounding mode halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
int Mathf::RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
int Mathf::FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
int Mathf::CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

bool Mathf::Approximately(float a, float b) {
  // The tolerance grows with the larger value, about 0.001 near 1000. The tiny fixed floor keeps
  // it above zero, since the strict comparison would otherwise fail for 0 against 0.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1754944e-38f * 8.0f);
}

// ---- vectors of either size

namespace {

template <class V>
V Normalized(const V& v) {
  float length = v.magnitude();
  return length > 1e-5f ? v / length : V::zero;
}

template <class V>
V MoveTowardsPoint(const V& current, const V& target, float maxDistance) {
  V delta = target - current;
  float distance = delta.magnitude();
  // The separate zero test matters for a negative maxDistance, where coinciding points would
  // otherwise divide zero by zero.
  if (distance <= maxDistance || distance == 0.0f) return target;
  return current + delta / distance * maxDistance;
}

}  // namespace

// ---- Vector2

float Vector2::magnitude() const { return std::sqrt(sqrMagnitude()); }
Vector2 Vector2::normalized() const { return Normalized(*this); }

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistance) {
  return MoveTowardsPoint(current, target, maxDistance);
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
float Vector2::Angle(const Vector2& from, const Vector2& to) { return Vector3::Angle(from, to); }

// ---- Vector3

float Vector3::magnitude() const { return std::sqrt(sqrMagnitude()); }
Vector3 Vector3::normalized() const { return Normalized(*this); }

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
  return MoveTowardsPoint(current, target, maxDistance);
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
Vector3 Vector3::Cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
  float length = v.magnitude();
  return length > maxLength ? v / length * maxLength : v;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
  float sq = onNormal.sqrMagnitude();
  // Dividing by the squared length means onNormal need not be a unit vector: (2, 3, 0) on (0, 2,
  // 0) gives 6 / 4 times the normal, (0, 3, 0). For a near-zero normal the projection is zero, so
  // ProjectOnPlane returns v unchanged.
  return sq < 1e-12f ? zero : onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& normal) { return v - Project(v, normal); }

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the ratio just past 1, where acos would return NaN.
  float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  float angle = Angle(from, to);
  // From (1, 0, 0) to (0, 1, 0) about (0, 0, 1) is +90, and the reverse is -90. Opposite vectors
  // have no cross product to give a sign, so they stay positive.
  return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
  t = Mathf::Clamp01(t);
  float lengthA = a.magnitude(), lengthB = b.magnitude();
  // A near-zero vector has no direction to turn, so the blend is linear. Otherwise direction and
  // length are blended apart: halfway from (1, 0, 0) to (0, 3, 0) is a 45 degree turn with length
  // 2.
  if (lengthA < 1e-6f || lengthB < 1e-6f) return LerpUnclamped(a, b, t);
  Vector3 dirA = a / lengthA, dirB = b / lengthB;
  float angle = Angle(dirA, dirB);
  float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
  Vector3 axis = Cross(dirA, dirB);
  if (axis.magnitude() < 1e-6f) {
    if (Dot(dirA, dirB) > 0.0f) return dirA * length;
    // Opposite directions: turn about any axis perpendicular to a.
    axis = Cross(dirA, std::fabs(dirA.x) < 0.9f ? right : up);
  }
  return Quaternion::AngleAxis(angle * t, axis) * dirA * length;
}

// ---- Quaternion

Quaternion operator*(const Quaternion& a, const Quaternion& b) { return glm::quat(a) * glm::quat(b); }
Vector3 operator*(const Quaternion& q, const Vector3& v) { return glm::quat(q) * glm::vec3(v); }

Quaternion Quaternion::normalized() const { return glm::normalize(glm::quat(*this)); }
Quaternion Quaternion::Inverse(const Quaternion& q) { return glm::inverse(glm::quat(q)); }

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  Vector3 n = axis.normalized();
  if (n == Vector3::zero) return identity;
  return glm::angleAxis(degrees * Mathf::Deg2Rad, glm::vec3(n));
}

Quaternion Quaternion::Euler(const Vector3& euler) {
  // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y. The
  // extraction in eulerAngles relies on this order.
  return AngleAxis(euler.y, Vector3::up) * AngleAxis(euler.x, Vector3::right) * AngleAxis(euler.z, Vector3::forward);
}

Vector3 Quaternion::eulerAngles() const {
  // R = Ry * Rx * Rz; glm matrices are column-major (m[column][row]).
  glm::mat3 m = glm::mat3_cast(glm::normalize(glm::quat(*this)));
  float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float ex = std::asin(sinX);
  float ey, ez;
  // Near 90 degrees of pitch the terms used here shrink towards zero, and only a combination of
  // yaw and roll is left to recover. Euler (90, 30, 10) therefore reads back as (90, 20, 0), which
  // is the same rotation.
  if (std::fabs(sinX) < 0.99999f) {
    ey = std::atan2(m[2][0], m[2][2]);
    ez = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: fold the roll into the yaw.
    ey = std::atan2(-m[0][2], m[0][0]);
    ez = 0.0f;
  }
  // Brings angles into 0 up to but not including 360, so a pitch of -30 reads as 330. A tiny
  // negative angle plus 360 can round to 360 itself, which the last test turns into 0.
  auto wrap = [](float radians) {
    float degrees = std::fmod(radians * Mathf::Rad2Deg, 360.0f);
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees >= 360.0f ? 0.0f : degrees;
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = forward.normalized();
  if (f == Vector3::zero) return identity;
  Vector3 r = Vector3::Cross(up, f);
  if (r.magnitude() < 1e-6f) return FromToRotation(Vector3::forward, f);  // forward parallel to up
  r = r.normalized();
  // Up is rebuilt from the other two axes, so the matrix columns are perpendicular even when the
  // given up is tilted towards forward.
  Vector3 u = Vector3::Cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(glm::vec3(r), glm::vec3(u), glm::vec3(f))));
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = from.normalized(), b = to.normalized();
  if (a == Vector3::zero || b == Vector3::zero) return identity;
  float cosine = Vector3::Dot(a, b);
  if (cosine > 0.999999f) return identity;
  // Opposite vectors leave the cross product without a usable direction, so any perpendicular axis
  // serves for the half turn. The test on x avoids crossing with a nearly parallel vector.
  if (cosine < -0.999999f) {
    Vector3 axis = Vector3::Cross(a, std::fabs(a.x) < 0.9f ? Vector3::right : Vector3::up);
    return glm::angleAxis(Mathf::PI, glm::vec3(axis.normalized()));
  }
  return glm::angleAxis(std::acos(cosine), glm::vec3(Vector3::Cross(a, b).normalized()));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::normalize(glm::slerp(glm::quat(a), glm::quat(b), Mathf::Clamp01(t)));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  glm::quat qa = a, qb = b;
  // A quaternion and its negative are the same rotation; flipping one makes the blend take the
  // shorter way.
  if (glm::dot(qa, qb) < 0.0f) qb = -qb;
  return glm::normalize(qa * (1.0f - t) + qb * t);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value treats q and -q as equal. The dot product is the cosine of half the angle,
  // hence the doubling below: 0.7071 gives 45, so 90 degrees.
  float dot = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
  return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  // Angle reports differences under roughly 0.16 degrees as 0, so this snaps to the target and
  // also avoids dividing by zero.
  if (angle == 0.0f) return to;
  return glm::normalize(glm::slerp(glm::quat(from), glm::quat(to), std::min(1.0f, maxDegrees / angle)));
}

}  // namespace engine
