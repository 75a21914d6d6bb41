#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/managers/game_services.h"
#include "engine/base/clock.h"
#include "engine/store/prefs_store.h"
#include "engine/world/world.h"
#include "support/folders.h"

namespace core::testing {

// A screen that writes down what it is asked, on a display of a size the test chooses.
class FakeScreen final : public Screen {
 public:
  struct Change {
    ScreenSize Size;
    engine::WindowMode Mode;
    friend bool operator==(const Change&, const Change&) = default;
  };

  ScreenSize Display{1920, 1080};
  std::vector<Change> Changes;
  int VSync = -1;
  int FrameRate = -1;

  ScreenSize CurrentResolution() const override { return Display; }
  void SetResolution(ScreenSize size, engine::WindowMode mode) override { Changes.push_back({size, mode}); }
  void SetVSyncCount(int count) override { VSync = count; }
  void SetTargetFrameRate(int framesPerSecond) override { FrameRate = framesPerSecond; }
  void ShowCursor() override {}
};

// A World with one empty scene, a store of its own and a screen to watch, as the program hands them to the
// managers.
class CoreTest : public ::testing::Test {
 protected:
  CoreTest() {
    world.RegisterScene("Main", {});
    world.LoadScene("Main");
    services.Store = &store;
    services.Display = &screen;
  }

  // Frames of a sixtieth of a second.
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(1.0 / 60);
      world.Frame();
    }
  }

  testing_support::TempFolder folder;
  engine::ManualClock clock;
  engine::PrefsStore store{folder.Path() / "prefs.sqlite", clock};
  engine::World world{clock};
  FakeScreen screen;
  GameServices& services = GameServices::Of(world);
};

}  // namespace core::testing
