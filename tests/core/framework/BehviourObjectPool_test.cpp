/*
 * Drives BehviourObjectPool, and the registry that finds a pool by component type, with prefab
 * loading faked. A pool requests its template when it is constructed and can allocate once that
 * template has arrived. Copies are made under the given parent, and recycled ones are handed out
 * again before new ones are made. FakePrefabs keeps the load requests, so each test decides
 * through Arrive when, or whether, the template comes.
 */
#include "core/framework/BehviourObjectPool.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/framework/BehviourObjectPoolMgr.h"
#include "engine/core/ObjectCopier.h"
#include "engine/core/Registry.h"
#include "support/EngineFixture.h"

namespace {

using engine::testing::EngineFixture;

// Smallest component a pool can hold. The recycles counter lets a test tell an accepted recycle,
// which runs OnRecycle, from a refused one, which does not.
class FloatGold : public engine::Behaviour, public IPoolBehaviour {
 public:
  bool isRecycled() const override { return recycled; }
  void SetIsRecycled(bool value) override { recycled = value; }
  void OnRecycle() override { ++recycles; }
  bool recycled = false;
  int recycles = 0;
};

// A separate type that gets no pool in these tests, for the registry's missing-pool answers.
class FloatDiamond : public FloatGold {};

// Stands in for the asset-bundle system: remembers each request and answers
// it when the test says the bundle has arrived.
class FakePrefabs {
 public:
  FakePrefabs() {
    PrefabLoader::Install([this](const std::string& path, engine::Object* user, PrefabLoader::Handler handler) {
      requests.push_back({path, user, std::move(handler)});
    });
  }
  // The installed loader captures this, so it has to be removed before this object is gone.
  ~FakePrefabs() { PrefabLoader::Install(nullptr); }

  // A template whose root carries T, answered to every request so far.
  template <class T>
  void Arrive(const std::string& name) {
    auto prefab = engine::ObjectCopier::NewDetached(name, std::make_unique<engine::Transform>());
    engine::ObjectCopier::AttachDetached(prefab.get(), std::make_unique<T>());
    // Requests stay in the list afterwards, so a second Arrive would answer the old ones again.
    for (auto& request : requests) request.handler(prefab.get());
    // The handlers received a raw pointer; keeping the owner here leaves the template alive for
    // copies made later in the test.
    prefabs.push_back(std::move(prefab));
  }

  struct Request {
    std::string path;
    engine::Object* user;
    PrefabLoader::Handler handler;
  };
  std::vector<Request> requests;
  std::vector<std::unique_ptr<engine::GameObject>> prefabs;
};

class PoolTest : public ::testing::Test {
 protected:
  PoolTest() {
    engine::ComponentRegistry::Register<FloatGold>("FloatGold");
    engine::ComponentRegistry::Register<FloatDiamond>("FloatDiamond");
  }

