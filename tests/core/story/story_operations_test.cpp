/*
 * Runs Lua snippets against the operations that the story offers to its flow. The fixture exposes
 * them for the world and installs them in a sandbox; each test sets hero state in C++, asks for it
 * from Lua by name and checks the value that comes back. Names the state does not know surface in
 * C++ as engine errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/hero/hero_fixture.h"
#include "core/story/scene_conditions.h"
#include "core/story/story_operations.h"
#include "engine/content/lua_sandbox.h"
#include "engine/world/flow.h"

namespace core::testing {
namespace {

// The flow asks by name and hears statuses by name.
class StoryOperations : public HeroTest {
 protected:
  StoryOperations() {
    // Exposing comes first, so that the operations are there when the next line installs them in
    // the sandbox.
    ExposeStoryOperations(engine::FlowOperations::Of(world));
    engine::FlowOperations::Of(world).InstallInto(sandbox);
  }

  engine::Value Run(const std::string& script) { return sandbox.Run(script, "test"); }

  engine::LuaSandbox sandbox;
};

TEST_F(StoryOperations, TheFlowReadsTheHerosStateByName) {
  manager->Parameters.Will = 7;
  Record(CharacterList::Tommas, CharacterStatus::Friendship, 3);
  story->AllKeyParameters = {{"PeaceTree", "Family"}};
  Register({{ObjectiveEnum::Friend, true}});
  EXPECT_EQ(Run("return ParametersManager.GetParameterValue('Will')").AsInteger(), 7);
  EXPECT_EQ(Run("return ParametersManager.GetCharacterStatus('Tommas')").AsText(), "Friendship");
  EXPECT_EQ(Run("return ParametersManager.GetCharacterRelation('Tommas')").AsInteger(), 3);
  // Jeanne has no record in this test, and her relation reads as 0 instead of raising an error.
  EXPECT_EQ(Run("return ParametersManager.GetCharacterRelation('Jeanne')").AsInteger(), 0);
  EXPECT_TRUE(Run("return KeyChapterParametersController.GetObjectiveStatus('Friend')").AsBool());
  // The change works because PeaceTree is already in the list. It is made through one script and
  // read back by the next, as both act on the same story.
  Run("KeyChapterParametersController.ChangePeaceTree('Noble')");
  EXPECT_EQ(Run("return KeyChapterParametersController.GetKeyChapterParameterValue('PeaceTree')").AsText(), "Noble");
  // Lua counts from 1, so this is the first record, the one made for Tommas.
  EXPECT_EQ(Run("return CharacterParametersSerializeHelper.Characters()[1].Relation").AsInteger(), 3);
}

TEST_F(StoryOperations, TheFlowAsksSceneConditionsAndFates) {
  world.CreateObject("Conditions").AddComponent<SceneConditionsCollector>()->SceneConditions = {
      {"Mill", {{ParametersList::Will, Operations::More, 1}}}};
  // Will is set after the collector got its entries and still counts: the condition is evaluated
  // when asked, and 2 > 1 holds.
  manager->Parameters.Will = 2;
  Register({{ObjectiveEnum::СемьяРаспалась, true}});
  EXPECT_TRUE(Run("return SceneConditionsCollector.GetConditionBySceneName('Mill')").AsBool());
  EXPECT_TRUE(Run("return FinalsScenesConditionsHelper.GetCharacterSceneCondition('Robert', '070.010.020_RobertFate2')")
                  .AsBool());
  EXPECT_TRUE(
      Run("return FinalsScenesConditionsHelper.GetFamilySceneCondition('070.240.020_FateOfTheFamily2')").AsBool());
}

TEST_F(StoryOperations, AQuestionTheStateCannotAnswerIsAnErrorOfTheScript) {
  // Three kinds of bad question: an unknown character name, an objective that was not registered
  // and a call without its argument. Each has to reach the caller of Run as an engine::Error.
  EXPECT_THROW(Run("return ParametersManager.GetCharacterStatus('Nobody')"), engine::Error);
  EXPECT_THROW(Run("return KeyChapterParametersController.GetObjectiveStatus('Friend')"), engine::Error);
  EXPECT_THROW(Run("return KeyChapterParametersController.GetKeyChapterParameterValue()"), engine::Error);
}

}  // namespace
}  // namespace core::testing
