/*
 * Checks the turntable that shows a weapon: its own steady turn, the pause, and turning by a
 * finger. Time passes only through the engine fixture's frames, and pointer input is simulated.
 * While isDrage is set the table does not turn by itself.
 */
#include "meta/weaponshop/MeshRotate.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "support/EngineFixture.h"

namespace {

class Turntable : public ::testing::Test {
 protected:
  Turntable() { table = engine::GameObject::Create("parent")->AddComponent<MeshRotate>(); }
  // The time scale is global, so a test that stops time must not leave it stopped for the next
  // one.
  ~Turntable() override { engine::Time::timeScale = 1; }
  float Yaw() const { return table->transform()->localEulerAngles().y; }

  engine::testing::EngineFixture e;
  MeshRotate* table;
};

TEST_F(Turntable, TurnsOneDegreeAFrameUntilPausedFacingForward) {
  e.Frames(10);
  EXPECT_NEAR(Yaw(), 10, 1e-3f);
  table->PauseRotate();
  EXPECT_NEAR(Yaw(), 0, 1e-3f);
  e.Frames(5);
  EXPECT_NEAR(Yaw(), 0, 1e-3f);
  table->ResumeRotate();
  e.Frames(5);
  // Pausing turned the table back to 0, so five frames give 5 rather than continuing from 10.
  EXPECT_NEAR(Yaw(), 5, 1e-3f);
}

TEST_F(Turntable, ADragTurnsItByHandAndItTurnsOnItsOwnHalfASecondAfterTheFingerLeaves) {
  engine::Input::SimulatePointerDown({500, 500});
  // The press gets a frame of its own, so the next frame sees a movement of exactly 40 pixels.
  e.Frames(1);
  const float before = Yaw();
  engine::Input::SimulatePointerMove({540, 500});  // 40 pixels right this frame
  e.Frames(1);
  table->OnDrage();
  EXPECT_TRUE(table->isDrage);
  EXPECT_NEAR(table->x, 40 * engine::Input::kPointerAxisPerPixel * engine::Time::smoothDeltaTime, 1e-4f);
  const float dragged = Yaw();
  EXPECT_NE(dragged, before);
  e.Frames(10);
  EXPECT_EQ(Yaw(), dragged);  // held by the finger
  table->ExitDrage();
  // The two runs add up to 0.6 seconds and enclose the half-second delay: still held at 0.4, free
  // after it.
  e.Run(0.4f);
  EXPECT_TRUE(table->isDrage);
  e.Run(0.2f);
  EXPECT_FALSE(table->isDrage);
  e.Frames(3);
  EXPECT_NE(Yaw(), dragged);
}

TEST_F(Turntable, AtTimeScaleZeroItStandsStillAndIgnoresDrags) {
  engine::Time::timeScale = 0;
  e.Frames(10);
  EXPECT_NEAR(Yaw(), 0, 1e-3f);
  table->OnDrage();
  EXPECT_FALSE(table->isDrage);
  EXPECT_NEAR(Yaw(), 0, 1e-3f);
}

}  // namespace
