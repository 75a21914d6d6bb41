/*
 * Checks the title page of a chapter and the title of a consequence: which picture and words they
 * show, how leaving a page marks its scene as shown, and how a title follows the language.
 * MakePage joins a page's parts while hooks are held, and the next frame sets the page up, so
 * objectives and texts have to be in place before that frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "narrative/answers/scene_controller.h"
#include "narrative/text/text_fixture.h"
#include "narrative/text/title_pages.h"

namespace narrative {
namespace {

class TitlePagesTest : public testing::TextTest {
 protected:
  // The estates' objectives, each unlocked or not.
  void Estates(bool noble, bool cleric, bool bourgeois) {
    const std::pair<core::ObjectiveEnum, bool> estates[] = {{core::ObjectiveEnum::NobleObjective, noble},
                                                            {core::ObjectiveEnum::ClericObjective, cleric},
                                                            {core::ObjectiveEnum::BourgeoisObjective, bourgeois}};
    for (const auto& [name, unlocked] : estates) {
      core::Objective objective;
      objective.SetName(name);
      objective.SetUnlocked(unlocked);
      // The estates follow the sword objective that the base fixture has already put in the list,
      // so an estate's place there is not its picture's index.
      story->AllGameObjectives().push_back(objective);
    }
  }

  StartPictureHelper* MakePage(bool peace) {
    // The hold lasts until the function returns, so the pictures added at the end are there too
    // when the hooks run.
    const engine::World::HookHold hold(World());
    engine::Object& page = Place("TitlePage", {800, 600});
    auto* picture = page.AddComponent<engine::Image>();
    engine::Object& title = Place("Title", {600, 100}, &page);
    auto* helper = page.AddComponent<StartPictureHelper>();
    helper->Title = title.AddComponent<engine::Label>();
    helper->Picture = picture;
    helper->ItsPeaceChater = peace;
    // The order of these keys gives the picture index: 0 for noble, 1 for cleric, 2 for bourgeois.
    for (const char* key : {"noble", "cleric", "bourgeois"}) {
      helper->ChapterSprites.emplace_back(key, std::make_shared<engine::Picture>(std::make_shared<engine::Pixels>()));
    }
    return helper;
  }
};

// The highest index among the unlocked estates wins: cleric and bourgeois together give 2, noble
// and cleric give 1. With none unlocked the answer is -1, which is no valid index.
TEST(PeacePicture, TheLastUnlockedEstateDecides) {
  EXPECT_EQ(PeacePictureIndex(false, true, true), 2);
  EXPECT_EQ(PeacePictureIndex(true, true, false), 1);
  EXPECT_EQ(PeacePictureIndex(true, false, false), 0);
  EXPECT_EQ(PeacePictureIndex(false, false, false), -1);
}

TEST_F(TitlePagesTest, APeaceChapterPageShowsItsEstatesPictureAndTheScenesTitle) {
  WriteTexts("en", {{"Chapter1.Mill_Title", "The Mill in Winter"}});
  Mount();
  // Cleric and bourgeois are unlocked, so index 2 picks the third picture. The title key is the
  // active scene's name with _Title added.
  Estates(false, true, true);
  StartPictureHelper* page = MakePage(true);
  Frames();
  EXPECT_EQ(page->Picture->Source.Key(), "bourgeois");
  EXPECT_EQ(page->PageTitleKey, "Chapter1.Mill_Title");
  EXPECT_TRUE(Player().Sees("The Mill in Winter"));
}

TEST_F(TitlePagesTest, LeavingThePageMarksItsSceneAsShownOnlyWhenTheSceneIsListed) {
  StartPictureHelper* page = MakePage(false);
  Frames();
  EXPECT_FALSE(page->Picture->Source) << "outside the peace chapter the authored picture stays";
  game->SetOpenedSceneName("Chapter1.Mill");
  // The opened scene has a name but no entry in the list, and that raises an error instead of
  // adding one. Once an entry with the same name exists, the same call marks it.
  EXPECT_THROW(page->LoadNextScene(), engine::Error);
  game->ShowedScenesList().push_back({"Chapter1.Mill", false});
  page->LoadNextScene();
  EXPECT_TRUE(game->ShowedScenesList().front().IsShowed);
}

TEST_F(TitlePagesTest, AConsequenceTitleFollowsTheLanguage) {
  WriteTexts("en", {{"Chapter1.Mill_Title", "The Mill in Winter"}});
  WriteTexts("ru", {{"Chapter1.Mill_Title", "Мельница зимой"}});
  Mount();
  auto* controller = World().CreateObject("Controller").AddComponent<SceneController>();
  engine::Object& page = Place("ConsequenceTitle", {600, 100});
  auto* title = page.AddComponent<SetConsequenceTitle>();
  title->Title = page.AddComponent<engine::Label>();
  Frames();
  // The key arrives after the title was set up, so the handler is called by hand to read it. The
  // later switch to Russian needs no such call.
  controller->TitleKey = "Chapter1.Mill_Title";
  title->ChangeLanguageEventHandler();
  Frames();
  EXPECT_TRUE(Player().Sees("The Mill in Winter"));
  game->SetGameLanguage(core::Languages::Rus);
  Frames();
  EXPECT_TRUE(Player().Sees("Мельница зимой"));
}

}  // namespace
}  // namespace narrative
