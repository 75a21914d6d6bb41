#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "core/managers/game_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "save/save_load_manager.h"
#include "ui/hud.h"
#include "windows/hud_windows/character_window.h"
#include "windows/hud_windows/family_window.h"
#include "windows/hud_windows/relations_window.h"
#include "windows/menus/menu_fixture.h"

namespace windows::testing {
namespace {

using core::CharacterList;
using core::CharacterStatus;
using core::ParametersList;

constexpr std::string_view kScene = "Ch1_EelsAtTheWeir";
constexpr std::string_view kPage = "StoryScene/Main/LeftPage/";

// A new game in a chapter the test chooses, with the hero's state set as the story would have left it, opened at
// the first scene of the book, whose HUD opens the windows.
class PeopleWindowsTest : public MenuTest {
 protected:
  void SetUp() override { ReachMainMenu(); }

  core::ParametersManager& Hero() const { return *core::ParametersManager::Instance(); }
  core::KeyChapterParametersController& Story() const { return *core::KeyChapterParametersController::Initiate(); }
  core::CharacterParametersSerializeHelper& People() const { return *core::CharacterParametersSerializeHelper::Initiate(); }
  core::UIManager& Windows() const { return *core::UIManager::Initiate(); }

  // A fresh game of the hero, before the scene opens.
  void NewGame(int chapter) {
    MakeSave("Anselm", chapter);
    Hero().SetAge(chapter == 1 ? 6 : 21);
  }

  void Set(ParametersList parameter, int value) {
    Hero().SetParameterValuePermanently(*Hero().GetParameterByName(parameter), value);
  }
  void Key(std::string_view name, std::string value) { Story().SetKeyChapterParameterValue(name, std::move(value)); }
  void Relate(CharacterList character, int relation, CharacterStatus status) {
    const core::Character& asset = Hero().GetCharacterByName(character);
    Hero().SetCharacterRelationPermanently(asset, relation, People().Characters);
    Hero().SetParameterValue(asset, status, People().Characters);
    People().UnlockCharacter(asset);
  }
  void Earn(core::ObjectiveEnum objective) { Story().GetObjectiveByName(objective)->SetUnlocked(true); }

