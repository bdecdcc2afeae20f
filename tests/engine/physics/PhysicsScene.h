#pragma once
// A fresh engine with helpers that place colliders and bodies, for the physics tests.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"
#include "tests/engine/physics/ExpectNear.h"

namespace engine::testing {

class PhysicsScene : public ::testing::Test {
 public:
  template <class T>
  T* Add(std::string name, const Vector3& position, int layer = 0) {
    GameObject* go = GameObject::Create(std::move(name));
    go->transform()->SetPosition(position);
    go->SetLayer(layer);
    return go->AddComponent<T>();
  }
  BoxCollider* Box(std::string name, const Vector3& position, const Vector3& size = Vector3::one, int layer = 0) {
    auto* box = Add<BoxCollider>(std::move(name), position, layer);
    box->SetSize(size);
    return box;
  }
  SphereCollider* Sphere(std::string name, const Vector3& position, float radius, int layer = 0) {
    auto* sphere = Add<SphereCollider>(std::move(name), position, layer);
    sphere->SetRadius(radius);
    return sphere;
  }
  // A body with a sphere collider, no drag.
  Rigidbody* Ball(std::string name, const Vector3& position, float radius = 0.5f) {
    Rigidbody* body = Sphere(std::move(name), position, radius)->gameObject()->AddComponent<Rigidbody>();
    body->SetAngularDrag(0);
    return body;
  }
  // A square of side `size` in the plane z = 0 of its object, its front facing -z.
  MeshCollider* Quad(std::string name, const Vector3& position, float size) {
    auto* mesh = Add<MeshCollider>(std::move(name), position);
    float h = size / 2;
    mesh->SetMesh({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}}, {0, 1, 2, 0, 2, 3});
    return mesh;
  }

  EngineFixture e;
};

}  // namespace engine::testing