  // Members are built from top to bottom, so the engine exists before layer creates its
  // GameObject, and they are destroyed in reverse. Keep this order.
  EngineFixture e;
  FakePrefabs prefabs;
  engine::Transform* layer = engine::GameObject::Create("120")->transform();
};

TEST_F(PoolTest, AsksForTheTemplateWithTheParentAsItsUser) {
  BehviourObjectPool<FloatGold> pool("GameItem.float_coin", layer);
  ASSERT_EQ(prefabs.requests.size(), 1u);
  EXPECT_EQ(prefabs.requests[0].path, "Assets.Project.Prefabs.GameItem.float_coin.prefab");
  EXPECT_EQ(prefabs.requests[0].user, layer);
}

TEST_F(PoolTest, AllocateBeforeTheTemplateArrivedIsEmptyAndLogged) {
  BehviourObjectPool<FloatGold> pool("GameItem.float_coin", layer);
  // Allocating too early does no lasting harm: the same pool hands out an item once the template
  // is there.
  EXPECT_EQ(pool.Allocate(), nullptr);
  EXPECT_TRUE(e.log.Contains("Assets.Project.Prefabs.GameItem.float_coin.prefab", engine::LogLevel::Error));
  prefabs.Arrive<FloatGold>("float_coin");
  EXPECT_NE(pool.Allocate(), nullptr);
}

TEST_F(PoolTest, TemplateWithoutTheComponentIsLoggedAndMakesNothing) {
  BehviourObjectPool<FloatGold> pool("GameItem.float_diamond", layer);
  // The template does arrive, but its root carries a plain Behaviour where the pool needs a
  // FloatGold.
  prefabs.Arrive<engine::Behaviour>("float_diamond");
  EXPECT_TRUE(e.log.Contains("has no", engine::LogLevel::Error));
  EXPECT_EQ(pool.Allocate(), nullptr);
}

// The inner scope ends the pool while the fake still holds its request. The handler then runs
// without its pool, so it must notice that and do nothing, not even log.
TEST_F(PoolTest, PoolThatWentBeforeItsTemplateArrivedIgnoresIt) {
  { BehviourObjectPool<FloatGold> pool("GameItem.float_coin", layer); }
  prefabs.Arrive<FloatGold>("float_coin");
  EXPECT_EQ(e.log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PoolTest, WithoutAnInstalledLoaderTheRequestIsLogged) {
  // The fixture has already installed the fake, so it is removed before the pool makes its
  // request.
  PrefabLoader::Install(nullptr);
  BehviourObjectPool<FloatGold> pool("GameItem.float_coin", layer);
  EXPECT_TRUE(e.log.Contains("No prefab loader", engine::LogLevel::Error));
}

TEST_F(PoolTest, CopiesAreMadeUnderTheParentAndReusedLastInFirstOut) {
  BehviourObjectPool<FloatGold> pool("GameItem.float_coin", layer);
  prefabs.Arrive<FloatGold>("float_coin");
  // All three are taken before one is given back; recycling in between would return the same copy
  // again.
  std::vector<engine::Ref<FloatGold>> out = {pool.Allocate(), pool.Allocate(), pool.Allocate()};
  for (auto& item : out) {
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform()->parent(), layer);
    EXPECT_EQ(item->gameObject()->name(), "float_coin");
    EXPECT_TRUE(pool.Recycle(item));
    EXPECT_TRUE(item->recycled);
    EXPECT_EQ(item->recycles, 1);
  }
  EXPECT_EQ(pool.Count(), 3);
  // Items went back in the order 0, 1, 2, so they must come out as 2, 1, 0, each with its recycled
  // flag cleared by Allocate.
  for (int i = 2; i >= 0; --i) {
    engine::Ref<FloatGold> again = pool.Allocate();
    EXPECT_EQ(again, out[i]);
    EXPECT_FALSE(again->recycled);
  }
  EXPECT_EQ(layer->childCount(), 3);  // nothing new was made
}

struct RefusalCase {
  // Also becomes the suffix of the gtest name, so it must be unique and made of letters and
  // digits.
  const char* name;
  // Brings a recycled item into the state to test; returns the item to recycle again.
  std::function<engine::Ref<FloatGold>(engine::Ref<FloatGold> item, EngineFixture& e)> prepare;
};

class PoolRefusal : public PoolTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PoolRefusal, RefusedRecycleChangesNothing) {
  BehviourObjectPool<FloatGold> pool("GameItem.float_coin", layer);
  prefabs.Arrive<FloatGold>("float_coin");
  engine::Ref<FloatGold> item = pool.Allocate();
  ASSERT_TRUE(pool.Recycle(item));
  engine::Ref<FloatGold> again = GetParam().prepare(item, e);
  // An empty Ref has no counter to read; the 1 is a filler, since the comparison below is skipped
  // in that case.
  int recycles = again != nullptr ? again->recycles : 1;
  EXPECT_FALSE(pool.Recycle(again));
  // The one item counted is from the first, accepted recycle.
  EXPECT_EQ(pool.Count(), 1);
  if (again != nullptr) {
    EXPECT_EQ(again->recycles, recycles);  // OnRecycle did not run again
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PoolRefusal,
    ::testing::Values(RefusalCase{"AlreadyRecycled", [](auto item, auto&) { return item; }},
                      // The flag was cleared behind the pool's back: the pool still knows it holds the item.
                      RefusalCase{"FlagClearedWhileWaiting",
                                  [](auto item, auto&) {
                                    item->SetIsRecycled(false);
                                    return item;
                                  }},
                      RefusalCase{"Empty", [](auto, auto&) { return engine::Ref<FloatGold>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PoolTest, DestroyedObjectsAreRefusedAndNeverHandedOut) {
  BehviourObjectPool<FloatGold> pool("GameItem.float_coin", layer);
  prefabs.Arrive<FloatGold>("float_coin");
  // One item is destroyed while in use and the other while it waits in the pool, since the pool
  // meets them in different places: Recycle must refuse the first and Allocate must pass over the
  // second.
  engine::Ref<FloatGold> outside = pool.Allocate();
  engine::Ref<FloatGold> waiting = pool.Allocate();
  pool.Recycle(waiting);
  engine::Object::Destroy(outside->gameObject());
  engine::Object::Destroy(waiting->gameObject());
  e.Frame();
  EXPECT_FALSE(pool.Recycle(outside));
  engine::Ref<FloatGold> fresh = pool.Allocate();
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->recycled);
  // Zero shows that the destroyed entry was dropped from the waiting items, so fresh is a new
  // copy.
  EXPECT_EQ(pool.Count(), 0);
}

TEST_F(PoolTest, RegistryKeepsTheFirstPoolOfAType) {
  auto first = std::make_shared<BehviourObjectPool<FloatGold>>("GameItem.float_coin", layer);
  auto second = std::make_shared<BehviourObjectPool<FloatGold>>("GameItem.float_other", layer);
  auto& registry = BehviourObjectPoolMgr::Instance();
  registry.RegisterPool<FloatGold>(first);
  registry.RegisterPool<FloatGold>(second);
  EXPECT_EQ(registry.GetPool<FloatGold>(), first.get());
  // This answers the requests of both pools, so second could serve items too; the counts below
  // prove that the registry used first.
  prefabs.Arrive<FloatGold>("float_coin");
  engine::Ref<FloatGold> item = registry.Get<FloatGold>();
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(registry.Push<FloatGold>(item));
  EXPECT_EQ(first->Count(), 1);
  EXPECT_EQ(second->Count(), 0);
  EXPECT_FALSE(registry.Push<FloatGold>(item));
}

TEST_F(PoolTest, RegistryWithoutAPoolForATypeLogsAndHandsOutNothing) {
  auto& registry = BehviourObjectPoolMgr::Instance();
  EXPECT_EQ(registry.GetPool<FloatDiamond>(), nullptr);
  EXPECT_EQ(registry.Get<FloatDiamond>(), nullptr);
  EXPECT_FALSE(registry.Push<FloatDiamond>(nullptr));
  // Three calls give two errors, so at least one of them reports a missing pool through its result
  // alone.
  EXPECT_EQ(e.log.Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(e.log.Contains("FloatDiamond"));
}

}  // namespace
