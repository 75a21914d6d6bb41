#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/managers/game_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/text/label.h"
#include "windows/story/story_reader.h"

namespace windows::testing {
namespace {

using core::CharacterList;
using core::ParametersList;

// The road of the first chapter, which the reader of the second has already travelled.
const std::vector<std::string> kFirstChapter = {"Ch1_TheRiver",          "Ch1_ChapterStart", "Ch1_EelsAtTheWeir",
                                                "Ch1_DrownedClerksGirl", "Ch1_ThinIce",      "Ch1_GrandfathersSeal",
                                                "Ch1_LampProcession",    "Ch1_ChapterFinal"};

// The school years read through, as a reader who has finished the first chapter reads them: the title page, the
// start book, the six scenes with one Click each, and the final book.
class SecondChapterTest : public StoryReader {
 protected:
  // A new game whose first chapter has been read: its scenes are shown and its years have passed.
  void StartTheSecondChapter(core::Languages language) {
    StartNewGame(language, [] {
      core::GameManager& manager = *core::GameManager::Instance();
      for (const std::string& scene : kFirstChapter) manager.ShowedScenesList().push_back({scene, true});
      manager.GameManagerSerializer.SetCurrentYear(1125);
    });
  }

  static const std::string& Flag(std::string_view name) {
    return core::KeyChapterParametersController::Initiate()->GetKeyChapterParameterValue(name);
  }

  // Reads a scene's text to its answers, takes answer `k` and reads its pages until `next` comes; keeps the
  // scene's look under `shots` when named.
  void ReadAndChoose(const std::string& scene, int k, const std::string& next, const std::string& shots) {
    ReachScene(scene);
    if (!shots.empty()) Shot(scene + "_text_" + shots);
    ReadToTheAnswers();
    WaitForTheAnswers();
    if (!shots.empty()) Shot(scene + "_answers_" + shots);
    Choose(k);
    ReadTheConsequences(next, /*untilSaved=*/false, shots.empty() ? "" : scene + "_" + shots);
  }

