#include "app/WindowRun.h"

#include <fstream>

#include <SDL.h>
#include <gtest/gtest.h>

#include "core/app/GameGlobalData.h"
#include "core/app/Loading.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/DecodedMedia.h"
#include "services/GamePrivacy.h"
#include "support/GameFixture.h"
#include "support/WindowView.h"

namespace sandbag {
namespace {

using engine::testing::WindowView;

std::optional<engine::DecodedMedia::Pixels> ReadPng(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return engine::DecodedMedia::DecodePng(bytes, file.string());
}

engine::Rect ScreenRect(const engine::Component& c) {
  auto corners = static_cast<const engine::RectTransform*>(c.transform())->GetWorldCorners();
  return engine::Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

// The whole game drawn in a hidden 540 x 960 window, its frames stepped as in every other game test.
class GameInWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!view.Open(game.engine())) GTEST_SKIP() << engine::testing::kNoTestDisplay;
  }
  GamePrivacy* Privacy() {
    Loading* loading = GameGlobalData::LoadingManager.get();
    return loading ? loading->gamePrivacy.get() : nullptr;
  }
  // A left click at a screen point, through the window's events.
  void Click(const engine::Vector2& screen) {
    const engine::Letterbox box = view.frontend->letterbox();
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(box.left + screen.x * box.scale);
      e.button.y = static_cast<int>(static_cast<float>(box.windowHeight) - box.bottom - screen.y * box.scale);
      SDL_PushEvent(&e);
    }
    view.frontend->PumpEvents();
  }

  // Loaded before the window opens: the front end must decode the package's pictures as they load.
  game::testing::GameFixture game{/*consentGiven=*/false, /*load=*/false};
  WindowView view;
};

// From the consent question, through a click on Agree in the window, to the main menu.
TEST_F(GameInWindowTest, StartsFromTheConsentToTheMainMenu) {
  engine::SceneManager::LoadScene(LoadingScene::kName);
  ASSERT_TRUE(game.RunUntil([&] { return Privacy() && Privacy()->obj_tips != nullptr && Privacy()->obj_tips->activeInHierarchy(); }));
  game.Frame();
  GamePrivacy* privacy = Privacy();
  const engine::Rect agree = ScreenRect(*privacy->btn_agree);
  const engine::Color agreeColour = privacy->btn_agree->GetComponent<engine::Image>()->visibleColor();
  const engine::Vector2 onButton(agree.xMin() + agree.width * 0.08f, agree.center().y);  // beside its label
  EXPECT_TRUE(WindowView::Near(view.PixelAt(onButton), agreeColour, 0.1f));
  const engine::Rect label = ScreenRect(*privacy->m_AgreeTxt);
  const engine::Color ink = privacy->m_AgreeTxt->visibleColor();
  EXPECT_GT(view.ShareIn(label, [&](const engine::Color& c) { return WindowView::Near(c, ink, 0.15f); }), 0.005f);
  EXPECT_TRUE(view.frontend->SaveScreenshot(game.folder.Path() / "consent.png"));

  Click(onButton);
  ASSERT_TRUE(game.StartUp());
  EXPECT_EQ(engine::KeyValueStore::Default().GetInt(GamePrivacy::saveStr), 1);
  game.Frames(30);
  ASSERT_TRUE(view.frontend->SaveScreenshot(game.folder.Path() / "menu.png"));
  auto menu = ReadPng(game.folder.Path() / "menu.png");
  auto consent = ReadPng(game.folder.Path() / "consent.png");
  ASSERT_TRUE(menu && consent);
  EXPECT_EQ(menu->width, 540);
  EXPECT_EQ(menu->height, 960);
  EXPECT_NE(menu->rgba, consent->rgba);
}

// The program's own window loop: its size, its frames on the real clock, its screenshot.
TEST(WindowRun, WritesTheLastFrameOfTheWindowWhenTheRunEnds) {
  if (!engine::testing::UseTestDisplay()) GTEST_SKIP() << engine::testing::kNoTestDisplay;
  engine::TempFolder folder;
  RunOptions options;
  options.frames = 3;
  options.dataFolder = folder.Path().string();
  options.windowWidth = 300;
  options.windowHeight = 400;
  options.screenshot = (folder.Path() / "last.png").string();
  options.logLevel = engine::LogLevel::None;
  EXPECT_EQ(RunInWindow(options), 0);
  auto picture = ReadPng(options.screenshot);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 300);
  EXPECT_EQ(picture->height, 400);
}

TEST(WindowRun, WithoutADisplayTheRunGoesOnHeadless) {
  setenv("DISPLAY", ":65000", 1);
  unsetenv("SDL_VIDEODRIVER");
  engine::TempFolder folder;
  engine::MemoryLogSink log;
  RunOptions options;
  options.frames = 3;
  options.dataFolder = folder.Path().string();
  options.logLevel = engine::LogLevel::None;
  EXPECT_EQ(RunInWindow(options), 0);
  EXPECT_TRUE(log.Contains("window: no display"));
  EXPECT_TRUE(log.Contains("running headless"));
}

}  // namespace
}  // namespace sandbag
