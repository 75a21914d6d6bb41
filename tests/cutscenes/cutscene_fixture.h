#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/managers/game_manager.h"
#include "core/managers/game_services.h"
#include "engine/world/scene.h"
#include "windows/menus/menu_fixture.h"

namespace cutscenes::testing {

// The screen as the cutscenes see it: whether they have hidden the pointer.
class CursorScreen final : public core::Screen {
 public:
  core::ScreenSize CurrentResolution() const override { return {1920, 1080}; }
  void SetResolution(core::ScreenSize /*size*/, engine::WindowMode /*mode*/) override {}
  void SetVSyncCount(int /*count*/) override {}
  void SetTargetFrameRate(int /*framesPerSecond*/) override {}
  void ShowCursor() override { CursorShown = true; }
  void HideCursor() override { CursorShown = false; }
  bool CursorShown = true;
};

// The whole game, past the menu, with a cutscene opened as the flow opens a scene. The road's screens before the
// first chapter are read, so that the cutscene's hand-over makes the flow open the first chapter's book.
class CutsceneTest : public windows::testing::MenuTest {
 protected:
  static constexpr std::string_view kNextScene = "Ch1_ChapterStart";

  ~CutsceneTest() override;

  void Open(const std::string& scene, core::Languages language, bool subtitles);
  // Whether the flow has opened the next scene exactly once and the cutscene has gone.
  [[nodiscard]] ::testing::AssertionResult ArrivedOnce(const std::string& cutscene);
  bool MarkedShown(const std::string& scene) const;
  int Loaded(std::string_view scene) const;
  bool EscapeBlocked() const;
  // The file of the clip the music plays.
  std::string Music() const;

  CursorScreen screen;

 private:
  bool _past = false;
};

}  // namespace cutscenes::testing
