/*
 * Takes one scene from its Lua record to the effects of a pressed answer. The fixture writes the
 * record and its assets to disk before Start, then registers an objective and a key parameter. The
 * test builds two bare answers, lets a key injector fill them from the record, and clicks through
 * the second one, so that hero, story and consequence screen can be checked for what the record
 * said.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "narrative/answers/answer_page.h"
#include "narrative/consequences/scene_consequence_generator.h"
#include "narrative/text/scene_key_injector.h"
#include "narrative/text/text_controller.h"

namespace narrative::testing {
namespace {

using core::ObjectiveEnum;
using core::ParametersList;

// The scene "Main" as a story file gives it: its record holds what its answers change and earn, which the scene's
// key injector writes into the buttons when the scene is set up.
constexpr std::string_view kMain = R"(return {
  objects = {},
  data = { windowsData = {
    textControllerDatas = { { blocksData = { { textKey = "Main_Text_1" } } },
                            { blocksData = {} }, { blocksData = { { textKey = "Main_ConsequenceText_2_1" } } } },
    parametersDatas = {
      { NeedCheckPossible = true, Condition = { { ParamName = "Will", Operations = "More", SecondValue = 5 } } },
      { Parameters = { { Value = 2 } }, parameterKeys = { "Will" }, ShowObjective = true, ObjectiveKey = "Friend",
        onClickParameterDatas = { { parameterName = "Door", parameterValue = "Open" } } },
    },
  } },
})";

class SceneRecordTest : public AnswerPageTest {
 protected:
  SceneRecordTest() {
    folder.Write("story/Chapter1/Main.lua", std::string(kMain));
    folder.Write("assets/parameters/Will.lua", R"(return { ParameterName = "Will", MinValue = 0, MaxValue = 10 })");
    folder.Write("assets/objectives/Friend.lua", R"(return { Name = "Friend" })");
    Start({{"Main_Button_1", "Climb"},
           {"Main_Button_2", "Call"},
           {"Main_Text_1", "By the mill."},
           {"Main_ConsequenceText_2_1", "Tommas comes."},
           {"SwordNobleEl", "el"}});
    Register({{ObjectiveEnum::Friend, false}});
    // Door begins as "Shut", so finding "Open" after the press shows that the answer wrote it.
    story->AllKeyParameters = {{"Door", "Shut"}};
  }
};

TEST_F(SceneRecordTest, TheRecordLocksOneAnswerAndTheOtherChangesAndEarnsWhatItSays) {
  // Both set-up functions do nothing, so the condition, the changes and the objective checked
  // below come from the record.
  BuildPage({[](ParameterButtonChanger&) {}, [](ParameterButtonChanger&) {}});
  engine::Object& consequence = world.CreateObject("Consequence2", canvas);
  consequence.SetActive(false);
  SceneKeyInjector* keys = nullptr;
  {
    // The hold spans the wiring, so the injector and the generator have their fields filled before
    // their hooks run.
    const engine::World::HookHold hold(world);
    consequence.AddComponent<SceneConsequenceGenerator>();
    Answer(2).Consequence = &consequence;
    engine::Object& injector = world.CreateObject("Keys", canvas);
    keys = injector.AddComponent<SceneKeyInjector>();
    keys->SceneTitle = controller;
    // Order matters: the first entry of parametersDatas, which asks for Will, goes to Answer(1),
    // and the second, with the changes, to Answer(2).
    for (ParameterButtonChanger* answer : answers) keys->Buttons.emplace_back(answer);
  }
  Frames();
  keys->Init();
  Frames();
  EXPECT_FALSE(Answer(1).GetButtonInteractbleStatus()) << "its record asks for Will above 5";
  ASSERT_TRUE(player.Click(Answer(2).GetObject()));
  ASSERT_TRUE(player.Click(Confirm(2)));
  Frames(2);
  EXPECT_EQ(hero->GetParameterValue(ParametersList::Will), 2);
  EXPECT_EQ(story->GetKeyChapterParameterValue("Door"), "Open");
  auto* generator = consequence.GetComponent<SceneConsequenceGenerator>();
  EXPECT_TRUE(generator->ShowObjective);
  ASSERT_TRUE(generator->Objective);
  EXPECT_EQ(generator->Objective->Name(), ObjectiveEnum::Friend) << "the press hands the objective on";
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace narrative::testing
