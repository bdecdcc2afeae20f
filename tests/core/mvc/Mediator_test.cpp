/*
 * Checks how a mediator ties notification names to handlers and what it does when a name has none.
 * Most tests work directly on a mediator object while the fixture's facade is alive; the one for a
 * listed name registers its mediator and goes through a real send.
 */
#include "core/mvc/Mediator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/mvc/Notification.h"
#include "tests/core/mvc/MvcFixture.h"

namespace Mvc::testing {
namespace {

using ::testing::ElementsAre;

// The using-declarations take over the base constructors and make strList accessible, so a test
// can read which names were recorded.
class BindingMediator : public Patterns::Mediator {
 public:
  using Mediator::Mediator;
  using Mediator::strList;
};

NotificationPtr Note(const char* name) { return std::make_shared<Patterns::Notification>(name); }

class MediatorEvents : public MvcFixture {};

TEST_F(MediatorEvents, FirstBindingWinsAndTheNameIsRecordedOnce) {
  BindingMediator mediator("ShopViewMediator");
  std::vector<std::string> calls;

  EXPECT_EQ(mediator.RegistEvent("SHOP_VIEW_INIT", [&](const NotificationPtr&) { calls.push_back("A"); }),
            "SHOP_VIEW_INIT");
  // A repeated binding still returns the name, so an interest list can be built from the return
  // values. It neither replaces handler A nor records the name again, hence one entry in strList
  // and one "A".
  EXPECT_EQ(mediator.RegistEvent("SHOP_VIEW_INIT", [&](const NotificationPtr&) { calls.push_back("B"); }),
            "SHOP_VIEW_INIT");
  mediator.HandleNotification(Note("SHOP_VIEW_INIT"));

  EXPECT_THAT(mediator.strList, ElementsAre("SHOP_VIEW_INIT"));
  EXPECT_THAT(calls, ElementsAre("A"));
}

TEST_F(MediatorEvents, UnboundNameIsIgnored) {
  BindingMediator mediator("ShopViewMediator");
  // The handler fails the test if it is called, so a wrong match is caught as well as an
  // exception.
  mediator.RegistEvent("SHOP_VIEW_INIT", [](const NotificationPtr&) { FAIL() << "wrong handler"; });

  EXPECT_NO_THROW(mediator.HandleNotification(Note("SHOP_VIEW_CLOSE")));
}

// A listed name without a bound handler reaches the mediator and does nothing.
TEST_F(MediatorEvents, ListedNameWithoutHandlerDoesNothing) {
  class PlainListMediator : public Patterns::Mediator {
   public:
    PlainListMediator() : Mediator("PlainListMediator") {}
    std::vector<std::string> ListNotificationInterests() override { return {"GAME_PAUSE"}; }
  };
  facade.RegisterMediator(std::make_shared<PlainListMediator>());

  EXPECT_NO_THROW(facade.SendNotification("GAME_PAUSE"));
}

TEST_F(MediatorEvents, NameAndViewComponentDefaults) {
  Patterns::Mediator unnamed;
  Patterns::Mediator named("TipViewMediator");
  Patterns::Mediator withView("TipViewMediator", engine::Value(42));

  EXPECT_EQ(unnamed.MediatorName(), "Mediator");
  EXPECT_EQ(named.MediatorName(), "TipViewMediator");
  EXPECT_TRUE(named.ViewComponent().IsEmpty());
  EXPECT_EQ(withView.ViewComponent().AsInt(), 42);
  // Without bound events the list is empty, so registering such a mediator would subscribe it to
  // nothing.
  EXPECT_TRUE(unnamed.ListNotificationInterests().empty());
}

}  // namespace
}  // namespace Mvc::testing
