/*
 * Maintains the transform tree and converts poses between local and world space. Setters store
 * local values and mark the subtree dirty; localToWorldMatrix rebuilds on demand, parents first.
 * World setters convert into the parent's space and then use the local setters. World rotation and
 * scale are composed by walking up the parents, not taken from the matrix. SetParent also keeps
 * the scene's root list, the scene pointers and the active state in step with the tree.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace engine {
Transform::~Transform() = default;

void Transform::MarkDirty() {
  // This holds because rebuilding a matrix rebuilds its ancestors first, so a clean transform
  // never sits below a dirty one. The counters below therefore move once per change from clean to
  // dirty: two moves with no matrix read between them count as one.
  if (dirty_) return;  // then every descendant is dirty already
  dirty_ = true;
  ++poseVersion_;
  ++anyPoseVersion_;
  for (Transform* child : children_) child->MarkDirty();
}

const glm::mat4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), glm::vec3(localPosition_)) *
                      glm::mat4_cast(glm::quat(localRotation_)) * glm::scale(glm::mat4(1.0f), glm::vec3(localScale_));
    // A point is scaled, then rotated, then translated, and only then taken through the parent's
    // matrix.
    localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    dirty_ = false;
  }
  return localToWorld_;
}

// Inverted anew at each call; only the forward matrix is cached.
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// ---- hierarchy

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Debug::LogError("Transform child out of bounds: " + std::to_string(index) + " of " + name());
    return nullptr;
  }
  return children_[index];
}

// The walk starts at this transform, so a transform counts as a child of itself. SetParent relies
// on that to refuse making a transform its own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

void Transform::RemoveChild(Transform* child) { std::erase(children_, child); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) {
    Debug::LogError("Can't make " + name() + " a child of its own descendant " + parent->name());
    return;
  }
  GameObject* go = gameObject();
  // The world pose must be read before the links change, since all three calls go through parent_.
  // Reading the position also leaves this transform clean, so the MarkDirty() further down does
  // not return early and reaches the descendants.
  Vector3 worldPosition = position();
  Quaternion worldRotation = rotation();
  Vector3 worldScale = lossyScale();

  // Leave the old place: a parent's children or the scene's roots.
  if (parent_) {
    parent_->RemoveChild(this);
  } else if (go->scene_) {
    std::erase(go->scene_->roots, go);
  }
  parent_ = parent;
  // With a new parent the object joins that parent's scene; without one it stays in its own scene
  // and becomes a root.
  SceneData* scene = parent ? parent->gameObject()->scene_ : go->scene_;
  if (parent) {
    parent->children_.push_back(this);
  } else if (scene) {
    scene->roots.push_back(go);
  }
  // The whole subtree has to follow into the new scene, not just this object.
  if (scene != go->scene_) {
    std::vector<Transform*> stack{this};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      t->gameObject()->scene_ = scene;
      stack.insert(stack.end(), t->children_.begin(), t->children_.end());
    }
  }

  if (worldPositionStays) {
    Quaternion parentRotation = parent ? parent->rotation() : Quaternion::identity;
    Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one;
    localPosition_ = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    localRotation_ = (Quaternion::Inverse(parentRotation) * worldRotation).normalized();
    // Per axis, world scale 6 under parent scale 2 gives local 3. Under a parent scale of 0 the
    // world value is kept, which avoids a division by zero.
    auto safeDivide = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                   safeDivide(worldScale.z, parentScale.z)};
  }
  MarkDirty();
  OnParentChanged();

  // Saved before RefreshHierarchyFlags() updates the flag. Activation runs last, and only if the
  // flag flipped, so that it sees the finished hierarchy and pose.
  bool wasActive = go->activeInHierarchy_;
  go->RefreshHierarchyFlags();
  if (go->activeInHierarchy_ != wasActive && !go->prototype_ && Engine::Exists()) {
    if (go->activeInHierarchy_) {
      Engine::Current().RunActivation(go);
    } else {
      Engine::Current().RunDeactivation(go);
    }
  }
}

int Transform::GetSiblingIndex() const {
  const GameObject* go = gameObject();
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  if (!go->scene_) return 0;
  auto& roots = go->scene_->roots;
  return static_cast<int>(std::find(roots.begin(), roots.end(), go) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto move = [index](auto& list, auto item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts positions after the item has been taken out: in [A, B, C], moving A to 1
    // gives [B, A, C], and moving it to 9 is clamped to the end.
    int at = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + at, item);
  };
  if (parent_) {
    move(parent_->children_, this);
  } else if (gameObject()->scene_) {
    move(gameObject()->scene_->roots, gameObject());
  }
}

// Relies on the clamp in SetSiblingIndex to turn the large index into the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  // For "a/b" the first pass looks for "a" among the children, the second for "b" below it. An
  // empty path returns this transform. Only the first child with a matching name is followed: if
  // two are called "a" and just the second has a "b", the result is null.
  while (!path.empty() && current) {
    std::size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (Transform* child : current->children_) {
      if (child->name() == segment) {
        next = child;
        break;
      }
    }
    current = next;
  }
  return const_cast<Transform*>(current);
}

void Transform::DetachChildren() {
  // Loops over a copy because SetParent erases each child from children_.
  for (Transform* child : std::vector<Transform*>(children_)) child->SetParent(nullptr, true);
}

// ---- pose

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
  // Normalizing here keeps rounding errors from building up over many small rotations.
  localRotation_ = q.normalized();
  MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  MarkDirty();
}

Vector3 Transform::position() const {
  const glm::mat4& m = localToWorldMatrix();
  return Vector3(m[3].x, m[3].y, m[3].z);
}

void Transform::SetPosition(const Vector3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const {
  Quaternion q = localRotation_;
  for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
  return q;
}

void Transform::SetRotation(const Quaternion& q) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetRotation(q);
  SetPosition(p);
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
  return s;
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  Vector3 direction = worldPoint - position();
  // Closer than 1e-6 units there is no usable direction, so the rotation is left as it is.
  if (direction.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  Quaternion q = Quaternion::Euler(eulers);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the transform's own axes; the world case multiplies on
    // the left.
    SetLocalRotation(localRotation_ * q);
  } else {
    SetRotation(q * rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
  } else {
    SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion q = Quaternion::AngleAxis(degrees, axis);
  // Swings the offset from the point by q; the rotation below then turns the object by the same q.
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
  // TransformDirection applies rotation without scale, so a step of 1 moves one world unit even at
  // scale 2.
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  glm::vec4 v = localToWorldMatrix() * glm::vec4(glm::vec3(p), 1.0f);
  return Vector3(v.x, v.y, v.z);
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  glm::vec4 v = worldToLocalMatrix() * glm::vec4(glm::vec3(p), 1.0f);
  return Vector3(v.x, v.y, v.z);
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }

Vector3 Transform::TransformVector(const Vector3& v) const {
  // With w = 0 the matrix's translation drops out while rotation and scale still apply; the point
  // versions use w = 1.
  glm::vec4 r = localToWorldMatrix() * glm::vec4(glm::vec3(v), 0.0f);
  return Vector3(r.x, r.y, r.z);
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  glm::vec4 r = worldToLocalMatrix() * glm::vec4(glm::vec3(v), 0.0f);
  return Vector3(r.x, r.y, r.z);
}

// No setter runs here, so the cached matrix is not marked dirty until OnAfterDeserialize does it.
void Transform::Reflect(Fields& f) {
  f("localPosition", localPosition_);
  f("localRotation", localRotation_);
  f("localScale", localScale_);
}

}  // namespace engine
