#include "app/WindowRun.h"

#include <fstream>

#include <SDL.h>
#include <gtest/gtest.h>

#include "combat/battle/SkillManager.h"
#include "combat/scene/CameraManager.h"
#include "core/app/GameGlobalData.h"
#include "core/app/Loading.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/window/DecodedMedia.h"
#include "meta/levels/LevelStateItem.h"
#include "meta/menu/MainView.h"
#include "meta/settings/SettingView.h"
#include "meta/signin/SignInView.h"
#include "services/GamePrivacy.h"
#include "support/GameFixture.h"
#include "support/ShippedBattleFixture.h"
#include "tests/meta/menu/MenuFlow.h"
#include "support/WindowView.h"

namespace sandbag {
namespace {

using engine::testing::WindowView;

std::optional<engine::DecodedMedia::Pixels> ReadPng(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return engine::DecodedMedia::DecodePng(bytes, file.string());
}

// Where a widget lies on screen, whether its canvas is an overlay or drawn by a camera.
engine::Rect ScreenRect(const engine::Component& c) {
  const auto* t = static_cast<const engine::RectTransform*>(c.transform());
  const engine::Camera* camera = engine::RectTransformUtility::EventCamera(*t);
  auto corners = t->GetWorldCorners();
  const engine::Vector2 lo = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
  const engine::Vector2 hi = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
  return engine::Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

// A left click at a screen point, through the window's events.
void Click(engine::Frontend& frontend, const engine::Vector2& screen) {
  const engine::Letterbox box = frontend.letterbox();
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(box.left + screen.x * box.scale);
    e.button.y = static_cast<int>(static_cast<float>(box.windowHeight) - box.bottom - screen.y * box.scale);
    SDL_PushEvent(&e);
  }
  frontend.PumpEvents();
}

// Some of the pixels in a label's rect are in its colour: its text is drawn there (small glyphs are soft).
bool Inked(WindowView& view, const engine::Text& label) {
  const engine::Color ink = label.visibleColor();
  return view.ShareIn(ScreenRect(label), [&](const engine::Color& c) { return WindowView::Near(c, ink, 0.3f); }) >
         0.005f;
}

// The share of a screen rectangle that changes when `parts` are hidden for a frame: what they draw there.
// Game time stands still meanwhile, so nothing else moves.
template <class Part>
float DrawnShare(game::testing::GameFixture& game, WindowView& view, const std::vector<Part*>& parts,
                 const engine::Rect& where) {
  const float timeScale = engine::Time::timeScale;
  engine::Time::timeScale = 0;
  game.Frame();
  const std::vector<std::uint8_t> shown = view.Snapshot();
  for (Part* part : parts) part->SetEnabled(false);
  game.Frame();
  const float share = view.ChangedShareIn(where, shown);
  for (Part* part : parts) part->SetEnabled(true);
  engine::Time::timeScale = timeScale;
  game.Frame();
  return share;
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
  EXPECT_TRUE(Inked(view, *privacy->m_AgreeTxt));
  const engine::Text& prompt = *privacy->m_PromrtTxt;
  EXPECT_LE(prompt.preferredHeight(), prompt.rectTransform()->rect().height) << "the prompt's last line is cut";
  EXPECT_TRUE(view.frontend->SaveScreenshot(game.folder.Path() / "consent.png"));

  Click(*view.frontend, onButton);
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

// A returning player's main menu as laid out: a button's colour and a label's text where their rects say, and a
// click in the settings button's rect, through the window, opening the settings.
TEST(MenuInWindow, ButtonsAndLabelsAreWhereTheirRectsSayAndAClickReachesTheButton) {
  MenuFlow flow;
  WindowView view;
  if (!view.Open(flow.game.engine())) GTEST_SKIP() << engine::testing::kNoTestDisplay;
  flow.Launch([] { MenuFlow::ReachLevel(20); });
  MainViewComponent& menu = flow.menu();
  const engine::Image& add = *menu.btn_physicalAdd->GetComponent<engine::Image>();
  const engine::Color green = add.visibleColor();
  EXPECT_GT(view.ShareIn(ScreenRect(add), [&](const engine::Color& c) { return WindowView::Near(c, green, 0.1f); }),
            0.3f);
  EXPECT_TRUE(Inked(view, *menu.txt_coin));
  EXPECT_TRUE(Inked(view, *menu.txt_Shop));

  Click(*view.frontend, ScreenRect(*menu.btn_setting).center());
  EXPECT_TRUE(flow.game.RunUntil([] {
    const SettingView* settings = screens::testing::ScreenFixture::ViewOf<SettingView>();
    return settings && settings->IsShow;
  }));
}

// A locked level's button shows its number once: the lock disc covers the plain number it also shows. The side
// buttons' labels fit inside their buttons.
TEST(MenuInWindow, ALockedLevelShowsItsNumberOnceAndTheSideLabelsFitTheirButtons) {
  MenuFlow flow;
  WindowView view;
  if (!view.Open(flow.game.engine())) GTEST_SKIP() << engine::testing::kNoTestDisplay;
  flow.Launch([] { MenuFlow::ReachLevel(20); });
  LevelStateItem* locked = MenuFlow::LevelButton(21);
  ASSERT_NE(locked, nullptr);
  ASSERT_TRUE(locked->isLockLevel && locked->LevelText->isActiveAndEnabled());
  EXPECT_TRUE(Inked(view, *locked->LockLevelText));
  EXPECT_LT(DrawnShare(flow.game, view, std::vector{locked->LevelText.get()}, ScreenRect(*locked->LevelText)), 0.01f);

  MainViewComponent& menu = flow.menu();
  for (const engine::Text* label : {menu.txt_Sign.get(), menu.txt_PiggyBank.get(), menu.txt_Shop.get(),
                                    menu.txt_Weapons.get(), menu.txt_Task.get()}) {
    const auto* button = static_cast<const engine::RectTransform*>(label->transform()->parent());
    EXPECT_LE(label->preferredWidth(), button->rect().width) << label->text();
  }
}

// A screen's panel keeps its thin rim and round corners at any size: its sprite is drawn sliced, so a little inside
// its edge, at mid-height, the panel's own colour shows, not a stretched rim.
TEST(MenuInWindow, APanelIsDrawnSlicedWithItsRimAtItsEdge) {
  MenuFlow flow;
  WindowView view;
  if (!view.Open(flow.game.engine())) GTEST_SKIP() << engine::testing::kNoTestDisplay;
  flow.Launch([] { MenuFlow::ReachLevel(20); });
  flow.menu().btn_Sign->onClick.Invoke();
  ASSERT_TRUE(flow.game.RunUntil([] {
    const SignInView* screen = screens::testing::ScreenFixture::ViewOf<SignInView>();
    return screen && screen->IsShow;
  }));
  flow.game.Run(1);  // the opening scale
  const engine::Image* panel = nullptr;
  for (const engine::Image* image :
       screens::testing::ScreenFixture::ViewOf<SignInView>()->component->GetComponentsInChildren<engine::Image>()) {
    if (image->sprite() && image->sprite()->name() == "Common-Ui_panel_1") panel = image;
  }
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->type(), engine::Image::Type::Sliced);
  const engine::Rect box = ScreenRect(*panel);
  const engine::Color inside(33 / 255.0f, 43 / 255.0f, 67 / 255.0f, 1);  // the sprite's middle
  for (const engine::Vector2& at : {engine::Vector2(box.xMin() + 40, box.center().y),
                                    engine::Vector2(box.xMax() - 40, box.center().y),
                                    engine::Vector2(box.center().x, box.yMax() - 40)}) {
    EXPECT_TRUE(WindowView::Near(view.PixelAt(at), inside, 0.08f)) << at.x << ", " << at.y;
  }
}

// A battle on a shipped level in the same hidden window: the level, the enemies, the gun in the hand and the HUD.
class BattleInWindowTest : public battle::testing::ShippedLevel {
 protected:
  // The window opens before the start-up loads anything, so the package's pictures are decoded.
  void SetUp() override {
    if (!view.Open(game.engine())) GTEST_SKIP() << engine::testing::kNoTestDisplay;
    ShippedLevel::SetUp();
  }

