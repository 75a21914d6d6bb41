#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/hero/character_parameters_serialize_helper.h"
#include "core/managers/game_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/text/label.h"
#include "windows/story/story_reader.h"

namespace windows::testing {
namespace {

using core::CharacterList;
using core::ParametersList;

// The roads of the first two chapters, which the reader of the third has already travelled.
const std::vector<std::string> kEarlierChapters = {
    "Ch1_TheRiver",         "Ch1_ChapterStart",   "Ch1_EelsAtTheWeir",     "Ch1_DrownedClerksGirl", "Ch1_ThinIce",
    "Ch1_GrandfathersSeal", "Ch1_LampProcession", "Ch1_ChapterFinal",      "Ch2_TitlePage",         "Ch2_ChapterStart",
    "Ch2_GrammarWarden",    "Ch2_Joss",           "Ch2_GrandfathersChest", "Ch2_LissOnTheFerry",    "Ch2_RopewalkFire",
    "Ch2_TeodorsOath",      "Ch2_ChapterFinal"};

constexpr std::string_view kInterlude = "InterludePopup";

// The youth read through by a reader who has finished the school years: the title page, the start book, the years
// between with their conversion, the five scenes with one Click each, and the final book.
class ThirdChapterTest : public StoryReader {
 protected:
  static void SetValue(ParametersList parameter, int value) {
    core::ParametersManager& hero = *core::ParametersManager::Instance();
    hero.SetParameterValuePermanently(*hero.GetParameterByName(parameter), value);
  }

  // A new game whose first two chapters have been read by a sly, restless child with a friend among the haulers.
  void StartTheThirdChapter(core::Languages language) {
    StartNewGame(language, [] {
      core::GameManager& manager = *core::GameManager::Instance();
      for (const std::string& scene : kEarlierChapters) manager.ShowedScenesList().push_back({scene, true});
      manager.GameManagerSerializer.SetCurrentYear(1131);
      for (const auto& [parameter, value] : {std::pair{ParametersList::Curiosity, 1},
                                             {ParametersList::Discipline, 2},
                                             {ParametersList::Activity, 1},
                                             {ParametersList::Cunning, 2},
                                             {ParametersList::Spirituality, 1}}) {
        SetValue(parameter, value);
      }
      for (auto& person : core::CharacterParametersSerializeHelper::Initiate()->Characters) {
        if (person.Character == CharacterList::Sofia) person.Relation = 1;
      }
    });
  }

  static const std::string& Flag(std::string_view name) {
    return core::KeyChapterParametersController::Initiate()->GetKeyChapterParameterValue(name);
  }

