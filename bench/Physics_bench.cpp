// Physics at the scale of a level. Targets: 1,000 sphere casts into 500 static
// colliders in at most 1 ms in all; one fixed step with 50 moving bodies among
// 500 static colliders in at most 0.3 ms.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

constexpr int kStaticColliders = 500;
constexpr int kCasts = 1000;
constexpr int kMovingBodies = 50;

// Boxes, spheres and capsules of half a unit to three units, standing on a
// 200 x 200 ground, turned about the vertical.
void BuildLevel(std::mt19937& random) {
  std::uniform_real_distribution<float> spot(-100, 100), size(0.5f, 3), turn(0, 360);
  GameObject* ground = GameObject::Create("ground");
  ground->transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
  for (int i = 1; i < kStaticColliders; ++i) {
    GameObject* go = GameObject::Create("scenery");
    go->transform()->SetPosition({spot(random), size(random) * 0.5f, spot(random)});
    go->transform()->SetRotation(Quaternion::Euler(0, turn(random), 0));
    switch (i % 3) {
      case 0:
        go->AddComponent<BoxCollider>()->SetSize({size(random), size(random), size(random)});
        break;
      case 1:
        go->AddComponent<SphereCollider>()->SetRadius(size(random) * 0.5f);
        break;
      default:
        go->AddComponent<CapsuleCollider>()->SetHeight(size(random) * 2);
        break;
    }
  }
}

void BM_SphereCasts1000Into500Colliders(benchmark::State& state) {
  Debug::SetConsoleLevel(LogLevel::Error);
  Engine engine;
  std::mt19937 random(7);
  BuildLevel(random);
  // Aim casts like the crosshair's: from about head height, level or a little down, up to 5000 units.
  std::uniform_real_distribution<float> spot(-100, 100), heading(-1, 1), dip(-0.2f, 0.02f);
  std::vector<Ray> rays;
  for (int i = 0; i < kCasts; ++i) {
    rays.emplace_back(Vector3(spot(random), 1.6f, spot(random)),
                      Vector3(heading(random), dip(random), heading(random)));
  }
  for (int i = 0; i < 60; ++i) engine.Frame();  // the level has run a second
  int hits = 0;
  for (auto _ : state) {
    hits = 0;
    RaycastHit hit;
    for (const Ray& ray : rays) hits += Physics::SphereCast(ray, 0.1f, hit, 5000, Physics::DefaultRaycastLayers);
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits"] = hits;
}
BENCHMARK(BM_SphereCasts1000Into500Colliders)->Unit(benchmark::kMillisecond);

void BM_FixedStep50BodiesAmong500Colliders(benchmark::State& state) {
  Debug::SetConsoleLevel(LogLevel::Error);
  Engine engine;
  std::mt19937 random(11);
  BuildLevel(random);
  std::uniform_real_distribution<float> spot(-20, 20), speed(-6, 6);
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < kMovingBodies; ++i) {
    GameObject* go = GameObject::Create("body");
    go->transform()->SetPosition({spot(random), 2 + 0.1f * static_cast<float>(i), spot(random)});
    if (i % 2 == 0) {
      go->AddComponent<SphereCollider>()->SetRadius(0.3f);
    } else {
      go->AddComponent<BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    }
    bodies.push_back(go->AddComponent<Rigidbody>());
  }
  // Every second the bodies are thrown again, so they keep moving.
  auto throwAll = [&] {
    for (Rigidbody* body : bodies) body->SetVelocity({speed(random), 6 + speed(random), speed(random)});
  };
  throwAll();
  int step = 0;
  for (auto _ : state) {
    if (++step % 50 == 0) {
      state.PauseTiming();
      throwAll();
      state.ResumeTiming();
    }
    engine.Frame(Time::fixedDeltaTime);  // one fixed step and an otherwise empty frame
  }
}
BENCHMARK(BM_FixedStep50BodiesAmong500Colliders)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
