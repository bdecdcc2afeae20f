/*
 * Declares the value types for positions, directions and rotations, plus scalar helpers over float
 * and int. Simple arithmetic is inline here, while operations such as normalising a vector or
 * building a rotation are only declared. The vector operators are free functions taking copies, so
 * implicit conversions apply to both operands: adding a Vector2 to a Vector3 widens the Vector2
 * with z = 0. The named constants are immutable, so these types share no changing state.
 */
#pragma once
// Vectors, rotations and scalar helpers with the conventions the game's numbers
// assume: Y up, left-handed (+X right, +Y up, +Z forward), angles in degrees,
// Euler angles applied in the order Z, X, Y. The types convert implicitly to
// and from glm for heavier math.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = 0.017453292f;
  static constexpr float Rad2Deg = 57.29578f;
  // The smallest positive float, not a rounding tolerance: added to a value such as 1.0 it changes
  // nothing.
  static constexpr float Epsilon = 1.401298e-45f;
  static constexpr float Infinity = __builtin_huge_valf();

  // The lower bound is tested first, so it wins for low values when the bounds are reversed:
  // Clamp(5, 10, 0) gives 10. A NaN fails both comparisons and comes back unchanged.
  static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  // Calls that mix int and float arguments are ambiguous between the two overloads and do not
  // compile, hence literals such as 0.0f in Clamp01.
  static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  // A t outside 0..1 stops at an end: Lerp(10, 20, 1.5) gives 20, where LerpUnclamped carries on
  // to 25.
  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Equal ends return 0 instead of dividing by zero. Descending ranges work too: InverseLerp(10,
  // 0, 2.5) is -7.5 / -10 = 0.75.
  static constexpr float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
  static float MoveTowards(float current, float target, float maxDelta);
  static float LerpAngle(float a, float b, float t);
  static float DeltaAngle(float current, float target);
  static float Repeat(float t, float length);
  static float PingPong(float t, float length);
  static float SmoothStep(float from, float to, float t);
  // Zero counts as positive, so the result is never 0 and can be used directly as a direction
  // factor.
  static constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
  static constexpr float Abs(float v) { return v < 0 ? -v : v; }
  // The second argument is returned whenever the comparison fails, so with a NaN the order
  // matters: Min(NaN, 1) is 1 but Min(1, NaN) is NaN. The float Max behaves the same way.
  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int Min(int a, int b) { return a < b ? a : b; }
  static constexpr int Max(int a, int b) { return a > b ? a : b; }
  // Halves round to even.
  static int RoundToInt(float v);
  static int FloorToInt(float v);
  static int CeilToInt(float v);
  static bool Approximately(float a, float b);
};

struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2(const glm::vec2& v) : x(v.x), y(v.y) {}
  // Together with the constructor above, this lets a value pass through glm functions and back
  // without a cast.
  constexpr operator glm::vec2() const { return {x, y}; }

  static const Vector2 zero, one, up, down, right, left;

  float magnitude() const;
  // Needs no square root, so range checks can compare it with a squared limit: (3, 4) gives 25,
  // which matches a distance of 5 as 5 * 5.
  float sqrMagnitude() const { return x * x + y * y; }
  Vector2 normalized() const;
  // There is no range check: index 0 is x and every other index reads or writes y.
  float& operator[](int i) { return i == 0 ? x : y; }
  float operator[](int i) const { return i == 0 ? x : y; }

  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistance);
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
  static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
  // Unsigned angle in degrees, 0..180.
  static float Angle(const Vector2& from, const Vector2& to);
  static float Distance(const Vector2& a, const Vector2& b);
  static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  // z may be left out, so Vector3(2, 3) lies in the z = 0 plane.
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0) {}
  constexpr Vector3(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}
  constexpr operator glm::vec3() const { return {x, y, z}; }
  // Explicit because z is lost; widening from Vector2 loses nothing and stays implicit.
  constexpr explicit operator Vector2() const { return {x, y}; }

  static const Vector3 zero, one, up, down, right, left, forward, back;

  float magnitude() const;
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  // Zero for vectors too short to normalise.
  Vector3 normalized() const;
  // Unchecked like the Vector2 version: any index other than 0 or 1 selects z.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
  static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
  static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
  // Unsigned angle in degrees, 0..180.
  static float Angle(const Vector3& from, const Vector3& to);
  // Angle in degrees from `from` to `to`, negative when the turn is clockwise about `axis`.
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
  static float Distance(const Vector3& a, const Vector3& b);
  static Vector3 Normalize(const Vector3& v) { return v.normalized(); }
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
  static Vector3 Project(const Vector3& v, const Vector3& onNormal);
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal);
  static Vector3 Cross(const Vector3& a, const Vector3& b);
  static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Min(const Vector3& a, const Vector3& b);
  static Vector3 Max(const Vector3& a, const Vector3& b);
};

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr Vector4(const glm::vec4& v) : x(v.x), y(v.y), z(v.z), w(v.w) {}
  constexpr operator glm::vec4() const { return {x, y, z, w}; }
};

