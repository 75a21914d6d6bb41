#include <gtest/gtest.h>

#include <string>

#include "core/managers/game_manager.h"
#include "windows/story/story_reader.h"

namespace windows::testing {
namespace {

using core::CharacterList;
using core::ParametersList;

// The first scenes of the book, read as a player reads them.
class StoryRoadTest : public StoryReader {
 protected:
  // The road of the first chapter, as one reader takes it; `quit` quits and loads after every save.
  void PlayTheFirstChapter(bool quit, bool whole = true, const std::string& shots = "") {
    const int activity = Value(ParametersList::Activity);
    const int will = Value(ParametersList::Will);
    const int reputation = Value(ParametersList::FamilyReputation);
    const int kip = Person(CharacterList::Tommas).Relation;
    const int teodor = Person(CharacterList::StefanElVarnel).Relation;

    // The chapter's start book, then 1.1: climb the fish-ladder with Kip.
    PassTheBook("Ch1_ChapterStart");
    ReachScene("Ch1_EelsAtTheWeir");
    EXPECT_EQ(TakeClicks(), 6) << "the name entry, the disclaimer, the marks, the intro, the film and the book each "
                                  "hand over once";
    EXPECT_EQ(core::GameManager::Instance()->Chapter(), 1);
    if (quit) {
      QuitAndLoad();
      ReachScene("Ch1_EelsAtTheWeir");
    }
    if (!shots.empty()) Shot("story_text_" + shots);
    EXPECT_GE(ReadToTheAnswers().size(), 3U);
    WaitForTheAnswers();
    if (!shots.empty()) Shot("story_answers_" + shots);
    Choose(2);
    ReadTheConsequences("Ch1_DrownedClerksGirl", quit, shots);
    if (quit) QuitAndLoad();
    ReachScene("Ch1_DrownedClerksGirl");
    EXPECT_EQ(TakeClicks(), 1) << "one Click for the scene, however fast Next was pressed";
    EXPECT_EQ(Value(ParametersList::Activity), activity + 1);
    EXPECT_EQ(Person(CharacterList::Tommas).Relation, kip + 1);
    if (!whole) return;

    // 1.2: give Mira your blanket.
    if (quit) {
      QuitAndLoad();
      ReachScene("Ch1_DrownedClerksGirl");
    }
    ReadToTheAnswers();
    WaitForTheAnswers();
    Choose(1);
    ReadTheConsequences("Ch1_ThinIce", quit);
    if (quit) QuitAndLoad();
    ReachScene("Ch1_ThinIce");
    EXPECT_EQ(TakeClicks(), 1);

    // 1.3: the rope needs a curious child, which this one is not; refuse the dare.
    if (quit) {
      QuitAndLoad();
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
    if (quit) QuitAndLoad();
    ReachScene("Ch1_GrandfathersSeal");
    EXPECT_EQ(TakeClicks(), 1);
    EXPECT_EQ(Value(ParametersList::Will), will + 1);
    EXPECT_EQ(Person(CharacterList::StefanElVarnel).Relation, teodor - 2);

    // 1.4: only read; the house's name grows and Mira is written into the house book.
    if (quit) {
      QuitAndLoad();
      ReachScene("Ch1_GrandfathersSeal");
    }
    EXPECT_GE(ReadToTheAnswers(kMain, std::string(kMain) + "RightPage/Panels/Controls").size(), 4U);
    ASSERT_TRUE(player->WaitUntil(
        [this] { return player->Find(std::string(kMain) + "RightPage/Panels/Controls/Next")->IsActiveInHierarchy(); },
        600, "the consequence panel"));
    PressNextUntil(std::string(kMain) + "RightPage/Panels/Controls/Next", "Ch1_LampProcession", quit);
    if (quit) QuitAndLoad();
    ReachScene("Ch1_LampProcession");
    EXPECT_EQ(TakeClicks(), 1);
    EXPECT_EQ(Value(ParametersList::FamilyReputation), reputation + 5);
    EXPECT_EQ(Person(CharacterList::GloriaMoretti).Status, core::CharacterStatus::InTheHouse);

    // 1.5: carry a lamp beside the Provost.
    if (quit) {
      QuitAndLoad();
      ReachScene("Ch1_LampProcession");
    }
    const int discipline = Value(ParametersList::Discipline);
    ReadToTheAnswers();
    WaitForTheAnswers();
    Choose(1);
    ReadTheConsequences("Ch1_ChapterFinal", quit);
    if (quit) QuitAndLoad();
    PassTheBook("Ch1_ChapterFinal");
    ASSERT_TRUE(WaitForScene("Ch2_TitlePage", true, 100'000)) << "the second chapter follows";
    EXPECT_EQ(TakeClicks(), 2) << "the last scene and the final book";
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
