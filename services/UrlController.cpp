/*
 * Sends small web requests from coroutines on one lasting object. The two time queries share
 * RequestTime but each has its own slot, so a new query replaces an earlier one of its kind and
 * leaves the other alone. AskTime hands the body to the caller's action, while PostUrl and GetUrl
 * go through SendAndDrop, which only logs failures.
 */
#include "services/UrlController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace {

constexpr const char* kTimePage = "/cgi-bin/gts/time5a.pr?a=1";
constexpr const char* kResponseLog = "[UrlController]request.responseCode = ";

bool Failed(const engine::WebRequest& request) { return request.result() != engine::WebRequest::Result::Success; }

}  // namespace

UrlController::UrlController() : timeHost(SANDBAG_NETWORK_TIME_HOST), reachabilityUrl(SANDBAG_REACHABILITY_URL) {}

UrlController* UrlController::Instance() {
  if (_instance == nullptr) {
    engine::GameObject* holder = engine::GameObject::Create(NAME);
    _instance = holder->AddComponent<UrlController>();
    engine::Object::DontDestroyOnLoad(holder);
  }
  return _instance.get();
}

void UrlController::GetServerTime(TextAction action) { RequestTime(_serverTime, std::move(action)); }

void UrlController::GetStartServerTime(TextAction action) { RequestTime(_startServerTime, std::move(action)); }

void UrlController::RequestTime(Slot& slot, TextAction action) {
  // The slot keeps its request after the answer, so this also runs for a finished one. The
  // coroutine is stopped before the abort; otherwise AskTime could resume on the aborted request
  // and log it as a failure. The replaced action is then not called.
  if (slot.request) {
    StopCoroutine(slot.routine);
    slot.request->Abort();
  }
  if (timeHost.empty()) {
    engine::Debug::Log("UrlController: this build names no network-time host");
    slot = {};
    return;
  }
  slot.request = engine::WebRequest::Post(timeHost + kTimePage, {});
  slot.routine = StartCoroutine(AskTime(slot.request, std::move(action)));
}

// The coroutine holds its own reference to the request, so reusing the slot cannot free it during
// the wait. The action runs just for status 200; a successful answer with another status, say 204,
// is only logged.
engine::Coroutine UrlController::AskTime(std::shared_ptr<engine::WebRequest> request, TextAction action) {
  co_await engine::WaitForOperation(request->Send());
  if (Failed(*request)) {
    engine::Debug::LogError(kResponseLog + request->error());
  } else if (request->responseCode() == 200) {
    if (action) action(request->text());
  } else {
    engine::Debug::Log(kResponseLog + std::to_string(request->responseCode()));
  }
}

void UrlController::PostUrl(const std::string& url, const std::string& eventName,
                            const engine::WebRequest::Form& postData, TextAction action) {
  StartCoroutine(SendAndDrop(engine::WebRequest::Post(url + "/" + eventName, postData)));
}

void UrlController::GetUrl(TextAction action) {
  if (reachabilityUrl.empty()) {
    engine::Debug::Log("UrlController: this build names no reachability page");
    return;
  }
  StartCoroutine(SendAndDrop(engine::WebRequest::Get(reachabilityUrl)));
}

engine::Coroutine UrlController::SendAndDrop(std::shared_ptr<engine::WebRequest> request) {
  co_await engine::WaitForOperation(request->Send());
  if (Failed(*request)) engine::Debug::LogError(request->error());
}

void UrlController::GetConfig(const std::string& version, const std::string& buildId, const std::string& packName,
                              TextAction action) {}

void UrlController::GetConfig(TextAction action) {}