struct Quaternion {
  // w starts at 1, so a default-constructed Quaternion is the identity rotation and not an
  // all-zero value, which would be no rotation at all.
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr Quaternion(const glm::quat& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
  // The glm constructor is given w first, whereas this type's own constructor takes it last.
  // Swapping the order would compile and silently yield a different rotation.
  constexpr operator glm::quat() const { return glm::quat(w, x, y, z); }

  static const Quaternion identity;

  // Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const;
  Quaternion normalized() const;

  // Rotation by `euler` degrees: about Z, then X, then Y.
  static Quaternion Euler(const Vector3& euler);
  static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
  static Quaternion Inverse(const Quaternion& q);
  // Angle in degrees between two rotations, 0..180.
  static float Angle(const Quaternion& a, const Quaternion& b);
  // For unit quaternions this is the cosine of half the angle between the rotations, up to sign. q
  // and -q are the same rotation, so compare the absolute value: near 1 means nearly equal.
  static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
};

// The constants are defined outside their structs because a type is still incomplete inside its
// own body. Being inline, they can sit in a header included by many sources; being constexpr, they
// are ready before any dynamic static initialiser runs.
inline constexpr Vector2 Vector2::zero{0, 0}, Vector2::one{1, 1}, Vector2::up{0, 1}, Vector2::down{0, -1},
    Vector2::right{1, 0}, Vector2::left{-1, 0};
inline constexpr Vector3 Vector3::zero{0, 0, 0}, Vector3::one{1, 1, 1}, Vector3::up{0, 1, 0}, Vector3::down{0, -1, 0},
    Vector3::right{1, 0, 0}, Vector3::left{-1, 0, 0}, Vector3::forward{0, 0, 1}, Vector3::back{0, 0, -1};
// The empty braces take the member defaults, which gives (0, 0, 0, 1).
inline constexpr Quaternion Quaternion::identity{};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, Vector2 a) { return a * s; }
// A zero divisor is not caught: under IEEE rules (1, 0) / 0 gives (infinity, NaN). Check the
// divisor first where it can be zero.
constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
// The right operand is a copy, so v += v is well defined: (1, 2) becomes (2, 4).
constexpr Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
constexpr Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
constexpr Vector2& operator*=(Vector2& a, float s) { return a = a * s; }
// Exact comparison with no tolerance, as for the other types below. Values that went through
// different arithmetic may differ in the last bit, and a vector holding a NaN is not even equal to
// itself.
constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator*(float s, Vector3 a) { return a * s; }
constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
constexpr Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
constexpr Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
constexpr Vector3& operator*=(Vector3& a, float s) { return a = a * s; }
constexpr Vector3& operator/=(Vector3& a, float s) { return a = a / s; }
constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

constexpr bool operator==(Vector4 a, Vector4 b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

Quaternion operator*(const Quaternion& a, const Quaternion& b);
Vector3 operator*(const Quaternion& q, const Vector3& v);
// Compares components, not rotations: (0, 0, 0, 1) and (0, 0, 0, -1) turn nothing either way, yet
// are unequal here.
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace engine
