/*
 * Takes one answer's record from scene file to button: the record is written in Lua with its
 * assets named by key, looked up through ScenesDatabase, and laid onto a fresh
 * ParameterButtonChanger by SetData. The checks then read the button field by field. One of them
 * goes back to the record, because SetData also changes what it reads from.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "narrative/answers/parameter_button_changer.h"
#include "narrative/text/scene_key_injector.h"
#include "narrative/text/scenes_database.h"
#include "narrative/text/text_fixture.h"

namespace narrative {
namespace {

using ::testing::ElementsAre;

// An answer's record as a scene file writes it, with its assets by name.
constexpr std::string_view kMill = R"(return {
  objects = {},
  data = SceneData {
    windowsData = {
      textControllerDatas = { { blocksData = { TextBlockData {} } } },
      parametersDatas = {
        ParametersData {
          Parameters = { { Value = 2 } }, parameterKeys = { "Curiosity" },
          Relations = { { Value = -1 } }, relationsKeys = { "Tommas" },
          DifficultConditions = true,
          OR_Condition = { Expression = "A", ByParameter = { { Value = { SecondValue = 3 } } } },
          difficultConditionByParameterKeys = { "Curiosity" },
          Checks = { true, false },
          NeedCheckPossible = true,
          ShowObjective = true, ObjectiveKey = "", ObjectiveKeys = { "Friend", "Miller" },
          EventKeys = { "Flood" },
          onEnableParameterDatas = {
            { gameObjectName = "Consequence", parameterName = "A", parameterValue = "1" },
            { gameObjectName = "Consequence", parameterName = "B", parameterValue = "2" } },
          onClickParameterDatas = { { gameObjectName = "Button", parameterName = "C", parameterValue = "3" } },
        },
      },
    },
  },
}
)";

class AnswerDataTest : public testing::TextTest {};

TEST_F(AnswerDataTest, AButtonGetsItsChangesConditionsObjectivesAndEventsFromItsRecord) {
  Write("story/Chapter1/Mill.lua", std::string(kMill));
  // Each key that the record names gets a file of its own; an empty table is enough, since the
  // checks compare keys and not what the assets hold.
  for (const char* asset : {"assets/parameters/Curiosity.lua", "assets/characters/Tommas.lua"})
    Write(asset, "return {}");
  for (const char* asset :
       {"assets/objectives/Friend.lua", "assets/objectives/Miller.lua", "assets/events/Flood.lua"}) {
    Write(asset, "return {}");
  }
  Mount();
  // Held by reference on purpose. SetData would resolve a copy just as well, and the check of the
  // record's OrCondition would then prove nothing about the one the database keeps.
  ParametersData& record = ScenesDatabase::Of(World()).GetParameterButtonData("Mill", false, 0);
  auto* button = World().CreateObject("Answer").AddComponent<ParameterButtonChanger>();
  record.SetData(*button);

  ASSERT_EQ(button->Parameters.size(), 1U);
  // The record keeps names and amounts in separate lists. The first entry of parameterKeys joins
  // the first of Parameters, so "Curiosity" and 2 arrive as one change; "Tommas" and -1 are joined
  // the same way.
  EXPECT_EQ(button->Parameters[0].Name.Key(), "Curiosity");
  EXPECT_EQ(button->Parameters[0].Value, 2);
  EXPECT_EQ(button->Relations.at(0).Character.Key(), "Tommas");
  EXPECT_TRUE(button->DifficultConditions);
  EXPECT_EQ(button->OR_Condition.Expression, "A");
  // The condition itself is written with a SecondValue of 3 and no parameter. The parameter comes
  // from difficultConditionByParameterKeys.
  EXPECT_EQ(button->OR_Condition.ByParameter.at(0).Value.ParamName.Key(), "Curiosity");
  // The difficulty check is resolved where it is stored, so it stays resolved for the rest of the run.
  EXPECT_EQ(record.OrCondition.ByParameter.at(0).Value.ParamName.Key(), "Curiosity");
  EXPECT_THAT(button->Checks, ElementsAre(true, false));
  EXPECT_TRUE(button->NeedCheckPossible);
  EXPECT_TRUE(button->ShowObjectives());
  EXPECT_FALSE(button->MainObjective()) << "an empty objective key gives no main objective";
  ASSERT_EQ(button->Objectives().size(), 2U);
  EXPECT_EQ(button->Objectives()[1].Key(), "Miller");
  ASSERT_EQ(button->Events().size(), 1U);
  EXPECT_EQ(button->Events()[0].Key(), "Flood");
  std::vector<std::string> changes;
  // The button gives one list for the record's two, so each change becomes a "name=value" string
  // and a single comparison covers content and order.
  for (const core::KeyChapterParameterModel& change : button->ParameterChanges()) {
    changes.push_back(change.Name + "=" + change.Value);
  }
  EXPECT_THAT(changes, ElementsAre("A=1", "B=2", "C=3")) << "those made on showing, then on confirming";
}

}  // namespace
}  // namespace narrative
