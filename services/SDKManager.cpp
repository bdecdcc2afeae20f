/*
 * All work happens in the constructor, so each SDKManager made adds another handler object; create
 * just one.
 */
#include "services/SDKManager.h"

#include "engine/core/GameObject.h"
#include "services/CallbackHandler.h"

SDKManager::SDKManager() {
  engine::GameObject* handler = engine::GameObject::Create(CallbackHandler::kObjectName);
  engine::Object::DontDestroyOnLoad(handler);
  callbackHandler = handler->AddComponent<CallbackHandler>();
}
