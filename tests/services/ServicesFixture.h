#pragma once
// One test's world for the platform services: a fresh engine, the simulated
// native layer, a fresh key-value store, the object "sdkBridge" that takes
// the native messages, and a record of the notifications the game sends.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/StoreFixture.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/mvc/MvcFixture.h"
#include "engine/platform/SimulatedNative.h"
#include "services/GamePrivacy.h"
#include "services/SDKBridge.h"
#include "support/EngineFixture.h"

class ServicesFixture : public ::testing::Test {
 protected:
  ServicesFixture() {
    notes = std::make_shared<Mvc::testing::RecordingMediator>(
        "ServicesFixture", std::vector<std::string>{"Video_Close", "CLEAR_LOADING", "AD_VIDEO_ONLOAD_NOTICE"});
    ApplicationFacade::Instance().RegisterMediator(notes);
  }
  ~ServicesFixture() override { ApplicationFacade::Instance().RemoveMediator(notes->MediatorName()); }

  // The bridge's object as the scene has it; it starts on the next frame.
  SDKBridge* CreateBridge(bool isTest = false) {
    SDKBridge* bridge = engine::GameObject::Create("SDKBridge")->AddComponent<SDKBridge>();
    bridge->isTest = isTest;
    return bridge;
  }
  // Only the receiver of the native messages, for tests that drive the backend themselves.
  void CreateReceiver() { engine::GameObject::Create(SDKBridge::kObjectName)->AddComponent<SDKBridge>(); }
  void StoreConsent() { store.store().SetInt(GamePrivacy::saveStr, 1); }

  // Names of the Java methods the game called, in order, keeping only those in `of`.
  std::vector<std::string> Calls(const std::vector<std::string>& of) const {
    std::vector<std::string> out;
    for (const engine::JavaCall& call : native.calls()) {
      if (std::find(of.begin(), of.end(), call.method) != of.end()) out.push_back(call.method);
    }
    return out;
  }
  // The notifications sent, by name.
  std::vector<std::string> Notes() const {
    std::vector<std::string> out;
    for (const auto& n : notes->received) out.push_back(n->Name());
    return out;
  }

  StoreFixture store;
  engine::testing::EngineFixture e;
  engine::SimulatedNative native;
  std::shared_ptr<Mvc::testing::RecordingMediator> notes;
};
