/*
 * Sends one notification name in seven forms, first from the facade and then from a command acting
 * as notifier, and compares what a registered listener receives. Each case holds the sending code
 * together with the body, body array, type and number that must arrive, so both tests share one
 * table and one check.
 */
#include "core/mvc/Notifier.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "tests/core/mvc/MvcFixture.h"

namespace Mvc::testing {
namespace {

// One send form and what the delivered notification must hold.
struct SendCase {
  const char* name;
  std::function<void(Interfaces::INotifier&)> send;
  engine::Value body;
  engine::Value bodys;
  // No value means that no type was sent, which is not the same as an empty text.
  std::optional<std::string> type;
  int number;
};

void PrintTo(const SendCase& c, std::ostream* os) { *os << c.name; }

// MvcFixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SendForms : public MvcFixture, public ::testing::WithParamInterface<SendCase> {
 protected:
  void ExpectDelivered(const RecordingMediator& listener) {
    const SendCase& c = GetParam();
    // Fatal, because front() on an empty list is undefined behaviour.
    ASSERT_EQ(listener.received.size(), 1u);
    const auto& n = *listener.received.front();
    EXPECT_EQ(n.Name(), "CoinTarget");
    EXPECT_EQ(n.Body(), c.body);
    EXPECT_EQ(n.Bodys(), c.bodys);
    EXPECT_EQ(n.Type(), c.type);
    EXPECT_EQ(n.Number(), c.number);
  }
};

TEST_P(SendForms, FromTheFacade) {
  auto listener = Register("Listener", {"CoinTarget"});
  GetParam().send(facade);
  ExpectDelivered(*listener);
}

TEST_P(SendForms, FromANotifierThroughItsFacade) {
  auto listener = Register("Listener", {"CoinTarget"});
  // Made while the fixture's facade is alive, so it sends through that one, where the listener is
  // registered.
  Patterns::SimpleCommand notifier;
  EXPECT_EQ(&notifier.Facade(), &facade);
  GetParam().send(notifier);
  ExpectDelivered(*listener);
}

const engine::Value kNone;
const engine::Value kArray(std::vector<engine::Value>{250.0, "battleresult"});

// The argument's type picks the form. A vector or a braced list goes into Bodys(), while the same
// vector already wrapped in an engine::Value counts as a single body and arrives in Body(). After
// a body, a string is the type and an int the number: (1.5, 9) gives body 1.5 and number 9.
INSTANTIATE_TEST_SUITE_P(
    Forms, SendForms,
    ::testing::Values(
        SendCase{"NameOnly", [](Interfaces::INotifier& s) { s.SendNotification("CoinTarget"); }, kNone, kNone, {}, 0},
        SendCase{"Body", [](Interfaces::INotifier& s) { s.SendNotification("CoinTarget", 3); }, 3, kNone, {}, 0},
        SendCase{"BodyAndType",
                 [](Interfaces::INotifier& s) { s.SendNotification("CoinTarget", "revive", std::string("t")); },
                 "revive", kNone, "t", 0},
        SendCase{"BodyAndNumber",
                 [](Interfaces::INotifier& s) { s.SendNotification("CoinTarget", 1.5, 9); },
                 1.5,
                 kNone,
                 {},
                 9},
        SendCase{"Bodys",
                 [](Interfaces::INotifier& s) {
                   s.SendNotification("CoinTarget", std::vector<engine::Value>{250.0, "battleresult"});
                 },
                 kNone,
                 kArray,
                 {},
                 0},
        SendCase{"BracesGiveBodys",
                 [](Interfaces::INotifier& s) {
                   s.SendNotification("CoinTarget", {250.0, "battleresult"});
                 },
                 kNone,
                 kArray,
                 {},
                 0},
        SendCase{"VectorValueIsABody",
                 [](Interfaces::INotifier& s) { s.SendNotification("CoinTarget", engine::Value(kArray)); },
                 kArray,
                 kNone,
                 {},
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Mvc::testing
