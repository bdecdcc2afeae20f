/*
 * Follows a native message from Post to the receivers on a named object. Post only queues, from
 * whatever thread calls it; the queue is emptied at the start of the next frame, where the object
 * is looked up by name and each receiver of that method is called. The tests therefore post, run a
 * frame with the fixture and read what the recorder kept. A message without an active object or a
 * receiver is dropped with a warning.
 */
#include "engine/platform/NativeMessages.h"

#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/NativeMessageRecorder.h"

namespace engine {
namespace {

using testing::EngineFixture;
using testing::NativeMessageRecorder;

// Posts a message from its Update, once.
class Poster : public Behaviour {
 public:
  void Update() override {
    // The test runs a second frame; without this guard that frame would post again and overwrite
    // frame, and the comparison with frame + 1 would fail.
    if (posted) return;
    posted = true;
    frame = Time::frameCount;
    NativeMessages::Post("sdkBridge", "SdkLife", "onSdkReady");
  }
  bool posted = false;
  int frame = 0;
};

class NativeMessagesTest : public ::testing::Test {
 protected:
  NativeMessagesTest() {
    bridge = GameObject::Create("sdkBridge");
    recorder = bridge->AddComponent<NativeMessageRecorder>();
    // The recorder takes only the methods named here, so a test can send one that nobody receives.
    recorder->Receive({"SdkLife", "AdCallBack"});
  }
  // Declared first so that the engine is running before the constructor creates objects in it.
  EngineFixture e;
  GameObject* bridge;
  NativeMessageRecorder* recorder;
};

TEST_F(NativeMessagesTest, DeliveredAtTheStartOfTheNextFrameNeverInsideThePost) {
  auto* poster = GameObject::Create("poster")->AddComponent<Poster>();
  e.Frame();
  ASSERT_TRUE(poster->posted);
  // The post happened in the middle of this frame, after its messages were handed out, so it has
  // to wait.
  EXPECT_TRUE(recorder->received.empty());
  e.Frame();
  ASSERT_EQ(recorder->received.size(), 1u);
  EXPECT_EQ(recorder->received[0].frame, poster->frame + 1);
  EXPECT_EQ(recorder->received[0].text, "onSdkReady");
}

TEST_F(NativeMessagesTest, PostsFromAnotherThreadArriveInOrder) {
  std::thread native([] {
    NativeMessages::Post("sdkBridge", "AdCallBack", "first");
    NativeMessages::Post("sdkBridge", "AdCallBack", "second");
  });
  // Joining before the frame makes sure both posts are queued; otherwise the frame could run
  // between or before them.
  native.join();
  e.Frame();
  EXPECT_EQ(recorder->Texts("AdCallBack"), (std::vector<std::string>{"first", "second"}));
}

TEST_F(NativeMessagesTest, EveryReceiverOfTheMethodOnTheObjectGetsIt) {
  auto* second = bridge->AddComponent<NativeMessageRecorder>();
  second->Receive({"AdCallBack"});
  NativeMessages::Post("sdkBridge", "AdCallBack", "x");
  NativeMessages::Post("sdkBridge", "SdkLife", "y");
  e.Frame();
  EXPECT_EQ(recorder->Methods(), (std::vector<std::string>{"AdCallBack", "SdkLife"}));
  // The second recorder shares the object but did not ask for SdkLife, so only one of the two
  // messages reaches it.
  EXPECT_EQ(second->Methods(), std::vector<std::string>{"AdCallBack"});
  EXPECT_EQ(e.log.Count(LogLevel::Warning), 0);
}

TEST_F(NativeMessagesTest, ReachesAnObjectThatSurvivesSceneLoads) {
  // Such an object leaves the active scene, so a lookup that searched only that scene would miss
  // it.
  Object::DontDestroyOnLoad(bridge);
  NativeMessages::Post("sdkBridge", "SdkLife", "onSdkReady");
  e.Frame();
  EXPECT_EQ(recorder->received.size(), 1u);
}

TEST_F(NativeMessagesTest, UnknownObjectsAndMethodsAreLoggedAndDropped) {
  // The first message names an object that does not exist, the second an existing object without a
  // receiver; each has its own warning.
  NativeMessages::Post("CallbackHandler", "ShareSuc", "x");
  NativeMessages::Post("sdkBridge", "PayCallBack", "{}");
  e.Frame();
  EXPECT_TRUE(
      e.log.Contains("Native message CallbackHandler.ShareSuc dropped: no active object named \"CallbackHandler\"",
                     LogLevel::Warning));
  EXPECT_TRUE(
      e.log.Contains("Native message sdkBridge.PayCallBack dropped: no receiver of PayCallBack", LogLevel::Warning));

  // An inactive object counts as absent, which adds the third warning to the two above.
  bridge->SetActive(false);
  NativeMessages::Post("sdkBridge", "SdkLife", "onSdkReady");
  e.Frame();
  EXPECT_TRUE(recorder->received.empty());
  EXPECT_EQ(e.log.Count(LogLevel::Warning), 3);
}

TEST_F(NativeMessagesTest, AThrowingReceiverIsLoggedAndTheOthersStillRun) {
  auto* second = bridge->AddComponent<NativeMessageRecorder>();
  second->Receive({"SdkLife"});
  // The exception must stop at the one receiver: the second still gets the message, and the frame
  // goes on.
  recorder->onReceive = [](const testing::ReceivedMessage&) { throw std::runtime_error("bad text"); };
  NativeMessages::Post("sdkBridge", "SdkLife", "onSdkReady");
  e.Frame();
  EXPECT_EQ(second->received.size(), 1u);
  EXPECT_TRUE(e.log.Contains("Exception in native message sdkBridge.SdkLife: bad text", LogLevel::Error));
}

}  // namespace
}  // namespace engine
