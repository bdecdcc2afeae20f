#include "core/app/LoadingScene.h"

#include "core/app/BuiltInUi.h"
#include "core/app/ConsentPanel.h"
#include "core/app/Loading.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/GamePrivacy.h"
#include "services/SDKBridge.h"
#include "services/ServerManager.h"

namespace {

using engine::Color;
using engine::TextAnchor;

constexpr int kSortingOrder = 900;  // the loading screens cover the game's screens
const Color kNight(0.08f, 0.1f, 0.12f, 1);
const Color kBarBack(0.2f, 0.22f, 0.25f, 1);
const Color kBar(0.93f, 0.68f, 0.2f, 1);

struct LoadingPanel {
  engine::GameObject* panel;
  engine::Image* bar;
  engine::Text* number;
};

// A full-screen loading panel with its bar and number.
LoadingPanel BuildPanel(engine::Transform* parent, const char* name) {
  engine::GameObject* root = engine::GameObject::Create(name, parent);
  BuiltInUi::OverlayCanvas(root, kSortingOrder);
  BuiltInUi::Panel(BuiltInUi::Stretch(root->transform(), "bg"), kNight);
  BuiltInUi::Panel(BuiltInUi::Rect(root->transform(), "bar_bg", {0, -600}, {800, 40}), kBarBack);
  engine::Image* bar = BuiltInUi::Panel(BuiltInUi::Rect(root->transform(), "bar", {0, -600}, {800, 40}), kBar);
  bar->SetType(engine::Image::Type::Filled);
  bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
  bar->SetFillAmount(0);
  engine::Text* number = BuiltInUi::Label(BuiltInUi::Rect(root->transform(), "number", {0, -680}, {400, 80}), 44,
                                          TextAnchor::MiddleCenter, Color(1, 1, 1, 1));
  return {root, bar, number};
}

void Build(engine::Scene) {
  // Built inactive, so every component wakes with its references in place.
  engine::GameObject* root = engine::GameObject::Create("Loading");
  root->SetActive(false);
  auto* loading = root->AddComponent<Loading>();
  LoadingPanel first = BuildPanel(root->transform(), "obj_loading1");
  LoadingPanel second = BuildPanel(root->transform(), "obj_loading2");
  loading->obj_loading1 = first.panel;
  loading->slider = first.bar;
  loading->parTxt = first.number;
  loading->obj_loading2 = second.panel;
  loading->slider_2 = second.bar;
  loading->parTxt_2 = second.number;
  GamePrivacy* privacy = ConsentPanel::Build(root->transform());
  loading->obj_privacy = privacy->gameObject();
  loading->gamePrivacy = privacy;
  root->SetActive(true);

  engine::GameObject::Create("SDKBridge")->AddComponent<SDKBridge>();
  // The remote settings are fetched once a launch: the fetcher keeps itself across scene loads,
  // so a later load of this scene finds it and makes no second one.
  if (engine::GameObject::Find("ServerManager") == nullptr) {
    engine::GameObject::Create("ServerManager")->AddComponent<ServerManager>();
  }
}

}  // namespace

void LoadingScene::Register() { engine::SceneManager::RegisterScene(kName, kName, Build); }