  // The road of one reader: a cunning child who reads the ledger, climbs the Tollhouse roof, listens to the
  // preacher and speaks for Teodor.
  void ReadTheSecondChapter(const std::string& shots) {
    ASSERT_TRUE(WaitFor("TitleCanvas/Page/Tap", 100'000));
    ASSERT_TRUE(player->WaitUntil([this] { return player->Pressable(*player->Find("TitleCanvas/Page/Tap")); }, 600,
                                  "the title page"));
    EXPECT_EQ(core::GameManager::Instance()->Chapter(), 2);
    EXPECT_EQ(core::GameManager::Instance()->GameManagerSerializer.CurrentYear(), 1126) << "the hero is eight";
    const auto* title =
        player->Find("TitleCanvas/Page/Book/RightPage/TitlePage/Title/Text")->GetComponent<engine::Label>();
    EXPECT_NE(title->Text, "Ch2_TitlePage_Title") << "the title page shows its title, not its term";
    if (!shots.empty()) {
      player->Wait(1.5);
      Shot("Ch2_TitlePage_" + shots);
    }
    ASSERT_TRUE(player->Click("TitleCanvas/Page/Tap"));
    PassTheBook("Ch2_ChapterStart", shots);

    // 2.1: trade answers with Kip.
    const int kip = Person(CharacterList::Tommas).Relation;
    ReadAndChoose("Ch2_GrammarWarden", 2, "Ch2_Joss", shots);
    EXPECT_EQ(TakeClicks(), 7) << "the name entry, the disclaimer, the marks, the intro, the title page, the book and "
                                  "the scene";
    EXPECT_EQ(Value(ParametersList::Cunning), 1);
    EXPECT_EQ(Person(CharacterList::Tommas).Relation, kip + 1);

    // 2.2: take Grandfather's key; Joss is born whatever is chosen, and his birth is announced.
    ReadAndChoose("Ch2_Joss", 3, "Ch2_GrandfathersChest", shots);
    EXPECT_EQ(TakeClicks(), 1);
    EXPECT_EQ(Value(ParametersList::Cunning), 2);
    EXPECT_EQ(Person(CharacterList::NatanVarnel).Status, core::CharacterStatus::Good);
    EXPECT_GE(popupsPressed, 1) << "the birth's event popup";

    // 2.3: Grandfather's funeral opens the scene; a cunning child may read the ledger though not curious.
    const int popups = popupsPressed;
    ReachScene("Ch2_GrandfathersChest");
    if (!shots.empty()) Shot("Ch2_GrandfathersChest_text_" + shots);
    EXPECT_EQ(popupsPressed, popups + 1) << "the funeral's popup, before the text";
    ReadToTheAnswers();
    WaitForTheAnswers();
    EXPECT_EQ(Value(ParametersList::Curiosity), 0);
    EXPECT_TRUE(Answer(1).GetButtonInteractbleStatus()) << "Cunning is enough for the ledger";
    if (!shots.empty()) Shot("Ch2_GrandfathersChest_answers_" + shots);
    Choose(1);
    ReadTheConsequences("Ch2_LissOnTheFerry", false, shots.empty() ? "" : "Ch2_GrandfathersChest_" + shots);
    EXPECT_EQ(TakeClicks(), 1);
    EXPECT_EQ(Flag("QuellLedger"), "Yes");
    EXPECT_TRUE(
        core::KeyChapterParametersController::Initiate()->GetObjectiveStatus(core::ObjectiveEnum::УликиПротивОттона));
    EXPECT_EQ(Person(CharacterList::GregorVarnel).Status, core::CharacterStatus::Dead);

    // 2.4: the roof; the Viceroy is named as the answer's pages are shown.
    EXPECT_EQ(Flag("Viceroy"), "None");
    ReadAndChoose("Ch2_LissOnTheFerry", 2, "Ch2_RopewalkFire", shots);
    EXPECT_EQ(TakeClicks(), 1);
    EXPECT_EQ(Flag("Viceroy"), "GuyTempest");
    EXPECT_EQ(Person(CharacterList::GuyTempest).Relation, 1);

    // 2.5: the pump needs a disciplined child, which this one is not; listen to the preacher.
    ReachScene("Ch2_RopewalkFire");
    if (!shots.empty()) Shot("Ch2_RopewalkFire_text_" + shots);
    ReadToTheAnswers();
    WaitForTheAnswers();
    EXPECT_FALSE(Answer(2).GetButtonInteractbleStatus()) << "locked by Discipline";
    if (!shots.empty()) Shot("Ch2_RopewalkFire_answers_" + shots);
    const int wrath = Value(ParametersList::GWrath);
    Choose(3);
    ReadTheConsequences("Ch2_TeodorsOath", false, shots.empty() ? "" : "Ch2_RopewalkFire_" + shots);
    EXPECT_EQ(TakeClicks(), 1);
    EXPECT_EQ(Value(ParametersList::GWrath), wrath + 1);
    EXPECT_EQ(Person(CharacterList::Lennart).Relation, 2);

    // 2.6: Caspar is a stranger, so Teodor cannot be taken to him; speak for the enlisting.
    ReachScene("Ch2_TeodorsOath");
    if (!shots.empty()) Shot("Ch2_TeodorsOath_text_" + shots);
    ReadToTheAnswers();
    WaitForTheAnswers();
    EXPECT_FALSE(Answer(3).GetButtonInteractbleStatus()) << "locked by Caspar's goodwill";
    if (!shots.empty()) Shot("Ch2_TeodorsOath_answers_" + shots);
    const int teodor = Person(CharacterList::StefanElVarnel).Relation;
    Choose(1);
    ReadTheConsequences("Ch2_ChapterFinal", false, shots.empty() ? "" : "Ch2_TeodorsOath_" + shots);
    EXPECT_EQ(Person(CharacterList::StefanElVarnel).Relation, teodor + 2);

    PassTheBook("Ch2_ChapterFinal", shots);
    ASSERT_TRUE(WaitForScene("Ch3_TitlePage", true, 100'000)) << "the third chapter follows";
    EXPECT_EQ(TakeClicks(), 2) << "the last scene and the final book";
    EXPECT_EQ(core::GameManager::Instance()->GameManagerSerializer.CurrentYear(), 1134)
        << "the hero was thirteen, and three years pass on the way into the third chapter";
  }
};

TEST_F(SecondChapterTest, ReadsThroughFromItsTitlePageToItsFinalBookWithOneClickEach) {
  StartTheSecondChapter(core::Languages::Eng);
  ASSERT_NO_FATAL_FAILURE(ReadTheSecondChapter("en"));
  EXPECT_TRUE(player->NoErrors());
}

// Every page of the chapter, in the scripts whose lengths differ most from English, fits the page it is shown on.
class SecondChapterInLanguages : public SecondChapterTest, public ::testing::WithParamInterface<core::Languages> {};

TEST_P(SecondChapterInLanguages, EveryPageFits) {
  StartTheSecondChapter(GetParam());
  ASSERT_NO_FATAL_FAILURE(ReadTheSecondChapter(GetParam() == core::Languages::Rus ? "ru" : "ja"));
  EXPECT_TRUE(player->NoErrors());
}

INSTANTIATE_TEST_SUITE_P(Languages, SecondChapterInLanguages,
                         ::testing::Values(core::Languages::Rus, core::Languages::Jap));

}  // namespace
}  // namespace windows::testing
