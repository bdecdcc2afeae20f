#pragma once
// A plain facade (no command table) for the framework's own tests, a journal that the
// test's mediators and commands write "who:notification" lines into, and the log.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/mvc/SimpleCommand.h"
#include "engine/core/Debug.h"

namespace Mvc::testing {

using Interfaces::NotificationPtr;

// Commands are made by the controller without arguments, so the journal is process-wide.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Binds every name of its interest list (duplicates kept) to one handler that records the
// notification and then runs `then`.
class RecordingMediator : public Patterns::Mediator {
 public:
  RecordingMediator(std::string name, std::vector<std::string> interests)
      : Mediator(std::move(name)), interests_(std::move(interests)) {}

  std::vector<std::string> ListNotificationInterests() override {
    std::vector<std::string> list;
    for (const std::string& name : interests_) {
      list.push_back(RegistEvent(name, [this](const NotificationPtr& n) {
        Journal().push_back(MediatorName() + ":" + n->Name());
        received.push_back(n);
        if (then) then(n);
      }));
    }
    return list;
  }
  void OnRegister() override { ++registered; }
  void OnRemove() override { ++removed; }

  std::function<void(const NotificationPtr&)> then;
  std::vector<NotificationPtr> received;
  int registered = 0;
  int removed = 0;

 private:
  std::vector<std::string> interests_;
};

// Numbers its instances, so a journal line tells which object ran.
class CountingCommand : public Patterns::SimpleCommand {
 public:
  CountingCommand() : id_(++created) {}
  ~CountingCommand() override { ++destroyed; }
  void Execute(const NotificationPtr& n) override {
    Journal().push_back("command#" + std::to_string(id_) + ":" + n->Name());
  }

  static inline int created = 0;
  static inline int destroyed = 0;

 private:
  int id_;
};

class OtherCommand : public Patterns::SimpleCommand {
 public:
  void Execute(const NotificationPtr& n) override { Journal().push_back("other:" + n->Name()); }
};

class MvcFixture : public ::testing::Test {
 protected:
  MvcFixture() { Journal().clear(); }

  std::shared_ptr<RecordingMediator> Register(std::string name, std::vector<std::string> interests) {
    auto mediator = std::make_shared<RecordingMediator>(std::move(name), std::move(interests));
    facade.RegisterMediator(mediator);
    return mediator;
  }

  engine::MemoryLogSink log;
  Patterns::Facade facade;  // the one facade while the test runs; made before any mediator or command
};

}  // namespace Mvc::testing
