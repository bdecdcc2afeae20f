#pragma once
// Made by the game manager at start-up and kept: it creates the object
// "CallbackHandler", kept across scene loads, that takes the native layer's
// older messages.

#include "engine/core/Object.h"

class CallbackHandler;

class SDKManager {
 public:
  SDKManager();

  engine::Ref<CallbackHandler> callbackHandler;
};
