#pragma once
// A hidden window drawing a test's engine, and what its last frame shows,
// read by points and rectangles of the phone's screen (pixels from the
// bottom-left corner). Pixels are compared with a tolerance, never exactly.
//
//   WindowView view;
//   if (!view.Open(engine)) GTEST_SKIP() << kNoTestDisplay;
//   engine.Frame();
//   EXPECT_TRUE(view.Near(view.PixelAt({540, 960}), Color::red));

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/core/Rect.h"
#include "engine/core/Time.h"
#include "engine/window/Frontend.h"
#include "support/TestDisplay.h"

namespace engine::testing {

class WindowView {
 public:
  static constexpr float kTolerance = 0.06f;  // per channel, of 1

  // False when there is no test display (the test skips itself).
  bool Open(Engine& engine, int width = 540, int height = 960, bool sound = false,
            std::string font = Font::kDefaultPath) {
    if (!UseTestDisplay()) return false;
    Frontend::Settings settings;
    settings.width = width;
    settings.height = height;
    settings.hidden = true;
    settings.sound = sound;
    settings.font = std::move(font);
    frontend = Frontend::Open(settings);
    if (!frontend) return false;
    frontend->Attach(engine);
    return true;
  }

  // The colour at a screen point of the last frame.
  Color PixelAt(const Vector2& screenPoint) {
    Read();
    const Letterbox box = frontend->letterbox();
    const int x = std::clamp(static_cast<int>(box.left + screenPoint.x * box.scale), 0, width_ - 1);
    const int y = std::clamp(static_cast<int>(static_cast<float>(height_) - box.bottom - screenPoint.y * box.scale), 0,
                             height_ - 1);
    const std::uint8_t* p = &frame_[static_cast<std::size_t>(y * width_ + x) * 3];
    return Color::FromBytes(p[0], p[1], p[2]);
  }
  // The share of the window pixels inside a screen rectangle that `match`.
  float ShareIn(const Rect& screenRect, const std::function<bool(const Color&)>& match) {
    return Share(screenRect, [&](std::size_t i) { return match(ColorAt(frame_, i)); });
  }
  // The last frame as it is now, to compare a later one with.
  std::vector<std::uint8_t> Snapshot() {
    Read();
    return frame_;
  }
  // The share of the window pixels inside a screen rectangle that differ from `before` beyond the tolerance.
  float ChangedShareIn(const Rect& screenRect, const std::vector<std::uint8_t>& before) {
    Read();
    if (before.size() != frame_.size()) return 1.0f;
    return Share(screenRect, [&](std::size_t i) { return !Near(ColorAt(before, i), ColorAt(frame_, i)); });
  }
  static bool Near(const Color& a, const Color& b, float tolerance = kTolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }

  std::unique_ptr<Frontend> frontend;

 private:
  static Color ColorAt(const std::vector<std::uint8_t>& frame, std::size_t i) {
    return Color::FromBytes(frame[i], frame[i + 1], frame[i + 2]);
  }
  // The share of the pixels inside a screen rectangle whose offset in the frame passes `test`.
  float Share(const Rect& screenRect, const std::function<bool(std::size_t)>& test) {
    Read();
    const Rect r = frontend->letterbox().ScreenToViewport(screenRect);
    int hits = 0, all = 0;
    for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y) {
      for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
        ++all;
        if (test(static_cast<std::size_t>((height_ - 1 - y) * width_ + x) * 3)) ++hits;
      }
    }
    return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
  }
  // The frame is read once per engine frame.
  void Read() {
    if (!frame_.empty() && readAt_ == Time::frameCount) return;
    frame_ = frontend->ReadFrame(width_, height_);
    readAt_ = Time::frameCount;
  }
  std::vector<std::uint8_t> frame_;
  int width_ = 0, height_ = 0, readAt_ = -1;
};

}  // namespace engine::testing