  // Reads the years between to their end, closes them, and goes through the conversion panel until it is gone.
  void ReadTheYearsBetween(const std::string& shots) {
    ASSERT_TRUE(WaitFor(kInterlude, 100'000));
    engine::Object& popup = *player->Find(kInterlude);
    const std::string main = "Content/Card/Content/Main/";
    ASSERT_TRUE(player->WaitUntil([&] { return player->Pressable(*popup.Find(main + "NextPage")); }, 600, "the page"));
    if (!shots.empty()) Shot("Ch3_TheYearsBetween_" + shots);
    for (int turn = 0; turn < 12 && !player->Pressable(*popup.Find(main + "Close")); ++turn) {
      ASSERT_TRUE(player->Click(*popup.Find(main + "NextPage")));
      player->Wait(0.6);
    }
    ASSERT_TRUE(player->Click(*popup.Find(main + "Close")));
    player->Wait(0.6);
    if (!shots.empty()) Shot("Ch3_TheYearsBetween_conversion_" + shots);
    const std::string conversion = "Content/Card/Content/Conversion/";
    for (int page = 1; page < 3; ++page) {
      ASSERT_TRUE(player->Click(*popup.Find(conversion + "NextPage")));
      player->Wait(0.3);
    }
    if (!shots.empty()) Shot("Ch3_TheYearsBetween_youth_" + shots);
    ASSERT_TRUE(player->Click(*popup.Find(conversion + "Youth/Close")));
    const auto open = [this] {
      const engine::Object* shown = player->Find(kInterlude);
      return shown != nullptr && shown->IsActiveInHierarchy();
    };
    ASSERT_TRUE(player->WaitUntil([&] { return !open(); }, 600, "the years between closed"));
    ASSERT_FALSE(open()) << "the conversion panel closes the years between";
  }

  // Reads a scene's text to its answers, checks which answers are open, takes answer `k` and reads its pages
  // until `next` comes; keeps the scene's look under `shots` when named.
  void ReadAndChoose(const std::string& scene, const std::vector<bool>& open, int k, const std::string& next,
                     const std::string& shots) {
    ReachScene(scene);
    if (!shots.empty()) Shot(scene + "_text_" + shots);
    ReadToTheAnswers();
    WaitForTheAnswers();
    for (std::size_t i = 0; i < open.size(); ++i) {
      EXPECT_EQ(Answer(static_cast<int>(i) + 1).GetButtonInteractbleStatus(), open[i]) << scene << " answer " << i + 1;
    }
    if (!shots.empty()) Shot(scene + "_answers_" + shots);
    Choose(k);
    ReadTheConsequences(next, /*untilSaved=*/false, shots.empty() ? "" : scene + "_" + shots);
  }

  // The road of one reader: he keeps a leaf of the Charter, lets Teodor fight, pulls Joss off the ice, lets Liss
  // go, and takes up the oar.
  void ReadTheThirdChapter(const std::string& shots) {
    ASSERT_TRUE(WaitFor("TitleCanvas/Page/Tap", 100'000));
    ASSERT_TRUE(player->WaitUntil([this] { return player->Pressable(*player->Find("TitleCanvas/Page/Tap")); }, 600,
                                  "the title page"));
    EXPECT_EQ(core::GameManager::Instance()->Chapter(), 3);
    EXPECT_EQ(core::GameManager::Instance()->GameManagerSerializer.CurrentYear(), 1134) << "the hero is sixteen";
    if (!shots.empty()) {
      player->Wait(1.5);
      Shot("Ch3_TitlePage_" + shots);
    }
    ASSERT_TRUE(player->Click("TitleCanvas/Page/Tap"));
    PassTheBook("Ch3_ChapterStart", shots);

    // 3.1: the years between come first and turn the child's skills into the young man's.
    ASSERT_NO_FATAL_FAILURE(ReadTheYearsBetween(shots));
    EXPECT_EQ(Value(ParametersList::Diplomacy), 3) << "Curiosity and Discipline";
    EXPECT_EQ(Value(ParametersList::Valor), 3) << "Activity and Discipline";
    EXPECT_EQ(Value(ParametersList::Sabotage), 3) << "Activity and Cunning";
    EXPECT_EQ(Value(ParametersList::Theology), 2) << "Curiosity and Spirituality";
    ReadAndChoose("Ch3_CharterBurns", {true, true, true}, 1, "Ch3_DuelAtTheEelWharf", shots);
    EXPECT_EQ(Value(ParametersList::Sabotage), 4);
    EXPECT_EQ(Person(CharacterList::Sofia).Relation, 3);

    // 3.2: neither the tongue nor Caspar's trust is enough to stop the duel; Teodor is let fight, and dies.
    ReadAndChoose("Ch3_DuelAtTheEelWharf", {false, true, true}, 3, "Ch3_AbelOnTheIce", shots);
    EXPECT_EQ(Person(CharacterList::StefanElVarnel).Status, core::CharacterStatus::Dead2);

    // 3.3: Joss is carried off the ice.
    const int joss = Person(CharacterList::NatanVarnel).Relation;
    ReadAndChoose("Ch3_AbelOnTheIce", {true, true, true}, 3, "Ch3_LissAtTheLampHouse", shots);
    EXPECT_EQ(Person(CharacterList::NatanVarnel).Relation, joss + 2);
    EXPECT_EQ(Value(ParametersList::Valor), 4);

    // 3.4: Liss goes up the hill, and is let go.
    ReadAndChoose("Ch3_LissAtTheLampHouse", {true, true, true}, 2, "Ch3_ThreeDoors", shots);
    EXPECT_EQ(Person(CharacterList::Jeanne).Status, core::CharacterStatus::Break);

    // 3.5: the Legion needs more courage and Caspar; letting Liss go taught enough for the Lamp; Tamsin opens the
    // Wharf.
    const int reputation = Value(ParametersList::FamilyReputation);
    const int father = Person(CharacterList::RobertVarnel).Relation;
    ReadAndChoose("Ch3_ThreeDoors", {true, false, true, true}, 4, "Ch3_ChapterFinal", shots);
    EXPECT_EQ(Flag("Estate"), "Commoner");
    EXPECT_TRUE(
        core::KeyChapterParametersController::Initiate()->GetObjectiveStatus(core::ObjectiveEnum::BourgeoisObjective));
    EXPECT_EQ(Value(ParametersList::FamilyReputation), reputation - 5);
    EXPECT_EQ(Person(CharacterList::RobertVarnel).Relation, std::max(father - 3, -5));

    PassTheBook("Ch3_ChapterFinal", shots);
    ASSERT_TRUE(WaitForScene("GameOverCredits", true, 100'000));
    EXPECT_EQ(TakeClicks(), 12) << "the name entry, the disclaimer, the marks, the intro, the title page, the two "
                                   "books and the five scenes";
    EXPECT_EQ(core::GameManager::Instance()->GameManagerSerializer.CurrentYear(), 1137) << "the hero is nineteen";
  }
};

TEST_F(ThirdChapterTest, ReadsThroughFromItsTitlePageToItsFinalBookWithOneClickEach) {
  StartTheThirdChapter(core::Languages::Eng);
  ASSERT_NO_FATAL_FAILURE(ReadTheThirdChapter("en"));
  EXPECT_TRUE(player->NoErrors());
}

// Every page of the chapter, in the scripts whose lengths differ most from English, fits the page it is shown on.
class ThirdChapterInLanguages : public ThirdChapterTest, public ::testing::WithParamInterface<core::Languages> {};

TEST_P(ThirdChapterInLanguages, EveryPageFits) {
  StartTheThirdChapter(GetParam());
  ASSERT_NO_FATAL_FAILURE(ReadTheThirdChapter(GetParam() == core::Languages::Rus ? "ru" : "ja"));
  EXPECT_TRUE(player->NoErrors());
}

INSTANTIATE_TEST_SUITE_P(Languages, ThirdChapterInLanguages,
                         ::testing::Values(core::Languages::Rus, core::Languages::Jap));

}  // namespace
}  // namespace windows::testing
