/*
 * Covers the rules that decide whether a scene may be entered. Entries are picked by scene name,
 * and each can test parameters, statuses, relations and objectives against the hero's state set up
 * in the fixture. Most tests hand their entries straight to SceneConditionsHold through Holds; the
 * last one stores them in a SceneConditionsCollector, the component reached through Instance, and
 * follows its lifetime.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/hero/hero_fixture.h"
#include "core/story/scene_conditions.h"
#include "support/log_capture.h"

namespace core::testing {
namespace {

class SceneConditions : public HeroTest {
 protected:
  SceneConditions() {
    manager->Parameters.Will = 4;
    Record(CharacterList::Tommas, CharacterStatus::Friendship, 3);
    Register({{ObjectiveEnum::Friend, true}, {ObjectiveEnum::Savior, false}});
  }

  bool Holds(std::vector<SceneCondition> entries, std::string_view scene = "Mill") {
    return SceneConditionsHold(entries, scene);
  }
};

TEST_F(SceneConditions, EachKindOfConditionTestsTheHerosState) {
  // Will is 4, so "at most 4" holds and "not 4" fails.
  EXPECT_TRUE(Holds({{"Mill", {{ParametersList::Will, Operations::LessEqual, 4}}}}));
  EXPECT_FALSE(Holds({{"Mill", {{ParametersList::Will, Operations::Not, 4}}}}));
  EXPECT_TRUE(Holds(
      {{.SceneName = "Mill", .ConditionsByStatus = {{CharacterList::Tommas, false, CharacterStatus::Friendship}}}}));
  // The true negates the status condition: Tommas is not Dead, so it holds. In the case above,
  // false asks for the status itself.
  EXPECT_TRUE(
      Holds({{.SceneName = "Mill", .ConditionsByStatus = {{CharacterList::Tommas, true, CharacterStatus::Dead}}}}));
  EXPECT_TRUE(Holds({{.SceneName = "Mill", .ConditionsByRelation = {{CharacterList::Tommas, Operations::More, 2}}}}));
  // More is strict: a relation of 3 passes against 2 but not against 3.
  EXPECT_FALSE(Holds({{.SceneName = "Mill", .ConditionsByRelation = {{CharacterList::Tommas, Operations::More, 3}}}}));
  // Not on an objective still locked holds, and on one earned fails.
  EXPECT_TRUE(Holds({{.SceneName = "Mill", .ConditionsByObjective = {{true, ObjectiveEnum::Savior}}}}));
  EXPECT_FALSE(Holds({{.SceneName = "Mill", .ConditionsByObjective = {{true, ObjectiveEnum::Friend}}}}));
}

TEST_F(SceneConditions, AllEntriesOfTheSceneMustHoldAndTheFirstThatFailsEndsTheQuestion) {
  const SceneCondition fails{"Mill", {{ParametersList::Will, Operations::More, 9}}};
  const SceneCondition holds{"Mill", {{ParametersList::Will, Operations::More, 1}}};
  // Evaluated, this one would fail on a character without a record.
  const SceneCondition faulty{.SceneName = "Mill",
                              .ConditionsByStatus = {{CharacterList::Jeanne, false, CharacterStatus::Good}}};
  // The entry for Ford would fail (4 > 9), but it belongs to another scene and is left out of the
  // answer.
  EXPECT_TRUE(Holds({holds, {"Ford", {{ParametersList::Will, Operations::More, 9}}}}));
  EXPECT_FALSE(Holds({holds, fails}));
  // The order of the entries matters. After a failing entry the faulty one is not reached and the
  // answer is false; after a holding entry it is evaluated and throws.
  EXPECT_FALSE(Holds({fails, faulty}));
  EXPECT_THROW(Holds({holds, faulty}), engine::NullReferenceError);
}

TEST_F(SceneConditions, ASceneWithoutAnyConditionOrEntryIsNotEntered) {
  EXPECT_FALSE(Holds({}));
  // An entry with no conditions does not open the scene; at least one real condition has to hold.
  // Below, "mill" finds no entry because scene names are compared with case.
  EXPECT_FALSE(Holds({{"Mill"}}));
  EXPECT_FALSE(Holds({{"Mill", {{ParametersList::Will, Operations::More, 1}}}}, "mill"));
}

TEST_F(SceneConditions, TheFirstCollectorMadeAnswersUntilItGoes) {
  engine::Object& first = world.CreateObject("Conditions");
  auto* collector = first.AddComponent<SceneConditionsCollector>();
  // The two Mill entries differ in outcome: 4 > 1 holds, but Tommas is not Dead. The question
  // therefore gets false, while FindCondition returns just the first entry, as a pointer into this
  // list.
  collector->SceneConditions = {{"Mill", {{ParametersList::Will, Operations::More, 1}}},
                                {"Mill", {}, {{CharacterList::Tommas, false, CharacterStatus::Dead}}}};
  auto* second = world.CreateObject("More conditions").AddComponent<SceneConditionsCollector>();
  EXPECT_EQ(SceneConditionsCollector::Instance(), collector);
  EXPECT_FALSE(collector->GetConditionBySceneName("Mill"));
  EXPECT_EQ(collector->FindCondition("Mill"), &collector->SceneConditions[0]);
  EXPECT_EQ(collector->FindCondition("Ford"), nullptr);
  world.Destroy(first);
  Frames();
  // The second collector is still alive but does not step into the place of the first. Instance
  // stays null until another collector is made, and then returns that one.
  EXPECT_EQ(SceneConditionsCollector::Instance(), nullptr);
  auto* third = world.CreateObject("Later conditions").AddComponent<SceneConditionsCollector>();
  EXPECT_EQ(SceneConditionsCollector::Instance(), third);
  EXPECT_NE(second, third);
}

}  // namespace
}  // namespace core::testing
