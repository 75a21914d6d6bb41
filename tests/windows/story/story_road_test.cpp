#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "core/managers/game_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "narrative/answers/parameter_button_changer.h"
#include "narrative/answers/scene_controller.h"
#include "narrative/state/scene_state_machine.h"
#include "windows/menus/menu_fixture.h"

namespace windows::testing {
namespace {

using core::CharacterList;
using core::ParametersList;
using core::SceneStates;

constexpr std::string_view kMain = "StoryScene/Main/";
constexpr std::string_view kConsequence = "StoryScene/Consequence/";

// The first scenes of the book, read as a player reads them: from the menu, through the pages of each scene and its
// answers, to the next scene; the game may be quit and loaded again wherever it was saved.
class StoryRoadTest : public MenuTest {
 protected:
  // A new game from the menu, named, through the disclaimer and the intro to the first scene.
  void StartNewGame(core::Languages language = core::Languages::Eng) {
    ReachMainMenu();
    SetLanguage(language);
    ASSERT_TRUE(player->Click("Menu/Desk/Book/RightPage/Buttons/NewGame"));
    ASSERT_TRUE(WaitFor("NameRequestPopup"));
    ASSERT_TRUE(player->Click(*player->Find("NameRequestPopup")->Find("Card/Content/Name")));
    player->Type("Anselm");
    player->Frame();
    ASSERT_TRUE(player->Click(*player->Find("NameRequestPopup")->Find("Card/Content/Next")));
    ASSERT_TRUE(WaitForScene("Disclaimer", true, 100'000));
    ASSERT_TRUE(player->WaitUntil([this] { return player->Pressable(*player->Find("DisclaimerCanvas/Tap")); }, 600,
                                  "the disclaimer"));
    for (int page = 0; page < 3; ++page) {
      ASSERT_TRUE(player->Click("DisclaimerCanvas/Tap"));
      player->Wait(1);
    }
    ASSERT_TRUE(WaitFor("IntroCanvas/Desk/Book/RightPage/Content/GoOn", 100'000));
    ASSERT_TRUE(player->Click("IntroCanvas/Desk/Book/RightPage/Content/GoOn"));
  }

  // Frames until the scene's text can be read: the page has turned and the cover is gone.
  void ReachScene(const std::string& scene) {
    ASSERT_TRUE(player->WaitUntil(
        [&] {
          engine::Object* next = player->Find(std::string(kMain) + "LeftPage/NextPage");
          return game->World().LoadedScenes().size() == 1 && game->World().FindScene(scene) != nullptr &&
                 next != nullptr && player->Pressable(*next) && !player->Find("StoryScene/Book")->IsActiveInHierarchy();
        },
        // Scenes load on a thread of their own, which a busy machine may keep waiting for many frames.
        100'000, scene));
    // A scene with answers is the one a loaded game reopens.
    if (game->World().FindComponent<narrative::SceneController>() != nullptr) {
      EXPECT_EQ(core::GameManager::Instance()->LastOpenScene(), scene);
    }
  }

  std::string Shown(std::string_view page) const {
    return player->Find(std::string(page) + "LeftPage/Text")->GetComponent<engine::Label>()->ShownText();
  }

  // No text of the screen runs out of its place.
  void ExpectEverythingFits(const std::string& where) {
    std::vector<std::string> overflowing;
    game->World().VisitObjects(
        [&](engine::Object& object) {
          for (engine::Label* label : object.GetComponents<engine::Label>()) {
            if (label->IsActiveAndEnabled() && label->Overflows()) overflowing.push_back(object.Path());
          }
        },
        /*includeHidden=*/false);
    EXPECT_THAT(overflowing, ::testing::IsEmpty()) << where;
  }

  // Turns the pages of the text forwards to its end, and once back and on again, until `done` is shown (the
  // answers, by default) or the text has no page left.
  std::vector<std::string> ReadToTheAnswers(std::string_view page = kMain,
                                            const std::string& done = std::string(kMain) + "RightPage/Answers") {
    std::vector<std::string> pages{Shown(page)};
    const std::string next = std::string(page) + "LeftPage/NextPage";
    const auto finished = [&] {
      engine::Object* shown = player->Find(done);
      return shown != nullptr && shown->IsActiveInHierarchy();
    };
    for (int turn = 0; turn < 40 && !finished(); ++turn) {
      ExpectEverythingFits(pages.back());
      if (!player->WaitUntil([&] { return finished() || player->Pressable(*player->Find(next)); }, 90,
                             "the next page") ||
          finished()) {
        break;
      }
      EXPECT_TRUE(player->Click(next));
      player->Wait(0.4);
      if (Shown(page) != pages.back()) pages.push_back(Shown(page));
      if (pages.size() == 3 && turn < 3) {
        EXPECT_TRUE(player->Click(std::string(page) + "LeftPage/PreviousPage"));
        player->Wait(0.4);
        EXPECT_EQ(Shown(page), pages[1]) << "a page back shows the page before";
        EXPECT_TRUE(player->Click(next));
        player->Wait(0.4);
        EXPECT_EQ(Shown(page), pages[2]);
      }
    }
    return pages;
  }

  narrative::ParameterButtonChanger& Answer(int k) const {
    return *player->Find(std::string(kMain) + "RightPage/Answers/Rows/Answer" + std::to_string(k))
                ->GetComponent<narrative::ParameterButtonChanger>();
  }

  void WaitForTheAnswers() {
    ASSERT_TRUE(player->WaitUntil([this] { return player->Pressable(Answer(1).GetObject()); }, 600, "the answers"));
  }

  // Selects an answer, then confirms it with its seal.
  void Choose(int k) {
    ASSERT_TRUE(player->Click(Answer(k).GetObject()));
    engine::Object& seal = *Answer(k).GetObject().Find("Confirm");
    ASSERT_TRUE(player->WaitUntil([&] { return player->Pressable(seal); }, 60, "the confirm seal"));
    ASSERT_TRUE(player->Click(seal));
  }

  // Reads an answer's consequence text, then presses Next on every frame, as fast as a hand can, until the next
  // scene comes; or, with `untilSaved`, only until the consequence has been saved.
  void ReadTheConsequences(const std::string& nextScene, bool untilSaved = false, const std::string& shots = "") {
    ASSERT_TRUE(player->WaitUntil(
        [this] { return player->Find(std::string(kConsequence) + "RightPage/Panels/Next")->IsActiveInHierarchy(); },
        600, "the consequence pages"));
    ReadToTheAnswers(kConsequence, "nothing");
    if (!shots.empty()) Shot("story_consequence_" + shots);
    PressNextUntil(std::string(kConsequence) + "RightPage/Panels/Next", nextScene, untilSaved);
  }

  void PressNextUntil(const std::string& next, const std::string& nextScene, bool untilSaved) {
    ASSERT_TRUE(player->WaitUntil(
        [&] {
          if (untilSaved && Machine() != nullptr && Machine()->GetCurrentState() == SceneStates::SceneState_POSTGAME) {
            return true;
          }
          if (game->World().FindScene(nextScene) != nullptr) return true;
          if (engine::Object* button = player->Find(next); button != nullptr && player->Pressable(*button)) {
            (void)player->Click(*button);
          }
          return false;
        },
        100'000, "the pages read through"));
  }

  narrative::SceneStateMachine* Machine() const { return game->World().FindComponent<narrative::SceneStateMachine>(); }

  // Quits the game and starts it again on the same store, then goes on with the last game from the load window.
  void QuitAndLoad(const std::string& scene) {
    player.reset();
    game.reset();
    game = std::make_unique<app::Game>(app::GameOptions{.Content = testing_support::SourceFolder() / "content",
                                                        .Pictures = testing_support::BuildFolder() / "pictures",
                                                        .Store = folder.Path() / "prefs.sqlite",
                                                        .Host = {.Width = 1280, .Height = 720, .Headless = true},
                                                        .SharedStorage = folder.Path() / "shared"},
                                       clock);
    player = std::make_unique<testing_support::Player>(game->World(), game->Host(), clock);
    game->Begin();
    ReachMainMenu();
    ASSERT_TRUE(player->Click("Menu/Desk/Book/RightPage/Buttons/Continue"));
    ASSERT_TRUE(WaitFor("LoadCanvas"));
    player->Frame();
    ASSERT_TRUE(player->Click("LoadCanvas/Load/Card/Content/Slots/Slot1/View"));
    ASSERT_TRUE(WaitFor("ContinueStory", 100'000));
    ASSERT_TRUE(
        player->WaitUntil([this] { return player->Pressable(*player->Find("ContinueStory")); }, 600, "the way on"));
    ASSERT_TRUE(player->Click("ContinueStory"));
    (void)scene;
  }

  static int Value(ParametersList parameter) {
    return core::ParametersManager::Instance()->GetParameterValue(parameter);
  }
  static const core::CharacterModel& Person(CharacterList character) {
    return *core::FindRecord(core::CharacterParametersSerializeHelper::Initiate()->Characters, character);
  }

  // The road of the first chapter, as one reader takes it; `quit` quits and loads after every save.
  void PlayTheFirstChapter(bool quit, bool whole = true, const std::string& shots = "") {
    const int activity = Value(ParametersList::Activity);
    const int will = Value(ParametersList::Will);
    const int reputation = Value(ParametersList::FamilyReputation);
    const int kip = Person(CharacterList::Tommas).Relation;
    const int teodor = Person(CharacterList::StefanElVarnel).Relation;

    // 1.1: climb the fish-ladder with Kip.
    ReachScene("Ch1_EelsAtTheWeir");
    EXPECT_EQ(TakeClicks(), 3) << "the name entry, the disclaimer and the intro each hand over once";
    if (quit) {
      QuitAndLoad("Ch1_EelsAtTheWeir");
      ReachScene("Ch1_EelsAtTheWeir");
    }
    if (!shots.empty()) Shot("story_text_" + shots);
    EXPECT_GE(ReadToTheAnswers().size(), 3U);
    WaitForTheAnswers();
    if (!shots.empty()) Shot("story_answers_" + shots);
    Choose(2);
    ReadTheConsequences("Ch1_DrownedClerksGirl", quit, shots);
    if (quit) QuitAndLoad("Ch1_DrownedClerksGirl");
    ReachScene("Ch1_DrownedClerksGirl");
    EXPECT_EQ(TakeClicks(), 1) << "one Click for the scene, however fast Next was pressed";
    EXPECT_EQ(Value(ParametersList::Activity), activity + 1);
    EXPECT_EQ(Person(CharacterList::Tommas).Relation, kip + 1);
    if (!whole) return;

    // 1.2: give Mira your blanket.
    if (quit) {
      QuitAndLoad("Ch1_DrownedClerksGirl");
      ReachScene("Ch1_DrownedClerksGirl");
    }
    ReadToTheAnswers();
    WaitForTheAnswers();
    Choose(1);
    ReadTheConsequences("Ch1_ThinIce", quit);
    if (quit) QuitAndLoad("Ch1_ThinIce");
    ReachScene("Ch1_ThinIce");
    EXPECT_EQ(TakeClicks(), 1);

    // 1.3: the rope needs a curious child, which this one is not; refuse the dare.
    if (quit) {
      QuitAndLoad("Ch1_ThinIce");
      ReachScene("Ch1_ThinIce");
    }
    ReadToTheAnswers();
    WaitForTheAnswers();
    EXPECT_FALSE(Answer(2).GetButtonInteractbleStatus()) << "locked by Curiosity";
    ASSERT_TRUE(player->Click(Answer(2).GetObject()));
    player->Frame(2);
    EXPECT_FALSE(Answer(2).GetObject().Find("Confirm")->IsActiveInHierarchy()) << "a locked answer offers no seal";
    Choose(3);
    ReadTheConsequences("Ch1_GrandfathersSeal", quit);
    if (quit) QuitAndLoad("Ch1_GrandfathersSeal");
    ReachScene("Ch1_GrandfathersSeal");
    EXPECT_EQ(TakeClicks(), 1);
    EXPECT_EQ(Value(ParametersList::Will), will + 1);
    EXPECT_EQ(Person(CharacterList::StefanElVarnel).Relation, teodor - 2);

    // 1.4: only read; the house's name grows and Mira is written into the house book.
    if (quit) {
      QuitAndLoad("Ch1_GrandfathersSeal");
      ReachScene("Ch1_GrandfathersSeal");
    }
    EXPECT_GE(ReadToTheAnswers(kMain, std::string(kMain) + "RightPage/Panels/Controls").size(), 4U);
    ASSERT_TRUE(player->WaitUntil(
        [this] { return player->Find(std::string(kMain) + "RightPage/Panels/Controls/Next")->IsActiveInHierarchy(); },
        600, "the consequence panel"));
    PressNextUntil(std::string(kMain) + "RightPage/Panels/Controls/Next", "Ch1_LampProcession", quit);
    if (quit) QuitAndLoad("Ch1_LampProcession");
    ReachScene("Ch1_LampProcession");
    EXPECT_EQ(TakeClicks(), 1);
    EXPECT_EQ(Value(ParametersList::FamilyReputation), reputation + 5);
    EXPECT_EQ(Person(CharacterList::GloriaMoretti).Status, core::CharacterStatus::InTheHouse);

    // 1.5: carry a lamp beside the Provost.
    if (quit) {
      QuitAndLoad("Ch1_LampProcession");
      ReachScene("Ch1_LampProcession");
    }
    const int discipline = Value(ParametersList::Discipline);
    ReadToTheAnswers();
    WaitForTheAnswers();
    Choose(1);
    ReadTheConsequences("GameOverCredits", quit);
    if (quit) QuitAndLoad("GameOverCredits");
    ASSERT_TRUE(WaitForScene("GameOverCredits", true, 100'000));
    EXPECT_EQ(TakeClicks(), 1);
    EXPECT_EQ(Value(ParametersList::Discipline), discipline + 1);
  }
};

TEST_F(StoryRoadTest, TheFirstChapterReadsThroughFromSceneToSceneWithOneClickEach) {
  StartNewGame();
  ASSERT_NO_FATAL_FAILURE(PlayTheFirstChapter(/*quit=*/false, /*whole=*/true, "en"));
  EXPECT_TRUE(player->NoErrors());
}

// Where the pages break is the page checker's to say; here every page of a scene, in the scripts whose lengths
// differ most from English, fits the page it is shown on.
class StoryRoadInLanguages : public StoryRoadTest, public ::testing::WithParamInterface<core::Languages> {};

TEST_P(StoryRoadInLanguages, TheFirstSceneFitsEveryPage) {
  StartNewGame(GetParam());
  ASSERT_NO_FATAL_FAILURE(
      PlayTheFirstChapter(/*quit=*/false, /*whole=*/false, GetParam() == core::Languages::Rus ? "ru" : "ja"));
  EXPECT_TRUE(player->NoErrors());
}

INSTANTIATE_TEST_SUITE_P(Languages, StoryRoadInLanguages,
                         ::testing::Values(core::Languages::Rus, core::Languages::Jap));

TEST_F(StoryRoadTest, QuittingAfterEverySaveLoadsTheSceneAndGoesOnWithEachAnswerAppliedOnce) {
  StartNewGame();
  ASSERT_NO_FATAL_FAILURE(PlayTheFirstChapter(/*quit=*/true));
  EXPECT_TRUE(player->NoErrors());
}

}  // namespace
}  // namespace windows::testing
