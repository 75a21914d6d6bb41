/*
 * Drives the character, family and relations windows through a running game, by clicks and keys,
 * and reads back what they show. A test makes a new game, writes the hero's parameters, story keys
 * and relations into the core singletons, opens a scene, and only then presses HUD buttons. The
 * window that opens is found through the UI manager, and its objects by their paths below it. The
 * game's state is shared through those singletons, so it has to be set after NewGame, and the
 * tests set it before OpenScene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "core/managers/game_manager.h"
#include "core/managers/resource_loader.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "narrative/consequences/character_page.h"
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
// Ends in a slash, so an object's name is appended to it directly.
constexpr std::string_view kPage = "StoryScene/Main/LeftPage/";

// A new game in a chapter the test chooses, with the hero's state set as the story would have left it, opened at
// the first scene of the book, whose HUD opens the windows.
class PeopleWindowsTest : public MenuTest {
 protected:
  void SetUp() override { ReachMainMenu(); }

  // These helpers look the singletons up on each call and the fixture stores no pointer to them,
  // so a test that loads several scenes does not depend on an address taken earlier.
  core::ParametersManager& Hero() const { return *core::ParametersManager::Instance(); }
  core::KeyChapterParametersController& Story() const { return *core::KeyChapterParametersController::Initiate(); }
  core::CharacterParametersSerializeHelper& People() const {
    return *core::CharacterParametersSerializeHelper::Initiate();
  }
  core::UIManager& Windows() const { return *core::UIManager::Initiate(); }

  // A fresh game of the hero, before the scene opens.
  void NewGame(int chapter) {
    // The save is made before the age is written to the hero. Chapter 1 gives a child of 6 and any
    // other chapter an adult of 21, and the sheet's age texts are checked against these two
    // numbers.
    MakeSave("Anselm", chapter);
    Hero().SetAge(chapter == 1 ? 6 : 21);
  }

  void Set(ParametersList parameter, int value) {
    Hero().SetParameterValuePermanently(*Hero().GetParameterByName(parameter), value);
  }
  void Key(std::string_view name, std::string value) { Story().SetKeyChapterParameterValue(name, std::move(value)); }
  // The relation and the status go into the same list of records, People().Characters, and the
  // character is unlocked last. Unlocking matters for the relations window, which lists the people
  // met; a test that wants someone unlisted has to clear IsUnlocked itself.
  void Relate(CharacterList character, int relation, CharacterStatus status) {
    const core::Character& asset = Hero().GetCharacterByName(character);
    Hero().SetCharacterRelationPermanently(asset, relation, People().Characters);
    Hero().SetParameterValue(asset, status, People().Characters);
    People().UnlockCharacter(asset);
  }
  // The objective is used without a null check, so it must be one the story controller knows.
  void Earn(core::ObjectiveEnum objective) { Story().GetObjectiveByName(objective)->SetUnlocked(true); }

  // Opens the scene as the flow would, and waits until its page can be read.
  void OpenScene(std::string_view scene = kScene) {
    core::GameManager::Instance()->LoadScene(std::string(scene));
    // Three things must hold together: a single scene is loaded, so the one left behind is gone;
    // NextPage can be pressed; and the Book object is no longer active. NextPage is looked up anew
    // on each try and tested for null first, because it may not exist while the scene loads. A
    // failed ASSERT here returns from this helper only, and the calling test goes on.
    ASSERT_TRUE(player->WaitUntil(
        [&] {
          engine::Object* next = player->Find(std::string(kPage) + "NextPage");
          return game->World().LoadedScenes().size() == 1 && next != nullptr && player->Pressable(*next) &&
                 !player->Find("StoryScene/Book")->IsActiveInHierarchy();
        },
        100'000, scene));
    player->TakeErrors();
  }

  engine::Object& HudButton(std::string_view name) const {
    return *player->Find("Hud/Bar/Buttons/" + std::string(name));
  }
  ::testing::AssertionResult Press(std::string_view hudButton) {
    ::testing::AssertionResult pressed = player->Click(HudButton(hudButton));
    // A window opens or closes within these two frames, so callers can read Window() right after
    // Press. The click's result is kept and returned afterwards, which lets ASSERT_TRUE at the
    // call show why a press failed.
    player->Frame(2);
    return pressed;
  }
  engine::Object* Window() const { return Windows().OpenedWindow(); }
  // An object of the open window, by its path below the window's object.
  engine::Object& In(std::string_view path) const {
    engine::Object* found = Window() != nullptr ? Window()->Find(std::string(path)) : nullptr;
    // A function that returns a reference cannot use ASSERT, so a missing object is reported by an
    // exception that names the path. With no window open the same exception is thrown.
    if (found == nullptr) throw std::runtime_error("the open window has no " + std::string(path));
    return *found;
  }
  // The path must name an object that carries a Label; the component is not checked for null.
  // PictureOf asks the same of an Image.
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
  // An open window shows in two places outside itself: its HUD button stays drawn as pressed, and
  // the story scene is inactive. Both must be undone on closing, which the end of this test
  // checks.
  EXPECT_TRUE(HudButton("CharacterButton").GetComponent<ui::HudButtonBehavior>()->IsButtonClicked());
  EXPECT_FALSE(player->Find("StoryScene")->IsActiveSelf());
  EXPECT_TRUE(player->Sees("Anselm"));
  EXPECT_TRUE(player->Sees("Ambrel"));
  EXPECT_TRUE(player->Sees("6 years old"));
  EXPECT_TRUE(player->Sees("Pupil of the grammar warden"));
  EXPECT_TRUE(player->Sees("The Seal")) << "the estate of a noble";
  const std::string rows = "Desk/Book/RightPage/Qualities/";
  // The right page holds a group of qualities for each stage of life, and only the one that fits
  // the chapter may be in view. Both objects exist, so the difference is in visibility and not in
  // whether the path is found.
  EXPECT_TRUE(player->InView(In(rows + "Childhood")));
  EXPECT_FALSE(player->InView(In(rows + "Teen")));
  EXPECT_EQ(Text(rows + "Childhood/Will/Value"), "4");
  EXPECT_EQ(Text(rows + "Childhood/Will/Meaning"), "Steady");
  EXPECT_EQ(Text(rows + "Childhood/Curiosity/Value"), "12");
  EXPECT_EQ(Text(rows + "Childhood/Curiosity/Meaning"), "Insatiable") << "the segment of the bar's end";
  // The path stops at the word Skull so that the number can be added. With two deaths, skulls 1
  // and 2 are marked while 3 and 4 are not.
  const std::string skulls = "Desk/Book/LeftPage/Deaths/Skulls/Skull";
  EXPECT_EQ(PictureOf(skulls + "1"), "skull_marked");
  EXPECT_EQ(PictureOf(skulls + "2"), "skull_marked");
  EXPECT_EQ(PictureOf(skulls + "3"), "skull_unmarked");
  EXPECT_EQ(PictureOf(skulls + "4"), "skull_unmarked");
  EXPECT_EQ(PictureOf("Desk/Book/LeftPage/Picture/Image"), "hero_child");
  EXPECT_TRUE(player->NoErrors());

  // The same button works as a toggle: a second press closes the window it opened.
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
    // The three cases run through the same assertions, so the trace tells which post a failure
    // belongs to.
    SCOPED_TRACE(c.Post);
    NewGame(c.Chapter);
    Key("Post", c.Post);
    Key("CharactersActivities", c.Activity);
    // Four deaths are the least that turn the fourth skull into the true death; the third stays an
    // ordinary marked one.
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
    // The occupation comes from the activity, not from the post: "Rebel" as an activity reads as
    // the side taken, "For the Commons".
    EXPECT_EQ(Text(left + "Occupation/Value"), c.Occupation);
    EXPECT_EQ(Text(left + "Surname"), c.Surname);
    EXPECT_EQ(Text(left + "Age/Value"), "21 years old") << "English says years after 21";
    EXPECT_TRUE(player->InView(In("Desk/Book/RightPage/Work")));
    EXPECT_TRUE(player->InView(In("Desk/Book/RightPage/Qualities/Youth")));
    EXPECT_EQ(PictureOf(left + "Deaths/Skulls/Skull3"), "skull_marked");
    EXPECT_EQ(PictureOf(left + "Deaths/Skulls/Skull4"), "skull_true_death");
    EXPECT_TRUE(player->Sees("Service:"));
    Shot(std::string("hud_character_") + c.Post);

    // Another language writes every text of the sheet again, the surname with its particle too.
    SetLanguage(core::Languages::Rus);
    // Russian uses the singular for a number that ends in 1, except 11, so 21 takes "год" where
    // English keeps the plural.
    EXPECT_EQ(Text(left + "Age/Value"), "21 год");
    if (c.SwordNoble) {
      EXPECT_EQ(Text(left + "Surname"), "таль Амбрель");
    }
    EXPECT_EQ(Text(left + "Occupation/Value"), c.Rebel ? "За Общину" : (c.SwordNoble ? "Судья Ассизы" : "Испытатель"));
    // English has to be back before the next pass, since its first checks compare English texts.
    SetLanguage(core::Languages::Eng);
    ASSERT_TRUE(Press("ChapterButton"));
    EXPECT_TRUE(player->NoErrors());
    // Each pass starts a new game from the main menu, as the fixture's SetUp does for the first
    // one.
    core::GameManager::Instance()->LoadScene("MainMenu");
    ReachMainMenu();
  }
}

// ---- The family window

TEST_F(PeopleWindowsTest, AChosenRelativesPageShowsTheirStateAndTheHerosCardOpensTheSheetInstead) {
  NewGame(1);
  // This relative has the lowest relation and a dead status, the next one a positive relation and
  // a Good status. Opening their pages in turn shows that the shared page clears what the first
  // one left on it.
  Relate(CharacterList::StefanElVarnel, -5, CharacterStatus::Dead2);
  Relate(CharacterList::GloriaMoretti, 3, CharacterStatus::Good);
  OpenScene();
  ASSERT_TRUE(Press("FamilyButton"));
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->Name(), "Window_Family");
  EXPECT_FALSE(player->InView(In("Desk/Book/LeftPage/Cards/NatanCard"))) << "Joss is not born yet";
  EXPECT_FALSE(player->InView(In("Desk/Book/RightPage/PersonPage")));
  EXPECT_TRUE(player->Sees("Choose one of the house to read of them."));
  // Only a part is compared because the card's text also holds the line break and the surname.
  EXPECT_THAT(Text("Desk/Book/LeftPage/Cards/HeroCard/Name"), ::testing::HasSubstr("Anselm"));

  ASSERT_TRUE(player->Click(In("Desk/Book/LeftPage/Cards/StefanCard")));
  const std::string page = "Desk/Book/RightPage/PersonPage/";
  EXPECT_TRUE(player->InView(In("Desk/Book/RightPage/PersonPage")));
  EXPECT_FALSE(player->InView(In("Desk/Book/RightPage/Hint")));
  EXPECT_EQ(Text(page + "Name"), "Teodor Ambrel") << "without the particle's marker";
  EXPECT_EQ(Text(page + "WhoIs"), "Brother");
  EXPECT_EQ(Text(page + "Relation/Value"), "-5 (Hatred)");
  EXPECT_TRUE(player->InView(In(page + "Portrait/Death")));
  EXPECT_TRUE(player->InView(In(page + "Status/Help")));
  // A relation of -5 is the left end of the bar, so the fill begins at 0.
  EXPECT_FLOAT_EQ(In(page + "RelationSlider/Fill").GetComponent<engine::RectTransform>()->AnchorMin[0], 0);
  // The status's help names the status.
  ASSERT_TRUE(player->Click(In(page + "Status/Help")));
  // The tooltip is checked three frames after the click, which leaves it time to appear.
  player->Frame(3);
  EXPECT_TRUE(Windows().TooltipWithTitle->IsActiveInHierarchy());

  ASSERT_TRUE(player->Click(In("Desk/Book/LeftPage/Cards/GloriaCard")));
  EXPECT_EQ(Text(page + "Relation/Value"), "+3 (Goodwill)");
  // The page was just showing a dead relative, so the death mark and the help button must be taken
  // away again, not merely left unset.
  EXPECT_FALSE(player->InView(In(page + "Portrait/Death")));
  EXPECT_FALSE(player->InView(In(page + "Status/Help"))) << "a Good status needs no help";
  const auto* fill = In(page + "RelationSlider/Fill").GetComponent<engine::RectTransform>();
  EXPECT_FLOAT_EQ(fill->AnchorMin[0], 0.5F);
  // The fill of +3 runs right from the middle: 0.5 + 3 / 10 = 0.8.
  EXPECT_FLOAT_EQ(fill->AnchorMax[0], 0.8F);

  // The hero has no relative's page. The card replaces the family window with the character
  // window, so the pressed look must pass from one HUD button to the other, and paths given to In
  // now start below the new window.
  ASSERT_TRUE(player->Click(In("Desk/Book/LeftPage/Cards/HeroCard")));
  player->Frame(2);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->Name(), "Window_Character");
  EXPECT_TRUE(HudButton("CharacterButton").GetComponent<ui::HudButtonBehavior>()->IsButtonClicked());
  EXPECT_FALSE(HudButton("FamilyButton").GetComponent<ui::HudButtonBehavior>()->IsButtonClicked());
  EXPECT_TRUE(player->NoErrors());
}

// ---- The relations window

TEST_F(PeopleWindowsTest, WithNoOneMetOutsideTheHouseThePlaceholderStandsAndNoPageIsOpen) {
  NewGame(1);
  // Every record is locked first, so that people the new game may have unlocked do not count. The
  // one unlocked next is of the family, which shows that the list leaves relatives out even when
  // they are met.
  for (core::CharacterModel& record : People().Characters) record.IsUnlocked = false;
  Relate(CharacterList::StefanElVarnel, 1, CharacterStatus::Good);
  OpenScene();
  ASSERT_TRUE(Press("RelationsButton"));
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->GetComponent<RelationsWindowController>()->CardCount(), 0U) << "the family is not listed";
  EXPECT_TRUE(player->Sees("You have met no one yet beyond your own door."));
  EXPECT_FALSE(player->InView(In("Desk/Book/RightPage/PersonPage")));
}

// Sixty people met over the years: the list keeps their order and stays in reach of keys and a pointer.
TEST_F(PeopleWindowsTest, SixtyPeopleMetAreListedInTheOrderMetAndTheLastIsReachedByKeys) {
  NewGame(1);
  core::CharacterParametersSerializeHelper& people = People();
  std::vector<engine::Asset<core::Character>> assets;
  std::vector<core::CharacterModel> records;
  const auto member = [](int i) { return static_cast<CharacterList>(i); };
  const char* portraits[] = {"portrait_kip", "portrait_liss", "portrait_tamsin", "portrait_marrin", "portrait_lorand"};
  // Each number from 0 to 59 is cast to a list member and used for both the asset and the record,
  // which pairs them by name. The relation cycles from -5 to 5, and the five portraits repeat.
  for (int i = 0; i < 60; ++i) {
    auto character = std::make_shared<core::Character>();
    const CharacterList name = member(i);
    character->SetName(name);
    character->SetPortrait(
        core::PortraitAge::Default, false,
        core::ResourceLoader::Of(game->World()).LoadAsset<engine::Picture>(game->World(), portraits[i % 5]));
    assets.emplace_back(engine::EnumName(name), character);
    // Met two a year, the later years saved first: the list follows the years, and within one the saved order.
    records.push_back({.Character = name,
                       .Relation = (i % 11) - 5,
                       .Status = CharacterStatus::Acquaintance,
                       .UnlockDate = std::to_string(1200 - i / 2),
                       .IsUnlocked = true});
  }
  // Both lists are replaced together, because a record needs a character object of the same name.
  // This comes before the scene opens, so the window is built from these sixty alone.
  people.CharacterObjects = assets;
  people.Characters = records;
  OpenScene();
  ASSERT_TRUE(Press("RelationsButton"));
  auto& window = *Window()->GetComponent<RelationsWindowController>();
  ASSERT_EQ(window.CardCount(), 60U);
  engine::Object& content = In("Desk/Book/LeftPage/List/Viewport/Content");
  const std::vector<engine::Object*> cards = content.Children();
  ASSERT_EQ(cards.size(), 60U);
  // The years fall from 1200 to 1171. Numbers 58 and 59 share 1171, and 58 was saved first, so it
  // leads. At the other end 0 and 1 share 1200, and 1 comes last.
  EXPECT_EQ(cards.front()->GetComponent<StatusRelationGetSet>()->CharacterObject->Name(), member(58))
      << "the earliest year first";
  EXPECT_EQ(cards.back()->GetComponent<StatusRelationGetSet>()->CharacterObject->Name(), member(1));
  EXPECT_FALSE(player->InView(*cards.back())) << "far down the list";

  // Down the list by the arrows, to its end and a step past it, and the last person's page by Enter.
  ASSERT_TRUE(player->Click(*cards.front()));
  // These are more Down presses than the list has rows, so the selection must hold in the last row
  // and not wrap or leave the list. Right then moves to the last card of that row.
  for (int step = 0; step < 32; ++step) ASSERT_TRUE(player->PressKey("Down"));
  ASSERT_TRUE(player->PressKey("Right"));
  // The list needs some frames to scroll after the selection before the card can be in view.
  player->Frame(20);
  EXPECT_TRUE(player->InView(*cards.back())) << "the selection brings the card into view";
  ASSERT_TRUE(player->PressKey("Return"));
  player->Frame(2);
  // Moving the selection by arrows is not yet a choice; Enter makes the card the window's selected
  // one and opens its page.
  EXPECT_EQ(window.SelectedCard(), cards.back());
  EXPECT_TRUE(player->InView(In("Desk/Book/RightPage/PersonPage")));
  EXPECT_TRUE(player->NoErrors());
}

// ---- Moving between the windows

TEST_F(PeopleWindowsTest, GoingFromWindowToWindowAndBackLeavesTheStoryOnItsPageWithItsAnswers) {
  NewGame(1);
  Relate(CharacterList::Tommas, 2, CharacterStatus::Acquaintance);
  OpenScene();
  // One page is turned first, so the place to come back to differs from the one a freshly opened
  // scene would show.
  ASSERT_TRUE(player->Click(std::string(kPage) + "NextPage"));
  player->Wait(0.6);
  // The label is held through all the windows. That works because the scene is only made inactive
  // while a window is open, so the object and its text stay in place.
  auto* text = player->Find(std::string(kPage) + "Text")->GetComponent<engine::Label>();
  const std::string shown = text->ShownText();
  const int pageShown = text->Page;

  // Each button is pressed while the previous window is still open, so every step after the first
  // replaces one window with another. The family window comes twice to show that it opens again
  // after being replaced.
  for (const char* button : {"CharacterButton", "FamilyButton", "RelationsButton", "FamilyButton"}) {
    ASSERT_TRUE(Press(button)) << button;
    ASSERT_NE(Window(), nullptr) << button;
  }
  // The window's own close control brings the page back.
  ASSERT_TRUE(player->Click(In("Desk/Book/RightPage/Close")));
  player->Wait(0.6);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(player->Find("StoryScene")->IsActiveSelf());
  EXPECT_FALSE(HudButton("FamilyButton").GetComponent<ui::HudButtonBehavior>()->IsButtonClicked());
  // Page and visible text are both compared, since either could be reset when the scene becomes
  // active again.
  EXPECT_EQ(text->Page, pageShown);
  EXPECT_EQ(text->ShownText(), shown);
  EXPECT_TRUE(player->Pressable(*player->Find(std::string(kPage) + "NextPage")));
  EXPECT_TRUE(player->NoErrors());
}

// The windows reached by keys alone: from the HUD into the family window, a card, and its page.
TEST_F(PeopleWindowsTest, KeysReachTheFamilyCardsAndTheCloseControl) {
  NewGame(1);
  OpenScene();
  ASSERT_TRUE(Press("FamilyButton"));
  engine::Object* opened = Window();
  ASSERT_NE(opened, nullptr);
  // Compares the selected object with the target by address before each press, so it stops as soon
  // as the target is reached. It tries fifteen Down presses and then fifteen Right ones, and the
  // limit makes an unreachable card a failure instead of an endless loop. The lambda returns a
  // value, so it uses EXPECT where ASSERT would not compile.
  const auto reached = [&](std::string_view path) {
    for (int step = 0; step < 30; ++step) {
      const engine::Object* selected = engine::UiSystem::Of(game->World()).Selected();
      if (selected == &In(path)) return true;
      EXPECT_TRUE(player->PressKey(step < 15 ? "Down" : "Right"));
    }
    return false;
  };
  EXPECT_TRUE(reached("Desk/Book/LeftPage/Cards/GloriaCard"));
  ASSERT_TRUE(player->PressKey("Return"));
  player->Frame(2);
  EXPECT_TRUE(player->InView(In("Desk/Book/RightPage/PersonPage")));
  EXPECT_EQ(Text("Desk/Book/RightPage/PersonPage/Name"), "Mira Quell");
}

// ---- From a consequence page

TEST_F(PeopleWindowsTest, APersonsPageOfTheConsequencesOpensTheirWindowOnThemAndClosingItReturnsToThePage) {
  NewGame(1);
  // Met at the door before the scene's page turns.
  Relate(CharacterList::GloriaMoretti, 0, CharacterStatus::Not);
  OpenScene("Ch1_DrownedClerksGirl");
  const std::string next = std::string(kPage) + "NextPage";
  engine::Object& answer = *player->Find("StoryScene/Main/RightPage/Answers/Rows/Answer1");
  ASSERT_TRUE(player->WaitUntil(
      [&] {
        // The answers are tested first, so no further page is turned once they can be pressed. The
        // result of the page click is dropped because the wait simply tries again.
        if (player->Pressable(answer)) return true;
        if (player->Pressable(*player->Find(next))) (void)player->Click(next);
        return false;
      },
      6000, "the answers"));
  ASSERT_TRUE(player->Click(answer));
  engine::Object& seal = *answer.Find("Confirm");
  // Clicking an answer does not yet commit to it: its Confirm object becomes pressable a little
  // later, and pressing that takes the choice.
  ASSERT_TRUE(player->WaitUntil([&] { return player->Pressable(seal); }, 120, "the confirm seal"));
  ASSERT_TRUE(player->Click(seal));
  // Mira's page comes first among the consequences: her portrait leads to her.
  engine::Object* portrait = nullptr;
  ASSERT_TRUE(player->WaitUntil(
      [&] {
        // The portrait is told from others of the same name by its parent, which must carry the
        // panel component, and it must be in view. The parent is tested for null before its
        // component is read. The found pointer is kept outside the lambda for the clicks that
        // follow.
        portrait = player->Find([&](const engine::Object& object) {
          return object.Name() == "Portrait" && object.Parent() != nullptr &&
                 object.Parent()->GetComponent<narrative::NPS_PanelComponent>() != nullptr && player->InView(object);
        });
        return portrait != nullptr && player->Pressable(*portrait);
      },
      3000, "a person's page of the consequences"));
  // Kept to check, after the window closes, that this same page is in view again.
  engine::Object& page = *portrait->Parent();
  ASSERT_TRUE(player->Click(*portrait));
  player->Frame(3);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->Name(), "Window_Relations");
  // The window was opened by the portrait and not by the HUD, yet its button must look pressed all
  // the same.
  EXPECT_TRUE(HudButton("RelationsButton").GetComponent<ui::HudButtonBehavior>()->IsButtonClicked());
  EXPECT_EQ(Text("Desk/Book/RightPage/PersonPage/Name"), "Mira Quell");
  // The relation was set to 0 before the scene, so +1 shows that the window already counts the
  // answer's effect.
  EXPECT_EQ(Text("Desk/Book/RightPage/PersonPage/Relation/Value"), "+1 (Indifference)");

  // The consequence pages block the HUD while they move; a window open over them still closes.
  Windows().BlockHudButtons(true);
  ASSERT_TRUE(player->Click(In("Desk/Book/RightPage/Close")));
  player->Wait(0.6);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(player->InView(page)) << "the consequence page is where it was";
  EXPECT_TRUE(player->NoErrors());
}

// ---- The look of each window, for a person to judge

TEST_F(PeopleWindowsTest, EachWindowIsPicturedInEnglishRussianAndJapanese) {
  NewGame(3);
  Key("CharactersActivities", "Student");
  Set(ParametersList::Death, 1);
  Relate(CharacterList::StefanElVarnel, 2, CharacterStatus::Friendship);
  Relate(CharacterList::Tommas, 4, CharacterStatus::Friendship);
  Relate(CharacterList::Jeanne, 1, CharacterStatus::Interest);
  OpenScene();
  const struct {
    core::Languages Language;
    const char* Code;
  } kLanguages[] = {{core::Languages::Eng, "en"}, {core::Languages::Rus, "ru"}, {core::Languages::Jap, "ja"}};
  // Each pass goes from window to window without closing any, and its last press on
  // RelationsButton closes the open one. Without that, the next pass would begin with a window
  // still open.
  for (const auto& language : kLanguages) {
    SetLanguage(language.Language);
    ASSERT_TRUE(Press("CharacterButton"));
    Shot(std::string("hud_character_") + language.Code);
    ASSERT_TRUE(Press("FamilyButton"));
    ASSERT_TRUE(player->Click(In("Desk/Book/LeftPage/Cards/StefanCard")));
    player->Frame(3);
    Shot(std::string("hud_family_") + language.Code);
    ASSERT_TRUE(Press("RelationsButton"));
    // front() needs at least one card, so somebody related above must be a person this window
    // lists.
    ASSERT_TRUE(player->Click(*In("Desk/Book/LeftPage/List/Viewport/Content").Children().front()));
    player->Frame(3);
    Shot(std::string("hud_relations_") + language.Code);
    ASSERT_TRUE(Press("RelationsButton"));
  }
  EXPECT_TRUE(player->NoErrors());
}

}  // namespace
}  // namespace windows::testing
