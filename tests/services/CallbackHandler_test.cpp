/*
 * Posts native messages to the receiver object that SDKManager creates, then checks through the
 * log and two stored share actions what those messages set off.
 */
#include "services/CallbackHandler.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/NativeMessages.h"
#include "services/SDKManager.h"
#include "services/ServicesFixture.h"

namespace {

TEST_F(ServicesFixture, TheSdkManagerMakesTheOlderReceiverWhichOnlyLogsAndRunsStoredShareActions) {
  SDKManager manager;
  ASSERT_NE(manager.callbackHandler, nullptr);
  EXPECT_EQ(engine::GameObject::Find(CallbackHandler::kObjectName), manager.callbackHandler->gameObject());

  int continued = 0, failed = 0;
  CallbackHandler::CurShareType = ShareType::Continue;
  CallbackHandler::ShareSucceseEvent[ShareType::Continue] = [&] { ++continued; };
  // Stored under Clearing while the current type is Continue, so the ShareFail message below has
  // no action to run and failed stays 0.
  CallbackHandler::ShareFailEvent[ShareType::Clearing] = [&] { ++failed; };
  // Each message carries the same argument, which the log lines checked below repeat.
  for (const char* method : {"ShareSuc", "ShareFail", "GooglePaySuccess", "GooglePayFail", "CloseGame"}) {
    engine::NativeMessages::Post(CallbackHandler::kObjectName, method, "order-1");
  }
  e.Frame();
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_TRUE(e.log.Contains("shareSuccese order-1 Continue"));
  EXPECT_TRUE(e.log.Contains("【GooglePaySuccess】+++order-1"));
  EXPECT_TRUE(e.log.Contains("【GooglePayFail】+++order-1"));
}

}  // namespace
