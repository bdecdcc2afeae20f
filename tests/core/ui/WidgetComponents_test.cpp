/*
 * Loads one screen template that names the UI widgets and checks that they come out as live
 * components with their fields set. The widget types are registered first, then the JSON is
 * parsed, and the parsed root is instantiated under a canvas. An empty log covers the widgets that
 * have no check of their own, and the remaining checks sample one or more fields of the others. A
 * new widget is covered by adding it to the template, even without a further check.
 */
#include "core/ui/WidgetComponents.h"

#include <gtest/gtest.h>

#include "core/ui/Gradient.h"
#include "core/ui/MutiRect.h"
#include "core/ui/PageView.h"
#include "core/ui/SliderButton.h"
#include "core/ui/SpriteAnimation.h"
#include "core/ui/TextMesh.h"
#include "core/ui/UICenterOnChild.h"
#include "engine/io/Template.h"
#include "support/UiFixture.h"

namespace {

// Every widget a screen template may name, with the fields an editor sets.
constexpr const char* kScreen = R"({"format": "sandbag-template", "version": 1, "root": {
  "name": "Screen", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [1080, 1920]}},
  "children": [
    {"name": "pages", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [900, 600]}},
     "components": [{"type": "Image"}, {"type": "ScrollRect", "fields": {"content": "pages/content", "vertical": false}},
                    {"type": "PageView", "fields": {"content": "pages/content", "toggleList": "dots",
                                                    "isAutoMove": true, "sensitivity": 0.5}}],
     "children": [{"name": "content", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [900, 600]}}}]},
    {"name": "dots", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [300, 40]}}, "components": [{"type": "UIPagePoint"}]},
    {"name": "grid", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [900, 600]}},
     "components": [{"type": "ScrollRect"}, {"type": "UICenterOnChildWithPage", "fields": {"UIGrid": "grid",
                                                                                            "scrollSpeed": 6}}]},
    {"name": "spot", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [1080, 1920]}},
     "components": [{"type": "MutiRect", "fields": {"m_CircleList": [[0.5, 0.5, 0.1]],
                                                    "m_RectList": [[0, 0, 0.5, 0.1]]}},
                    {"type": "Mask", "fields": {"showMaskGraphic": false}}],
     "children": [{"name": "cover", "components": [{"type": "RevertMask"}]}]},
    {"name": "title", "components": [{"type": "Text"}, {"type": "Gradient", "fields": {"topColor": [1, 0, 0, 1]}}]},
    {"name": "catcher", "components": [{"type": "EmptyImage"}, {"type": "MyMask"}]},
    {"name": "switch", "components": [{"type": "SliderButton", "fields": {"sliderArea": "switch/slider",
                                                                           "openContent": "On", "offContent": "Off"}}],
     "children": [{"name": "slider", "components": [{"type": "Slider"}]}]},
    {"name": "coin", "components": [{"type": "SpriteRenderer"},
                                    {"type": "SpriteUpdateAnimation", "fields": {"framerate": 12, "loop": false}}]},
    {"name": "damage", "components": [{"type": "TextMesh", "fields": {"sizeFloats": [1, 0.8], "padding": 0.05}}]},
    {"name": "spin", "components": [{"type": "UIRotate", "fields": {"m_speed": 2}}, {"type": "ObjDoScale"}]},
    {"name": "pop", "components": [{"type": "AnimatorWidget", "fields": {"IsDestory": true}},
                                   {"type": "UIImageWithText"}, {"type": "LoopScrollView"},
                                   {"type": "UIScrollViewNevigation"}, {"type": "UICenterOnChild"}]}]}})";

TEST(WidgetComponents, ScreenTemplatesNameEveryWidgetAndItsFields) {
  // Supplies the canvas and captures the log, so it has to exist before the template is parsed.
  engine::testing::UiFixture ui;
  // Has to run before Parse: the template refers to widgets by type name, and those names must be
  // known by then.
  RegisterWidgetComponents();
  auto tpl = engine::Template::Parse(kScreen, "Screen.prefab");
  ASSERT_NE(tpl, nullptr);
  // Makes a copy of the parsed tree; what follows looks at the copy, not at the template.
  engine::GameObject* screen = engine::Object::Instantiate(tpl->root(), ui.canvas->transform());
  // This is the check for widgets such as EmptyImage, UIRotate or LoopScrollView, which are not
  // looked up below. It counts messages from registering, parsing and instantiating together.
  EXPECT_EQ(ui.log.Count(engine::LogLevel::Warning) + ui.log.Count(engine::LogLevel::Error), 0);

  // Searching by type finds the right object because each type looked up here occurs once in the
  // template; a second PageView would make the result depend on search order.
  auto* pager = screen->GetComponentInChildren<PageView>();
  ASSERT_NE(pager, nullptr);
  EXPECT_TRUE(pager->isAutoMove);
  EXPECT_FLOAT_EQ(pager->sensitivity, 0.5f);
  // The field is written as a path from the template's root. In the copy it must point to the
  // copy's own child and not to the one in the template.
  EXPECT_EQ(pager->content.get(), screen->transform()->Find("pages/content"));
  EXPECT_FLOAT_EQ(screen->GetComponentInChildren<UICenterOnChildWithPage>()->scrollSpeed, 6);
  auto* spot = screen->GetComponentInChildren<MutiRect>();
  // Stops the test on a wrong size, since the next line indexes the list.
  ASSERT_EQ(spot->m_CircleList.size(), 1u);
  // The third number of the entry [0.5, 0.5, 0.1] arrives as z.
  EXPECT_FLOAT_EQ(spot->m_CircleList[0].z, 0.1f);
  EXPECT_EQ(spot->m_RectList.size(), 1u);
  // The four numbers [1, 0, 0, 1] are red, green, blue and alpha.
  EXPECT_EQ(screen->GetComponentInChildren<Gradient>()->topColor, engine::Color::red);
  auto* slider = screen->GetComponentInChildren<SliderButton>();
  // Resolved from the path switch/slider, a child of the object that carries the component.
  EXPECT_NE(slider->sliderArea, nullptr);
  EXPECT_EQ(slider->openContent, "On");
  auto* coin = screen->GetComponentInChildren<SpriteUpdateAnimation>();
  EXPECT_EQ(coin->framerate, 12);
  EXPECT_FALSE(coin->loop);
  EXPECT_EQ(screen->GetComponentInChildren<TextMesh>()->sizeFloats, (std::vector<float>{1, 0.8f}));
}

}  // namespace
