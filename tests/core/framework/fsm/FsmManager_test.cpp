/*
 * Checks the life of state machines and of the manager that creates, updates, pauses and shuts
 * them down. Probe states write each hook they receive into one journal, so a test compares the
 * exact order of calls across states and machines. A machine is created under a key, which later
 * calls to start it, change its state or look a state up must repeat. Creation initialises the
 * states, Start enters one, updates reach the current one, and shutdown leaves it and destroys
 * them all. Several tests make a state alter machines from inside its own update.
 */
#include "core/framework/fsm/FsmManager.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace MerrowGames::Framework::Fsm {
namespace {

using engine::testing::EngineFixture;

// Needs no behaviour of its own; it gives the machines an owner whose destruction can be observed.
class Soldier : public engine::Behaviour {};

// Every hook of a state goes into one shared journal as "<state>.<hook>".
struct Journal {
  std::vector<std::string> lines;
  void Add(const std::string& line) { lines.push_back(line); }
};

// The number makes each probe a class of its own, which matters because a machine finds its states
// by class and refuses two of the same one.
template <int Id>
class Probe : public FsmState<Soldier> {
 public:
  explicit Probe(Journal& journal) : journal_(journal) {}
  static std::string Name() { return "S" + std::to_string(Id); }

  void OnInit(IFsm<Soldier>&) override { journal_.Add(Name() + ".Init"); }
  void OnEnter(IFsm<Soldier>& fsm) override {
    // The journal line comes before the callback, so whatever the callback triggers is listed
    // after the hook that caused it.
    journal_.Add(Name() + ".Enter");
    if (onEnter) onEnter(*this, fsm);
  }
  // Second half of entering a state, called after the overload above. The owner may be null by
  // then, and the journal marks that as "(gone)".
  void OnEnter(Soldier* owner) override { journal_.Add(Name() + ".EnterOwner" + (owner ? "" : "(gone)")); }
  void OnUpdate(IFsm<Soldier>& fsm, float elapse, float real) override {
    journal_.Add(Name() + ".Update");
    if (onUpdate) onUpdate(*this, fsm);
  }
  void OnLeave(IFsm<Soldier>&, bool isShutdown) override {
    journal_.Add(Name() + ".Leave" + (isShutdown ? "(shutdown)" : ""));
  }
  void OnDestroy(IFsm<Soldier>&) override { journal_.Add(Name() + ".Destroy"); }

  // Lets a callback set by a test change state through the probe itself, as a real state would
  // from inside its hooks.
  template <class S>
  void GoTo(IFsm<Soldier>& fsm, const std::string& key) {
    ChangeState<S>(fsm, key);
  }

  std::function<void(Probe&, IFsm<Soldier>&)> onEnter;
  std::function<void(Probe&, IFsm<Soldier>&)> onUpdate;

 private:
  // Held by reference, so the journal has to outlive the states.
  Journal& journal_;
};

using A = Probe<1>;
using B = Probe<2>;
using C = Probe<3>;
using Lines = std::vector<std::string>;

class FsmManagerTest : public ::testing::Test {
 protected:
  // The engine fixture is declared before the owner and is therefore constructed first, as
  // creating a game object needs it.
  FsmManagerTest() : owner(engine::GameObject::Create("enemy")->AddComponent<Soldier>()) {}

  // Keeps its own references to the three states so that tests can set callbacks and compare
  // pointers. Another call replaces them even if the manager refuses the new machine.
  std::shared_ptr<Fsm<Soldier>> Make(const std::string& key) {
    a = std::make_shared<A>(journal);
    b = std::make_shared<B>(journal);
    c = std::make_shared<C>(journal);
    return manager.CreateFsm<Soldier>(owner, key, {a, b, c});
  }

