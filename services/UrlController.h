#pragma once
// Network-time and reachability requests (no part of the game calls them).
// One object "UrlController", made on first use and kept across scene loads.
// Its addresses are build settings; an empty one makes no request.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/io/WebRequest.h"

class UrlController : public engine::Behaviour {
 public:
  static constexpr const char* NAME = "UrlController";
  using TextAction = std::function<void(const std::string&)>;

  static UrlController* Instance();
  UrlController();

  // Scheme and host of the network-time page; a build setting by default.
  std::string timeHost;
  // A public page fetched to test reachability; a build setting by default.
  std::string reachabilityUrl;

  // POST an empty form to the network-time page; `action` gets the body of a 200 answer.
  // A request of the same kind still running is stopped first.
  void GetServerTime(TextAction action);
  void GetStartServerTime(TextAction action);
  // POST `postData` to url + "/" + eventName; the answer is read and dropped.
  void PostUrl(const std::string& url, const std::string& eventName, const engine::WebRequest::Form& postData,
               TextAction action);
  // GET the reachability page; the answer is read and dropped.
  void GetUrl(TextAction action);
  void GetConfig(const std::string& version, const std::string& buildId, const std::string& packName,
                 TextAction action);
  void GetConfig(TextAction action);

 private:
  struct Slot {
    engine::CoroutineHandle routine;
    std::shared_ptr<engine::WebRequest> request;
  };
  void RequestTime(Slot& slot, TextAction action);
  static engine::Coroutine AskTime(std::shared_ptr<engine::WebRequest> request, TextAction action);
  static engine::Coroutine SendAndDrop(std::shared_ptr<engine::WebRequest> request);

  Slot _serverTime;
  Slot _startServerTime;

  static inline engine::Ref<UrlController> _instance;
};
