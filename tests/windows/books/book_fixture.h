#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/managers/game_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "windows/books/chapter_books.h"
#include "windows/menus/menu_fixture.h"

namespace windows::testing {

// The game at its menu with a new game made, from which a test opens a chapter's book as the story's flow does.
class BookTest : public MenuTest {
 protected:
  void SetUp() override {
    ReachMainMenu();
    MakeSave("Lorand", 1);
  }

  // Loads the book's scene through the game manager and frames until its pages show.
  void Open(std::string_view scene, int chapter = 1) {
    core::GameManager::Instance()->SetChapter(chapter);
    core::GameManager::Instance()->LoadScene(std::string(scene));
    ASSERT_TRUE(WaitForScene("MainMenu", /*loaded=*/false));
    ASSERT_TRUE(
        player->WaitUntil([this] { return Book() != nullptr && !Book()->PagesBlocked(); }, 100'000, "the book"));
    // The book fades in; the controls take presses once it is there.
    player->Wait(1);
  }

  ChapterBook* Book() const { return game->World().FindComponent<ChapterBook>(); }

  static core::Objective* Objective(core::ObjectiveEnum name) {
    return core::KeyChapterParametersController::Initiate()->GetObjectiveByName(name);
  }
};

}  // namespace windows::testing