  // Opens the scene as the flow would, and waits until its page can be read.
  void OpenScene() {
    core::GameManager::Instance()->LoadScene(std::string(kScene));
    ASSERT_TRUE(player->WaitUntil(
        [&] {
          engine::Object* next = player->Find(std::string(kPage) + "NextPage");
          return game->World().LoadedScenes().size() == 1 && next != nullptr && player->Pressable(*next) &&
                 !player->Find("StoryScene/Book")->IsActiveInHierarchy();
        },
        100'000, kScene));
    player->TakeErrors();
  }

  engine::Object& HudButton(std::string_view name) const {
    return *player->Find("Hud/Bar/Buttons/" + std::string(name));
  }
  ::testing::AssertionResult Press(std::string_view hudButton) {
    ::testing::AssertionResult pressed = player->Click(HudButton(hudButton));
    player->Frame(2);
    return pressed;
  }
  engine::Object* Window() const { return Windows().OpenedWindow(); }
  // An object of the open window, by its path below the window's object.
  engine::Object& In(std::string_view path) const {
    engine::Object* found = Window() != nullptr ? Window()->Find(std::string(path)) : nullptr;
    if (found == nullptr) throw std::runtime_error("the open window has no " + std::string(path));
    return *found;
  }
  std::string Text(std::string_view path) const { return In(path).GetComponent<engine::Label>()->Text; }
  std::string PictureOf(std::string_view path) const { return In(path).GetComponent<engine::Image>()->Source.Key(); }
};

// ---- The character window

TEST_F(PeopleWindowsTest, TheCharacterButtonOpensTheSheetOfAChildDrawnPressedAndClosesItAgain) {
  NewGame(1);
  Set(ParametersList::Will, 4);
  Set(ParametersList::Curiosity, 12);  // beyond its bar: the segment follows the slider, the figure the value
  Set(ParametersList::Death, 2);
  Key("CharactersActivities", "Schoolboy");
  OpenScene();

  ASSERT_TRUE(Press("CharacterButton"));
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->Name(), "Window_Character");
  EXPECT_TRUE(HudButton("CharacterButton").GetComponent<ui::HudButtonBehavior>()->IsButtonClicked());
  EXPECT_FALSE(player->Find("StoryScene")->IsActiveSelf());
  EXPECT_TRUE(player->Sees("Anselm"));
  EXPECT_TRUE(player->Sees("Ambrel"));
  EXPECT_TRUE(player->Sees("6 years old"));
  EXPECT_TRUE(player->Sees("Pupil of the grammar warden"));
  EXPECT_TRUE(player->Sees("The Seal")) << "the estate of a noble";
  const std::string rows = "Desk/Book/RightPage/Qualities/";
  EXPECT_TRUE(player->InView(In(rows + "Childhood")));
  EXPECT_FALSE(player->InView(In(rows + "Teen")));
  EXPECT_EQ(Text(rows + "Childhood/Will/Value"), "4");
  EXPECT_EQ(Text(rows + "Childhood/Will/Meaning"), "Steady");
  EXPECT_EQ(Text(rows + "Childhood/Curiosity/Value"), "12");
  EXPECT_EQ(Text(rows + "Childhood/Curiosity/Meaning"), "Insatiable") << "the segment of the bar's end";
  const std::string skulls = "Desk/Book/LeftPage/Deaths/Skulls/Skull";
  EXPECT_EQ(PictureOf(skulls + "1"), "skull_marked");
  EXPECT_EQ(PictureOf(skulls + "2"), "skull_marked");
  EXPECT_EQ(PictureOf(skulls + "3"), "skull_unmarked");
  EXPECT_EQ(PictureOf(skulls + "4"), "skull_unmarked");
  EXPECT_EQ(PictureOf("Desk/Book/LeftPage/Picture/Image"), "hero_child");
  EXPECT_TRUE(player->NoErrors());

  ASSERT_TRUE(Press("CharacterButton"));
  EXPECT_EQ(Window(), nullptr);
  EXPECT_FALSE(HudButton("CharacterButton").GetComponent<ui::HudButtonBehavior>()->IsButtonClicked());
  EXPECT_TRUE(player->Find("StoryScene")->IsActiveSelf());
}

// The sheet in the later chapters, for each post.
TEST_F(PeopleWindowsTest, InPeaceAndWarTheSheetShowsThePostsPortraitServiceAndSide) {
  const struct {
    int Chapter;
    const char* Post;
    const char* Activity;
    bool SwordNoble;
    bool Rebel;
    const char* Portrait;
    const char* Occupation;
    const char* Surname;
  } kCases[] = {
      {4, "Judge", "Judge", true, false, "hero_judge", "Judge of the Assize", "tal Ambrel"},
      {4, "Inquisitor", "Inquisitor", false, false, "hero_examiner", "Examiner", "Ambrel"},
      {5, "Rebel", "Rebel", false, true, "hero_rebel", "For the Commons", "Ambrel"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Post);
    NewGame(c.Chapter);
    Key("Post", c.Post);
    Key("CharactersActivities", c.Activity);
    Set(ParametersList::Death, 4);
    if (c.SwordNoble) Earn(core::ObjectiveEnum::ДворянствоМеча);
    if (c.Rebel) {
      Earn(core::ObjectiveEnum::Мятежник);
      Earn(core::ObjectiveEnum::ЗащитникИмперии);  // both taken: the Commons' side is told
    }
    OpenScene();
    ASSERT_TRUE(Press("CharacterButton"));
    const std::string left = "Desk/Book/LeftPage/";
    EXPECT_EQ(PictureOf(left + "Picture/Image"), c.Portrait);
    EXPECT_EQ(Text(left + "Occupation/Value"), c.Occupation);
    EXPECT_EQ(Text(left + "Surname"), c.Surname);
    EXPECT_EQ(Text(left + "Age/Value"), "21 years old") << "English says years after 21";
    EXPECT_TRUE(player->InView(In("Desk/Book/RightPage/Work")));
    EXPECT_TRUE(player->InView(In("Desk/Book/RightPage/Qualities/Youth")));
    EXPECT_EQ(PictureOf(left + "Deaths/Skulls/Skull3"), "skull_marked");
    EXPECT_EQ(PictureOf(left + "Deaths/Skulls/Skull4"), "skull_true_death");
    EXPECT_TRUE(player->Sees("Service:"));

    // Another language writes every text of the sheet again, the surname with its particle too.
    SetLanguage(core::Languages::Rus);
    EXPECT_EQ(Text(left + "Age/Value"), "21 год");
    if (c.SwordNoble) {
      EXPECT_EQ(Text(left + "Surname"), "таль Амбрель");
    }
    EXPECT_EQ(Text(left + "Occupation/Value"), c.Rebel ? "За Общину" : (c.SwordNoble ? "Судья Ассизы" : "Испытатель"));
    SetLanguage(core::Languages::Eng);
    ASSERT_TRUE(Press("ChapterButton"));
    EXPECT_TRUE(player->NoErrors());
    core::GameManager::Instance()->LoadScene("MainMenu");
    ReachMainMenu();
  }
}

}  // namespace
}  // namespace windows::testing