  template <class Part>
  float DrawnShare(const std::vector<Part*>& parts, const engine::Rect& where) {
    return sandbag::DrawnShare(game, view, parts, where);
  }

  // Where the renderers are drawn on screen by `camera`: a renderer without a mesh is drawn as its unit box.
  static engine::Rect ScreenBox(const engine::Camera& camera, const std::vector<engine::Renderer*>& renderers) {
    engine::Vector2 lo(1e9f, 1e9f), hi(-1e9f, -1e9f);
    for (const engine::Renderer* r : renderers) {
      const engine::Bounds box = engine::Bounds({}, {1, 1, 1}).Transformed(r->transform()->localToWorldMatrix());
      for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 p((corner & 1 ? box.max() : box.min()).x, (corner & 2 ? box.max() : box.min()).y,
                                (corner & 4 ? box.max() : box.min()).z);
        const engine::Vector3 s = camera.WorldToScreenPoint(p);
        lo = engine::Vector2(std::min(lo.x, s.x), std::min(lo.y, s.y));
        hi = engine::Vector2(std::max(hi.x, s.x), std::max(hi.y, s.y));
      }
    }
    return engine::Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
  }
  static std::vector<engine::Renderer*> Drawn(const engine::Component& root) {
    std::vector<engine::Renderer*> drawn;
    for (engine::Renderer* r : root.GetComponentsInChildren<engine::Renderer>()) {
      if (r->enabled()) drawn.push_back(r);
    }
    return drawn;
  }

