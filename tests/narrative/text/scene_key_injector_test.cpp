/*
 * Checks how SceneKeyInjector fills a scene from its name: the name is the prefix of the terms,
 * the terms decide how many answers and text blocks there are, and the scene's record supplies
 * their data. Each test calls Build with the terms it wants, lets a frame pass and then calls
 * Init. Consequence texts are built later for a chosen answer, or by Init itself when the scene is
 * resumed on its consequence page.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "narrative/answers/parameter_button_changer.h"
#include "narrative/answers/scene_controller.h"
#include "narrative/consequences/scene_consequence_generator.h"
#include "narrative/text/scene_key_injector.h"
#include "narrative/text/scenes_database.h"
#include "narrative/text/text_controller.h"
#include "narrative/text/text_fixture.h"

namespace narrative {
namespace {

using ::testing::ElementsAre;

// The scene's record: its main text, the consequence texts of its first two answers, and their buttons.
constexpr std::string_view kMill = R"(return {
  objects = {},
  data = SceneData {
    windowsData = {
      textControllerDatas = {
        { blocksData = { TextBlockData { textKey = "Chapter1.Mill_Text_1" }, TextBlockData { textKey = "Chapter1.Mill_Text_2" } } },
        { blocksData = { TextBlockData {} } },
        { blocksData = { TextBlockData { textKey = "Chapter1.Mill_ConsequenceText_2_1" },
                         TextBlockData { textKey = "Chapter1.Mill_ConsequenceText_2_2" },
                         TextBlockData { textKey = "Chapter1.Mill_ConsequenceText_2_3" } } },
      },
      parametersDatas = {
        ParametersData { NeedCheckPossible = false },
        ParametersData { EventKeys = { "Flood" } },
      },
    },
  },
}
)";

// Reduces the blocks to their term keys, so that number and order are compared in one step.
std::vector<std::string> Keys(const std::vector<core::TextBlock>& blocks) {
  std::vector<std::string> keys;
  for (const core::TextBlock& block : blocks) keys.push_back(block.SpeechByKey);
  return keys;
}

class SceneKeyInjectorTest : public testing::TextTest {
 protected:
  // Puts up a whole scene for the given terms. With consequenceShown the consequence page starts
  // active, as in a game resumed after an answer was chosen.
  void Build(std::map<std::string, std::string> texts, bool consequenceShown = false) {
    // A test's own title would win, as emplace leaves an existing key alone.
    texts.emplace("Chapter1.Mill_Title", "The Mill");
    WriteTexts("en", texts);
    // The file bears the scene's full name, chapter included, because that name is also the prefix
    // of every term.
    Write("story/Chapter1/Chapter1.Mill.lua", std::string(kMill));
    Write("assets/events/Flood.lua", "return {}");
    Mount();
    // Held until Build returns, so that the objects and the links between them are all in place by
    // the time it is released.
    const engine::World::HookHold hold(World());
    engine::Object& scene = Place("Scene", {1920, 1080});
    injector = scene.AddComponent<SceneKeyInjector>();
    book = &Place("Book", {100, 100}, &scene);
    controller = Place("Controller", {10, 10}, &scene).AddComponent<SceneController>();
    main = MakeText("MainText", &scene, false);
    engine::Object& consequencePage = Place("ConsequencePage", {600, 400}, &scene);
    consequence = MakeText("ConsequenceText", &consequencePage, true);
    consequencePage.SetActive(consequenceShown);
    // Four buttons stand ready whatever the terms say, while the record describes only two
    // answers. Objects and terms count from 1 and the Buttons list from 0, so "Answer2" is
    // Buttons[1].
    for (int i = 1; i <= 4; ++i) {
      engine::Object& button = Place("Answer" + std::to_string(i), {300, 60}, &scene);
      auto* changer = button.AddComponent<ParameterButtonChanger>();
      engine::Object& page = Place("Consequence", {10, 10}, &button);
      page.AddComponent<SceneConsequenceGenerator>();
      page.SetActive(false);
      changer->Consequence = &page;
      injector->Buttons.emplace_back(changer);
    }
    injector->SceneTitle = controller;
    injector->MainTextBlock = main;
    injector->ConsequenceTextBlock = consequence;
    injector->MainText = &main->GetObject();
    injector->ConsequenceObject = &consequencePage;
  }

  // Adds the label before the controller that works on it. The portrait is made as a sibling and
  // hidden, so the controller has one to refer to without it being seen.
  TextController* MakeText(const std::string& name, engine::Object* parent, bool isConsequence) {
    engine::Object& object = Place(name, {600, 400}, parent);
    object.AddComponent<engine::Label>()->PageMode = true;
    auto* text = object.AddComponent<TextController>();
    text->ItsConsequence = isConsequence;
    text->Portret = &Place(name + "Portrait", {10, 10}, parent);
    text->Portret->SetActive(false);
    return text;
  }

  // Null until Build has run; the objects themselves belong to the world.
  SceneKeyInjector* injector = nullptr;
  engine::Object* book = nullptr;
  SceneController* controller = nullptr;
  TextController* main = nullptr;
  TextController* consequence = nullptr;
};

// The terms exist for answers 1, 2 and 4. Counting stops at the missing 3, which gives two
// answers, and the fourth button gets no key.
TEST_F(SceneKeyInjectorTest, AnswersAreCountedUpToTheFirstMissingTerm) {
  Build({{"Chapter1.Mill_Button_1", "Stay"},
         {"Chapter1.Mill_Button_2", "Go"},
         {"Chapter1.Mill_Button_4", "Hide"},
         {"Chapter1.Mill_Text_1", "The wheel stood still."},
         {"Chapter1.Mill_Text_2", "Night fell."}});
  Frames();
  injector->Init();
  EXPECT_EQ(injector->MasterKey, "Chapter1.Mill");
  EXPECT_EQ(injector->ButtonsCount(), 2);
  EXPECT_EQ(injector->Buttons[1]->ButtonTextKey, "Chapter1.Mill_Button_2");
  EXPECT_EQ(injector->Buttons[3]->ButtonTextKey, "") << "the fourth answer lies beyond the gap";
  EXPECT_EQ(controller->TitleKey, "Chapter1.Mill_Title");
  EXPECT_THAT(Keys(main->TextBlock), ElementsAre("Chapter1.Mill_Text_1", "Chapter1.Mill_Text_2"));
  EXPECT_EQ(main->BlocksData.BlocksData.size(), 2U);
}

TEST_F(SceneKeyInjectorTest, ASceneWithoutAFirstAnswerGetsNoTitleAndNoText) {
  Build({{"Chapter1.Mill_Button_2", "Go"}, {"Chapter1.Mill_Text_1", "The wheel stood still."}});
  Frames();
  // Cleared after the frame and right before Init, so a title found afterwards could only have
  // come from this call.
  controller->TitleKey.clear();
  injector->Init();
  EXPECT_EQ(injector->ButtonsCount(), 0);
  EXPECT_EQ(controller->TitleKey, "");
  EXPECT_TRUE(main->TextBlock.empty());
}

TEST_F(SceneKeyInjectorTest, AnAnswersConsequenceTextHasABlockForEachOfItsTerms) {
  Build({{"Chapter1.Mill_Button_1", "Stay"},
         {"Chapter1.Mill_Button_2", "Go"},
         {"Chapter1.Mill_Text_1", "The wheel stood still."},
         {"Chapter1.Mill_ConsequenceText_2_1", "You go."},
         {"Chapter1.Mill_ConsequenceText_2_2", "The river is high."},
         {"Chapter1.Mill_ConsequenceText_2_3", "You come back."}});
  Frames();
  injector->Init();
  // Takes the answer's number, counted from 1. Text 0 of the record is the main one, so answer 2
  // has its consequence at index 2, the third entry, and its button data at index 1, the second.
  injector->GenerateConsequenceText(2);
  EXPECT_THAT(Keys(consequence->TextBlock),
              ElementsAre("Chapter1.Mill_ConsequenceText_2_1", "Chapter1.Mill_ConsequenceText_2_2",
                          "Chapter1.Mill_ConsequenceText_2_3"));
  // The consequence page is inactive, hence the true in the search. The events of the answer's
  // record have to end up on this generator.
  auto* generator = injector->Buttons[1]->Consequence->GetComponentInChildren<SceneConsequenceGenerator>(true);
  ASSERT_EQ(generator->Events.size(), 1U);
  EXPECT_EQ(generator->Events[0].Key(), "Flood");
  EXPECT_THROW(injector->GenerateConsequenceText(5), std::exception);
}

TEST_F(SceneKeyInjectorTest, AResumedConsequenceBuildsTheLastAnswersTextAndHidesTheBook) {
  Build({{"Chapter1.Mill_Button_1", "Stay"},
         {"Chapter1.Mill_Button_2", "Go"},
         {"Chapter1.Mill_Text_1", "The wheel stood still."},
         {"Chapter1.Mill_ConsequenceText_2_1", "You go."}},
        true);
  // Set before Init, which reads the last chosen answer to decide whose consequence to build. No
  // test code calls GenerateConsequenceText here.
  game->SetLastSelectedOption(2);
  Frames();
  injector->Init();
  // The record holds three blocks for this consequence, but only the first has a term in this
  // test. The number of blocks follows the terms.
  EXPECT_THAT(Keys(consequence->TextBlock), ElementsAre("Chapter1.Mill_ConsequenceText_2_1"));
  EXPECT_FALSE(book->IsActiveSelf());
}

TEST_F(SceneKeyInjectorTest, MoreAnswerTermsThanButtonsEndTheInjection) {
  Build({{"Chapter1.Mill_Button_1", "1"},
         {"Chapter1.Mill_Button_2", "2"},
         {"Chapter1.Mill_Button_3", "3"},
         {"Chapter1.Mill_Button_4", "4"},
         {"Chapter1.Mill_Button_5", "5"}});
  Frames();
  // Five terms follow each other without a gap, so the count goes on to 5 and asks for a button
  // that the list of four does not have.
  EXPECT_THROW(injector->Init(), std::out_of_range);
}

}  // namespace
}  // namespace narrative
