/*
 * Pins down when an answer is open to the player, given the hero's parameters, relations, statuses
 * and objectives. The fixture fixes one known state, each page test writes conditions into an
 * answer through BuildPage, and BuildPage then runs the answer's Init, which fills the result
 * lists the tests read back. State that a set-up should see therefore has to be in place before
 * BuildPage, or be followed by another Init. The last test calls the expression helpers directly
 * and needs no page.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "narrative/answers/answer_page.h"
#include "narrative/answers/difficult_condition.h"
#include "narrative/answers/text_color_swapper.h"
#include "support/log_capture.h"

namespace narrative::testing {
namespace {

using core::CharacterList;
using core::CharacterStatus;
using core::ObjectiveEnum;
using core::Operations;
using core::ParametersList;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The hero: Will 3, Tommas at -2 and Good, the objective Friend earned and Savior not.
class AnswerConditionsTest : public AnswerPageTest {
 protected:
  // The asset members have initialisers, so they are ready before this body runs and will.Get()
  // can be used in it. Main_Button_1 and Main_Button_2 are the text terms for a page of up to two
  // answers.
  AnswerConditionsTest() {
    Start({{"Main_Button_1", "One"}, {"Main_Button_2", "Two"}, {"SwordNobleEl", "el"}});
    Register({{ObjectiveEnum::Friend, true}, {ObjectiveEnum::Savior, false}});
    hero->SetParameterValue(*will.Get(), 3);
    Record(CharacterList::Tommas, CharacterStatus::Good, -2);
  }

  // The asset holds its own copy of the objective as it stands at the call, so a later Register
  // does not show in it. The lookup's result is dereferenced, so the name has to be one the story
  // knows.
  engine::Asset<core::Objective> ObjectiveAsset(ObjectiveEnum name) const {
    return {engine::EnumName(name), std::make_shared<core::Objective>(*story->GetObjectiveByName(name))};
  }

  engine::Asset<core::Parameter> will = Parameter(ParametersList::Will, 0, 10);
  engine::Asset<core::Character> tommas = Character(CharacterList::Tommas);
};

TEST_F(AnswerConditionsTest, EachKindOfConditionLocksOrUnlocks) {
  using Author = std::function<void(ParameterButtonChanger&)>;
  // Conditions runs as the answer's author, before Init, and Unlocked is the state expected after
  // it. What labels the row when an expectation fails.
  struct Row {
    std::string What;
    Author Conditions;
    bool Unlocked;
  };
  // The rows sit on the edges of the fixture's state: with Will at 3, "more than 3" fails and "at
  // least 3" holds; with Tommas at -2, "at most 0" and "not 0" hold and "above 0" fails.
  const std::vector<Row> rows{
      {"no conditions at all", [](ParameterButtonChanger&) {}, true},
      {"Will more than 3",
       [&](auto& a) {
         a.Condition = {{will, Operations::More, 3}};
       },
       false},
      {"Will at least 3",
       [&](auto& a) {
         a.Condition = {{will, Operations::MoreEqual, 3}};
       },
       true},
      {"relation at most 0",
       [&](auto& a) {
         a.ConditionByRelations = {{tommas, Operations::LessEqual, 0}};
       },
       true},
      {"relation not 0",
       [&](auto& a) {
         a.ConditionByRelations = {{tommas, Operations::Not, 0}};
       },
       true},
      {"relation above 0",
       [&](auto& a) {
         a.ConditionByRelations = {{tommas, Operations::More, 0}};
       },
       false},
      {"Tommas not dead",
       [&](auto& a) {
         // The middle field turns the test round: with true the condition holds while the status
         // differs, and Good is not Dead. With false, as in the next row, the status has to match.
         a.ConditionsByStatus = {{tommas, true, CharacterStatus::Dead}};
       },
       true},
      {"Tommas dead",
       [&](auto& a) {
         a.ConditionsByStatus = {{tommas, false, CharacterStatus::Dead}};
       },
       false},
      {"Friend earned",
       [&](auto& a) {
         // With the flag false, an earned objective satisfies the condition: Friend was registered
         // as true and opens the answer, while Savior was registered as false and locks it.
         a.ConditionByObjectives = {{false, ObjectiveAsset(ObjectiveEnum::Friend)}};
       },
       true},
      {"Savior earned",
       [&](auto& a) {
         a.ConditionByObjectives = {{false, ObjectiveAsset(ObjectiveEnum::Savior)}};
       },
       false},
  };
  for (const Row& row : rows) {
    BuildPage({[&](ParameterButtonChanger& answer) {
      // Checking is switched on even for the row without conditions, so that row shows that empty
      // condition lists leave an answer open.
      answer.NeedCheckPossible = true;
      row.Conditions(answer);
    }});
    EXPECT_EQ(Answer(1).GetButtonInteractbleStatus(), row.Unlocked) << row.What;
    // The first argument tells whether the answer is the pressed one; nothing has been pressed
    // here, so it is false for every row.
    EXPECT_EQ(TextOf(1).Tint, AnswerTextColor(false, row.Unlocked)) << row.What;
    // ConditionIcon may be null, and then the row asks nothing of it.
    EXPECT_TRUE(Answer(1).ConditionIcon ? Answer(1).ConditionIcon->GetObject().IsActiveSelf() : true) << row.What;
    // The answers are raw pointers to components under the canvas, and BuildPage appends to the
    // list. Without the clear, Answer(1) in the next round would still be the destroyed one.
    world.Destroy(*canvas);
    answers.clear();
    Frames();
  }
}

TEST_F(AnswerConditionsTest, TheOrConditionHoldsWhenOneOfItsNamedLettersHolds) {
  const auto orOf = [&](std::string expression, bool c) {
    // The author runs after orOf has returned, so the expression and c are captured by value;
    // references to them would dangle.
    return [=, this](ParameterButtonChanger& answer) {
      answer.NeedCheckPossible = true;
      answer.DifficultConditions = true;
      answer.OR_Condition.Expression = expression;
      answer.OR_Condition.ByParameter = {{"A", {will, Operations::More, 5}}};
      answer.OR_Condition.ByRelation = {{"B", {tommas, Operations::Less, 0}}};
      // Here c is the result wanted from term C. Tommas is Good, so the inverting flag !c makes
      // the term true for c = true and false for c = false.
      answer.OR_Condition.ByStatus = {{"C", {tommas, !c, CharacterStatus::Good}}};
    };
  };
  // In the first answer A is 3 > 5, false, and B is -2 < 0, true, so "A B" holds. The second
  // expression names A alone, so neither B nor C can open it.
  BuildPage({orOf("A B", false), orOf("A", true)});
  EXPECT_TRUE(Answer(1).GetButtonInteractbleStatus()) << "A fails, B holds";
  EXPECT_FALSE(Answer(2).GetButtonInteractbleStatus()) << "C holds but is not named";
  EXPECT_THAT(Answer(2).OR_Condition.Comparisons(), Contains(std::pair<const std::string, bool>("C", true)))
      << "every term is evaluated";
}

TEST_F(AnswerConditionsTest, GodModeUnlocksEveryAnswerAndKeepsTheFailingResults) {
  game->GodMode = true;
  BuildPage({[&](ParameterButtonChanger& answer) {
    answer.NeedCheckPossible = true;
    answer.Condition = {{will, Operations::More, 5}};
  }});
  EXPECT_TRUE(Answer(1).GetButtonInteractbleStatus());
  // 3 > 5 still leaves its false in Checks; god mode changes the outcome and not the recorded
  // result.
  EXPECT_THAT(Answer(1).Checks, ElementsAre(false));
}

// The scene's key injector sets the answers up again whenever a consequence text starts; each set-up evaluates
// afresh.
TEST_F(AnswerConditionsTest, ASecondSetUpStartsFromEmptyResults) {
  // All four conditions hold at the first set-up: 3 > 1, -2 < 0, Tommas is Good and Friend is
  // earned.
  BuildPage({[&](ParameterButtonChanger& answer) {
    answer.NeedCheckPossible = true;
    answer.Condition = {{will, Operations::More, 1}};
    answer.ConditionByRelations = {{tommas, Operations::Less, 0}};
    answer.ConditionsByStatus = {{tommas, false, CharacterStatus::Good}};
    answer.ConditionByObjectives = {{false, ObjectiveAsset(ObjectiveEnum::Friend)}};
  }});
  // The relation stays at -2, so the status check is the one result that should change.
  Record(CharacterList::Tommas, CharacterStatus::Dead, -2);
  Answer(1).Init();
  // ElementsAre wants exactly one entry, so a second Init that appended to the old results would
  // fail here with two.
  EXPECT_THAT(Answer(1).Checks, ElementsAre(true));
  EXPECT_THAT(Answer(1).ChecksByRelation, ElementsAre(true));
  EXPECT_THAT(Answer(1).ChecksByStatus, ElementsAre(false)) << "the state as it is now";
  EXPECT_THAT(Answer(1).ChecksByObjective, ElementsAre(true));
  EXPECT_FALSE(Answer(1).GetButtonInteractbleStatus());
}

// A letter used twice, or an expression that names a letter no term has, is a fault of the scene's content: the
// answer stays locked and the error names it.
TEST_F(AnswerConditionsTest, AnOrConditionThatBreaksTheLetterRulesIsAnErrorNamingTheAnswer) {
  // Second is the letter of the relation term; the parameter term has the letter A in each row.
  struct Row {
    std::string What;
    std::string Expression;
    std::string Second;
  };
  for (const Row& row :
       {Row{"a letter twice", "A", "A"}, Row{"a double space", "A  B", "B"}, Row{"a letter of no term", "A Z", "B"}}) {
    // The capture starts before BuildPage because Init, which reads the expression, runs inside
    // that call.
    testing_support::LogCapture errors;
    BuildPage({[&](ParameterButtonChanger& answer) {
      answer.NeedCheckPossible = true;
      answer.DifficultConditions = true;
      answer.OR_Condition.Expression = row.Expression;
      // Both terms hold, 3 < 5 and -2 < 0, so the lock can come only from the broken letters and
      // not from a failed comparison.
      answer.OR_Condition.ByParameter = {{"A", {will, Operations::Less, 5}}};
      answer.OR_Condition.ByRelation = {{row.Second, {tommas, Operations::Less, 0}}};
    }});
    // Answer1 is the name BuildPage gives the first answer's object.
    EXPECT_THAT(errors.Lines(), Contains(HasSubstr("Answer1"))) << row.What;
    EXPECT_FALSE(Answer(1).GetButtonInteractbleStatus()) << row.What;
    world.Destroy(*canvas);
    answers.clear();
    Frames();
  }
}

// The empty piece in "A  B" is what makes a double space an error in a page: it matches no term's
// letter. An empty expression gives one empty piece, not an empty list. The last line shows that a
// true letter the expression leaves out does not count.
TEST(OrExpressions, AnExpressionSplitsAtEverySpaceKeepingEmptyPieces) {
  EXPECT_THAT(ExpressionPieces("A  B"), ElementsAre("A", "", "B"));
  EXPECT_THAT(ExpressionPieces(""), ElementsAre(""));
  EXPECT_TRUE(OrOfLetters("A B", {{"A", false}, {"B", true}}));
  EXPECT_FALSE(OrOfLetters("A", {{"A", false}, {"B", true}}));
}

}  // namespace
}  // namespace narrative::testing