  EngineFixture e;
  Soldier* owner;
  // Declared before the manager, so it is destroyed after it and states released with the manager
  // can still write to it.
  Journal journal;
  FsmManager manager;
  std::shared_ptr<A> a;
  std::shared_ptr<B> b;
  std::shared_ptr<C> c;
};

TEST_F(FsmManagerTest, CreationInitsStatesInArrayOrderAndLeavesTheMachineIdle) {
  auto fsm = Make("enemy1");
  ASSERT_NE(fsm, nullptr);
  EXPECT_EQ(journal.lines, (Lines{"S1.Init", "S2.Init", "S3.Init"}));
  EXPECT_EQ(fsm->fsmStateCount(), 3);
  EXPECT_FALSE(fsm->isRunning());
  EXPECT_FALSE(fsm->isDestroyed());
  EXPECT_EQ(fsm->currentStateName(), "");
  EXPECT_EQ(fsm->owner(), owner);
  EXPECT_EQ(fsm->GetState<B>("enemy1"), b);
  // A state lookup with a key other than the machine's own yields null, even though the state
  // exists.
  EXPECT_EQ(fsm->GetState<B>("other"), nullptr);
}

TEST_F(FsmManagerTest, SecondMachineUnderOneKeyFailsAndTheFirstStays) {
  auto first = Make("enemy1");
  first->Start<A>("enemy1");
  journal.lines.clear();
  auto second = Make("enemy1");
  EXPECT_EQ(second, nullptr);
  EXPECT_TRUE(e.log.Contains("enemy1", engine::LogLevel::Error));
  EXPECT_TRUE(journal.lines.empty());  // a refused machine initialises nothing
  EXPECT_EQ(manager.fsmCount(), 1);
  manager.Update(0.25f, 0.25f);
  EXPECT_EQ(journal.lines, (Lines{"S1.Update"}));
}

TEST_F(FsmManagerTest, RefusesEmptyOwnerEmptyStateAndTwoStatesOfOneClass) {
  auto a1 = std::make_shared<A>(journal);
  auto a2 = std::make_shared<A>(journal);
  EXPECT_EQ(manager.CreateFsm<Soldier>(nullptr, "k1", {a1}), nullptr);
  EXPECT_EQ(manager.CreateFsm<Soldier>(owner, "k2", {a1, nullptr}), nullptr);
  EXPECT_EQ(manager.CreateFsm<Soldier>(owner, "k3", {a1, a2}), nullptr);
  // One error for each refused call. The checks come before any state is initialised, so a1 can be
  // passed to all three.
  EXPECT_EQ(e.log.Count(engine::LogLevel::Error), 3);
  EXPECT_EQ(manager.fsmCount(), 0);
  EXPECT_TRUE(journal.lines.empty());
}

TEST_F(FsmManagerTest, StartEntersWithoutLeavingWhatWasCurrent) {
  auto fsm = Make("p");
  journal.lines.clear();
  fsm->Start<A>("p");
  // Start does not send Leave to the state it displaces; ChangeState does.
  fsm->Start<B>("p");
  EXPECT_EQ(journal.lines, (Lines{"S1.Enter", "S1.EnterOwner", "S2.Enter", "S2.EnterOwner"}));
  EXPECT_EQ(fsm->currentState(), b);
  EXPECT_EQ(fsm->currentStateName(), TypeName<B>());
}

TEST_F(FsmManagerTest, OnEnterThatChangesStateSendsTheOwnerCallTwiceToTheNewState) {
  auto fsm = Make("p");
  a->onEnter = [](A& self, IFsm<Soldier>& machine) { self.GoTo<B>(machine, "p"); };
  journal.lines.clear();
  fsm->Start<A>("p");
  // The change happens inside the first state's OnEnter and completes there, including the owner
  // call to the second. When control returns to Start, its own owner call goes to whatever state
  // is now current, so S2 gets it again and S1 never does.
  EXPECT_EQ(journal.lines, (Lines{"S1.Enter", "S1.Leave", "S2.Enter", "S2.EnterOwner", "S2.EnterOwner"}));
  EXPECT_EQ(fsm->currentState(), b);
}

TEST_F(FsmManagerTest, ChangeStateToTheCurrentStateLeavesAndEntersAgainWithTimeReset) {
  auto fsm = Make("p");
  fsm->Start<A>("p");
  manager.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(fsm->currentStateTime(), 0.5f);
  journal.lines.clear();
  fsm->ChangeState<A>("p");
  EXPECT_EQ(journal.lines, (Lines{"S1.Leave", "S1.Enter", "S1.EnterOwner"}));
  EXPECT_FLOAT_EQ(fsm->currentStateTime(), 0);
}

TEST_F(FsmManagerTest, PausedManagerHoldsStateTimesAndResumeContinuesThem) {
  auto fsm = Make("p");
  fsm->Start<A>("p");
  manager.Update(0.25f, 0.25f);
  manager.Pause();
  manager.Update(0.25f, 0.25f);
  EXPECT_FLOAT_EQ(fsm->currentStateTime(), 0.25f);
  manager.OnResume();
  manager.Update(0.5f, 1.0f);  // state time counts the scaled seconds
  // 0.25 s before the pause plus 0.5 s after it; the update made while paused adds nothing.
  EXPECT_FLOAT_EQ(fsm->currentStateTime(), 0.75f);
}

TEST_F(FsmManagerTest, ShutdownLeavesTheCurrentStateOnceThenDestroysEveryState) {
  auto fsm = Make("p");
  fsm->Start<B>("p");
  journal.lines.clear();
  manager.Shutdown();
  // Leave goes to the current state alone, while Destroy reaches all of them in array order,
  // including those never entered.
  EXPECT_EQ(journal.lines, (Lines{"S2.Leave(shutdown)", "S1.Destroy", "S2.Destroy", "S3.Destroy"}));
  EXPECT_FALSE(fsm->isRunning());
  EXPECT_TRUE(fsm->isDestroyed());
  EXPECT_EQ(fsm->fsmStateCount(), 0);
  EXPECT_EQ(manager.fsmCount(), 0);
}

TEST_F(FsmManagerTest, ShutDownManagerIsReusedAndKeepsItsPauseFlag) {
  Make("p");
  manager.Pause();
  manager.Shutdown();
  EXPECT_TRUE(manager.isPause());
  // Shutdown freed the key, so the same one can be used again.
  auto fsm = Make("p");
  ASSERT_NE(fsm, nullptr);
  // The pause flag outlived the shutdown, so without this the update below would reach no state.
  manager.OnResume();
  fsm->Start<C>("p");
  journal.lines.clear();
  manager.Update(0.25f, 0.25f);
  EXPECT_EQ(journal.lines, (Lines{"S3.Update"}));
}

TEST_F(FsmManagerTest, TwoMachinesOfOneOwnerRunInCreationOrder) {
  auto moving = manager.CreateFsm<Soldier>(owner, "move", {std::make_shared<A>(journal)});
  auto aiming = manager.CreateFsm<Soldier>(owner, "aim", {std::make_shared<B>(journal)});
  ASSERT_NE(aiming, nullptr);
  moving->Start<A>("move");
  aiming->Start<B>("aim");
  journal.lines.clear();
  manager.Update(0.25f, 0.25f);
  EXPECT_EQ(journal.lines, (Lines{"S1.Update", "S2.Update"}));
  EXPECT_EQ(moving->owner(), aiming->owner());
}

// A state's update shuts the manager down or makes a machine; the rest of the
// update goes on over the copy without touching freed machines or states.
struct MidUpdateCase {
  const char* name;
  // The manager, owner and journal come in as arguments because the table is built outside any
  // fixture and cannot capture them.
  std::function<void(FsmManager&, Soldier* owner, Journal&)> act;
  Lines expected;
};

class FsmManagerMidUpdate : public FsmManagerTest, public ::testing::WithParamInterface<MidUpdateCase> {};

TEST_P(FsmManagerMidUpdate, UpdateOverTheCopyOutlivesWhatTheStateDoes) {
  auto first = manager.CreateFsm<Soldier>(owner, "first", {std::make_shared<A>(journal)});
  auto second = manager.CreateFsm<Soldier>(owner, "second", {std::make_shared<B>(journal)});
  first->Start<A>("first");
  second->Start<B>("second");
  first->GetState<A>("first")->onUpdate = [this](A&, IFsm<Soldier>&) { GetParam().act(manager, owner, journal); };
  first.reset();
  second.reset();  // the manager holds the only references now
  journal.lines.clear();
  manager.Update(0.25f, 0.25f);
  EXPECT_EQ(journal.lines, GetParam().expected);
}

// In the shutdown case S2.Update is absent because the second machine was destroyed before its
// turn. Both machines shut down in creation order.
INSTANTIATE_TEST_SUITE_P(
    Cases, FsmManagerMidUpdate,
    ::testing::Values(
        MidUpdateCase{"ManagerShutDown", [](FsmManager& m, Soldier*, Journal&) { m.Shutdown(); },
                      Lines{"S1.Update", "S1.Leave(shutdown)", "S1.Destroy", "S2.Leave(shutdown)", "S2.Destroy"}},
        MidUpdateCase{"MachineMade",  // joins from the next update
                      [](FsmManager& m, Soldier* owner, Journal& journal) {
                        // The new machine initialises and enters at once, in the middle of the
                        // first machine's update, but gets no Update until the next round.
                        m.CreateFsm<Soldier>(owner, "made", {std::make_shared<C>(journal)})->Start<C>("made");
                      },
                      Lines{"S1.Update", "S3.Init", "S3.Enter", "S3.EnterOwner", "S2.Update"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FsmManagerTest, MachineShutDownByAnEarlierStateIsSkippedThatFrame) {
  auto first = manager.CreateFsm<Soldier>(owner, "first", {std::make_shared<A>(journal)});
  auto second = manager.CreateFsm<Soldier>(owner, "second", {std::make_shared<B>(journal)});
  first->Start<A>("first");
  second->Start<B>("second");
  // The second machine is still waiting in this round's copy when it is shut down, so the manager
  // must check it again before updating it.
  first->GetState<A>("first")->onUpdate = [&](A&, IFsm<Soldier>&) { second->Shutdown(); };
  journal.lines.clear();
  manager.Update(0.25f, 0.25f);
  EXPECT_EQ(journal.lines, (Lines{"S1.Update", "S2.Leave(shutdown)", "S2.Destroy"}));
}

TEST_F(FsmManagerTest, StateThatShutsItsMachineDownFromItsUpdateStaysAliveToReturn) {
  auto fsm = Make("p");
  fsm->Start<A>("p");
  a->onUpdate = [&](A&, IFsm<Soldier>&) { fsm->Shutdown(); };
  // Shutdown drops the machine's reference while this state's callback is still on the stack. The
  // update has to hold one of its own, or the running function would be destroyed under itself.
  a.reset();  // the machine held the state's only other reference
  journal.lines.clear();
  manager.Update(0.25f, 0.25f);
  EXPECT_EQ(journal.lines, (Lines{"S1.Update", "S1.Leave(shutdown)", "S1.Destroy", "S2.Destroy", "S3.Destroy"}));
  EXPECT_TRUE(fsm->isDestroyed());
}

TEST_F(FsmManagerTest, ProgrammingErrorsAreLoggedAndChangeNothing) {
  auto fsm = Make("p");
  journal.lines.clear();
  fsm->ChangeState<A>("p");  // before Start
  fsm->Start<A>("wrong key");
  EXPECT_FALSE(fsm->isRunning());
  fsm->Start<A>("p");
  fsm->ChangeState<B>("wrong key");
  EXPECT_EQ(fsm->currentState(), a);
  // One error each for changing state before a start, starting with the wrong key and changing
  // with the wrong key. The valid start in between accounts for all the journal lines.
  EXPECT_EQ(e.log.Count(engine::LogLevel::Error), 3);
  EXPECT_EQ(journal.lines, (Lines{"S1.Enter", "S1.EnterOwner"}));
}

TEST_F(FsmManagerTest, OwnerCallGetsNullOnceTheOwnerIsDestroyed) {
  auto fsm = Make("p");
  engine::Object::Destroy(owner->gameObject());
  // The destruction takes effect in this frame. Afterwards the machine reports a null owner but
  // can still be started.
  e.Frame();
  EXPECT_EQ(fsm->owner(), nullptr);
  journal.lines.clear();
  fsm->Start<A>("p");
  EXPECT_EQ(journal.lines, (Lines{"S1.Enter", "S1.EnterOwner(gone)"}));
}

}  // namespace
}  // namespace MerrowGames::Framework::Fsm
