/*
 * Starts one download when the object awakes and replaces the remote configuration once a usable
 * body arrives. Awake checks the host, Address builds the URL, and Download waits in a coroutine,
 * so start-up goes on meanwhile with the settings already in use.
 */
#include "services/ServerManager.h"

#include "core/app/GameGlobalData.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/JsonTree.h"
#include "engine/io/WebRequest.h"
#include "engine/platform/Application.h"

ServerManager::ServerManager() : host(SANDBAG_REMOTE_CONFIG_HOST) {}

void ServerManager::Awake() {
  engine::Object::DontDestroyOnLoad(gameObject());
  if (host.empty()) {
    engine::Debug::Log("ServerManager: this build names no remote settings host; the built-in settings apply");
    return;
  }
  StartCoroutine(Download(Address()));
}

std::string ServerManager::Address() const {
  return host + "/VersionControl/" + engine::Application::version() + ".json";
}

engine::Coroutine ServerManager::Download(std::string url) {
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(std::move(url));
  co_await engine::WaitForOperation(request->Send());
  if (request->result() == engine::WebRequest::Result::ConnectionError) {
    engine::Debug::LogError(request->error());
    co_return;
  }
  // Error statuses are read like any answer: their pages are not JSON and change nothing.
  std::optional<engine::JsonTree> tree = engine::JsonTree::Parse(request->text());
  // A body holding just the JSON literal null parses too, so it is filtered out here. The new tree
  // replaces the old one whole; nothing is merged.
  if (tree && !tree->IsNull()) GameGlobalData::RemoteConfig = *tree;
}
