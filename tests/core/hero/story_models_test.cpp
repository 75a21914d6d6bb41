/*
 * Checks what story entries do to the hero and when they are offered. ApplyChanges and
 * IsCasePossible take no manager as an argument, yet they act on the fixture's world, so the tests
 * set and read its parameters and records directly. An interlude is simply handed a model.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/hero/hero_fixture.h"
#include "core/hero/story_models.h"

namespace core::testing {
namespace {

class StoryModels : public HeroTest {
 protected:
  engine::Asset<Parameter> money = MakeParameter(ParametersList::Money, 0, 100);
  engine::Asset<Character> tommas = MakeCharacter(CharacterList::Tommas, "Tommas", "Tommas.Description");
  engine::Asset<Character> jeanne = MakeCharacter(CharacterList::Jeanne);
};

TEST_F(StoryModels, ChangesApplyParametersThenRelationsThenStatusesEachInOrder) {
  manager->Parameters.Money = 1;
  Record(CharacterList::Tommas, CharacterStatus::Acquaintance, 4);
  // Each change is limited by itself. The relation goes 4 + 3 = 7, stops at 5, then falls to 4;
  // one sum of +2 would end at 5.
  ApplyChanges({{money, -2}, {money, 5}}, {{tommas, 3}, {tommas, -1}},
               {{tommas, CharacterStatus::Friendship}, {jeanne, CharacterStatus::Interest}});
  // -2 stops at the minimum before +5 applies.
  EXPECT_EQ(manager->Parameters.Money, 5);
  EXPECT_EQ(FindRecord(Characters(), CharacterList::Tommas)->Relation, 4);
  EXPECT_EQ(FindRecord(Characters(), CharacterList::Tommas)->Status, CharacterStatus::Friendship);
  // A status for a character without a record creates it.
  ASSERT_NE(FindRecord(Characters(), CharacterList::Jeanne), nullptr);
  EXPECT_EQ(FindRecord(Characters(), CharacterList::Jeanne)->Status, CharacterStatus::Interest);
}

TEST_F(StoryModels, ARelationChangeForAStrangerIsTheCharacterErrorAndTheStatusesAreNotApplied) {
  // Nothing is rolled back: the money applied before the error stays. A status would have created
  // a record for Tommas, so the empty list shows that the statuses were never reached.
  EXPECT_THROW(ApplyChanges({{money, 3}}, {{jeanne, 1}}, {{tommas, CharacterStatus::Dead}}),
               engine::NullReferenceError);
  EXPECT_EQ(manager->Parameters.Money, 3);
  EXPECT_TRUE(Characters().empty());
}

TEST_F(StoryModels, ACaseIsOfferedWhileItsTurnHoldsAndItsConditionsWhenItAsksForThem) {
  Case offered;
  offered.SetByTurn({Operations::More, 3});
  offered.SetConditionByParam({{money, Operations::MoreEqual, 50}});
  turn = 4;
  // Money is still 0 here, but its condition does not count until the case asks for the check.
  EXPECT_TRUE(IsCasePossible(offered));
  turn = 3;
  EXPECT_FALSE(IsCasePossible(offered));
  turn = 4;
  offered.SetNeedCheckPossible(true);
  EXPECT_FALSE(IsCasePossible(offered));
  manager->Parameters.Money = 50;
  EXPECT_TRUE(IsCasePossible(offered));
}

TEST_F(StoryModels, AnInterludeShowsTheConversionOnlyWithoutChangesWhenAskedAndBeforeAnyYouthSkill) {
  Interlude interlude;
  ModelParameters hero;
  EXPECT_FALSE(interlude.ShowsConversion(hero));
  interlude.EnableConvertationParams = true;
  EXPECT_TRUE(interlude.ShowsConversion(hero));
  hero.Sabotage = 1;
  EXPECT_FALSE(interlude.ShowsConversion(hero));
  // Back to 0, so that only the status added next can explain the refusal.
  hero.Sabotage = 0;
  interlude.StatusValue.push_back({tommas, CharacterStatus::Good});
  EXPECT_FALSE(interlude.ShowsConversion(hero));
}

}  // namespace
}  // namespace core::testing
