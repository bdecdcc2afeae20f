/*
 * Takes a counting proxy through registration, lookup and removal by way of the facade, and checks
 * the defaults of a proxy made without arguments.
 */
#include "core/mvc/Model.h"

#include <gtest/gtest.h>

#include "core/mvc/Proxy.h"
#include "tests/core/mvc/MvcFixture.h"

namespace Mvc::testing {
namespace {

class CountingProxy : public Patterns::Proxy {
 public:
  using Proxy::Proxy;
  // Counting, rather than setting a flag, makes a hook that runs twice fail the test as well.
  void OnRegister() override { ++registered; }
  void OnRemove() override { ++removed; }
  int registered = 0;
  int removed = 0;
};

class ModelProxies : public MvcFixture {};

TEST_F(ModelProxies, RegisterRetrieveAndRemoveThroughTheFacade) {
  auto proxy = std::make_shared<CountingProxy>("WalletProxy", engine::Value(120));

  facade.RegisterProxy(proxy);
  EXPECT_EQ(proxy->registered, 1);
  EXPECT_TRUE(facade.HasProxy("WalletProxy"));
  // Compares shared pointers, so the lookup must give back the registered object itself.
  EXPECT_EQ(facade.RetrieveProxy("WalletProxy"), proxy);
  EXPECT_EQ(facade.RetrieveProxy("WalletProxy")->Data().AsInt(), 120);

  EXPECT_EQ(facade.RemoveProxy("WalletProxy"), proxy);
  EXPECT_EQ(proxy->removed, 1);
  EXPECT_FALSE(facade.HasProxy("WalletProxy"));
  // Removing a name that is already gone gives a null pointer and is no error.
  EXPECT_EQ(facade.RemoveProxy("WalletProxy"), nullptr);
}

TEST_F(ModelProxies, DefaultNameIsProxy) {
  Patterns::Proxy proxy;
  EXPECT_EQ(proxy.ProxyName(), "Proxy");
  EXPECT_TRUE(proxy.Data().IsEmpty());
}

}  // namespace
}  // namespace Mvc::testing