  WindowView view;
};

TEST_F(BattleInWindowTest, AFrameShowsTheHudTheCrosshairTheGunAndAnEnemyWhereTheyAre) {
  ASSERT_TRUE(StartBattle(3));
  SkillManager::Instance().IsInviable = true;
  // Out of cover, the finger down on the pad steering the crosshair onto the nearest enemy.
  finger = Pad();
  engine::Input::SimulatePointerDown(finger);
  game.Frame();
  for (int frame = 0; frame < 90; ++frame) {
    if (EnemyEnity* target = Target()) Steer(*target); else game.Frame();
  }
  EXPECT_TRUE(view.frontend->SaveScreenshot(game.folder.Path() / "battle.png"));
  const engine::Rect screen(0, 0, 1080, 1920);

  engine::Image* pause = hud->btn_pause->GetComponent<engine::Image>();
  ASSERT_NE(pause, nullptr);
  EXPECT_GT(DrawnShare(std::vector{pause}, ScreenRect(*pause)), 0.3f) << "the pause button";
  const std::vector<engine::Image*> crosshair = hud->obj_ParentCursor->GetComponentsInChildren<engine::Image>();
  ASSERT_FALSE(crosshair.empty());
  EXPECT_GT(DrawnShare(crosshair, ScreenRect(*hud->img_subGun)), 0.02f) << "the crosshair";

  // The world under the crosshair, which is drawn over the enemy it rests on.
  for (engine::Image* part : crosshair) part->SetEnabled(false);
  EnemyEnity* enemy = Target();
  ASSERT_NE(enemy, nullptr);
  const std::vector<engine::Renderer*> body = Drawn(*enemy);
  ASSERT_FALSE(body.empty());
  const engine::Rect box = ScreenBox(*CameraManager::Instance().MainCamera, body);
  ASSERT_TRUE(box.Overlaps(screen)) << "the enemy is in view";
  const engine::Rect where = engine::Rect::MinMax(std::max(box.xMin(), 0.0f), std::max(box.yMin(), 0.0f),
                                                  std::min(box.xMax(), 1080.0f), std::min(box.yMax(), 1920.0f));
  const float onEnemy = DrawnShare(body, where);  // the enemy may stand half behind its cover
  EXPECT_GT(onEnemy, 0.02f) << "the enemy's pixels differ from the scene behind";
  const float changedPixels = DrawnShare(body, screen) * screen.width * screen.height;
  EXPECT_GE(onEnemy * where.width * where.height, 0.8f * changedPixels) << "and they lie in the enemy's box";

  ASSERT_TRUE(player.CurPlayerHand);
  const std::vector<engine::Renderer*> hand = Drawn(*player.CurPlayerHand.get());
  ASSERT_FALSE(hand.empty());
  EXPECT_GT(DrawnShare(hand, screen), 0.01f) << "the gun in the hand";
  for (engine::Image* part : crosshair) part->SetEnabled(true);
  engine::Input::SimulatePointerUp(finger);
}

// The crosshairs and the pause button are pictures: a white square where the rifle crosshair should be covers its
// whole rect; the crosshair leaves most of it to the scene behind.
TEST_F(BattleInWindowTest, TheCrosshairsAndThePauseButtonArePictures) {
  ASSERT_TRUE(StartBattle(3));
  game.Frames(10);
  for (engine::Image* crosshair : {hud->img_subGun.get(), hud->img_sniperGun.get()}) {
    ASSERT_NE(crosshair->sprite(), nullptr) << crosshair->gameObject()->name();
  }
  const float drawn = DrawnShare(std::vector{hud->img_subGun.get()}, ScreenRect(*hud->img_subGun));
  EXPECT_GT(drawn, 0.05f);
  EXPECT_LT(drawn, 0.6f);
  std::vector<engine::Image*> icons;
  for (engine::Image* image : hud->btn_pause->GetComponentsInChildren<engine::Image>()) {
    if (image->gameObject() != hud->btn_pause->gameObject()) icons.push_back(image);
  }
  ASSERT_FALSE(icons.empty());
  EXPECT_GT(DrawnShare(icons, ScreenRect(*hud->btn_pause)), 0.04f) << "the pause sign";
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
