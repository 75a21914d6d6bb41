/*
 * Plays the consequence panel the way a player does and checks the texts on its pages, the windows
 * it announces and the moment it lets the scene go on. A test stores the values as they stand
 * after the consequence, calls ShowPanel with the changes, runs a frame and then steps through
 * with PressNext. A panel in a popup and one that is the whole scene end differently, and the
 * first two tests cover one each.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events.h"
#include "narrative/consequences/consequence_fixture.h"
#include "narrative/events.h"
#include "ui/tooltip_views.h"

namespace narrative::testing {
namespace {

using core::CharacterList;
using core::CharacterStatus;
using core::ParameterCategory;
using core::ParametersList;
using ::testing::ElementsAre;

class UniversalPanel : public ConsequenceTest {
 protected:
  // These are the values after the change, and the panel must not add the change again: Mark
  // stands at -2, so a change of -1 reads "Now -2", and the army at 5 with +2 reads "becomes 5".
  UniversalPanel() {
    SetCharacter(CharacterList::Tommas, 1, CharacterStatus::Good);
    SetCharacter(CharacterList::Mark, -2, CharacterStatus::Good);
    SetParameter(army, 5);
  }

  // The assets are built by member initializers, which run before the constructor's body, so army
  // already exists when SetParameter uses it.
  engine::Asset<core::Character> tommas = MakeCharacter(CharacterList::Tommas);
  engine::Asset<core::Character> mark = MakeCharacter(CharacterList::Mark);
  engine::Asset<core::Parameter> army = MakeParameter(ParametersList::Army, ParameterCategory::EmpireParameter, 0, 10);
};

TEST_F(UniversalPanel, APopupsPanelPagesAtOnceAndItsLastNextClosesThePopupOnce) {
  ShowPanel(/*itsScene=*/false, {{army, 2}}, {{tommas, 1}, {mark, -1}});
  Player().Frame();
  EXPECT_THAT(ShownTexts(), ElementsAre("Tommas", "Relation +1", "Now +1 (indifferent)"));
  ASSERT_TRUE(PressNext());
  EXPECT_THAT(ShownTexts(), ElementsAre("Mark", "Relation -1", "Now -2 (cool)"));
  ASSERT_TRUE(PressNext());
  // The parameter page comes after both relation pages, although ShowPanel is given the parameters
  // first.
  EXPECT_THAT(ShownTexts(), ElementsAre("ConsequenceEmpire", "Army", "+2 (becomes 5)"));
  ASSERT_TRUE(PressNext());
  ASSERT_TRUE(PressNext());
  // Four presses for the three pages checked above still count as a single close.
  EXPECT_EQ(panelsClosed, 1);
  // A popup's panel never hands the scene on, whatever the scene's events say.
  World().GetMessenger().Broadcast(kOnEventConsequenceFinishFadeInAnimation, nullptr);
  World().GetMessenger().Broadcast(core::kFinishHideAnimationStateEvents);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(hideStates, 0);
}

TEST_F(UniversalPanel, AConsequenceOnlySceneHandsBackThenAnnouncesAndClicksOnce) {
  int handedBack = 0;
  const engine::Connection back =
      World().GetMessenger().Listen(kHideConsequenceSceneEvent, std::function<void()>([&handedBack] { ++handedBack; }));
  Register({{core::ObjectiveEnum::Friend, false}});
  UniversalParametersGenerator& panel = ShowPanel(/*itsScene=*/true, {{army, 1}});
  panel.SetObjectives(true, MakeObjective(core::ObjectiveEnum::Friend), {});
  Player().Frame();
  EXPECT_THAT(ShownTexts(), ElementsAre("ConsequenceEmpire", "Army", "+1 (becomes 5)"));
  ASSERT_TRUE(PressNext());
  ASSERT_TRUE(PressNext());
  EXPECT_EQ(handedBack, 1);
  // The hand-back leaves the game in the show-animation state; the objective is announced only
  // after the postgame event that follows.
  EXPECT_EQ(game->CurrentState, core::SceneStates::SceneState_SHOW_ANIMATION);
  // The scene's controller fades the page out into the postgame, whose end hands the scene on.
  World().GetMessenger().Broadcast(kPostgameStateEvent);
  EXPECT_THAT(announced, ElementsAre("objective Friend"));
  // The announced popup is closed and a frame run before the hide animation is reported finished,
  // and only after that report is the click counted.
  windows->OpenedPopup()->GetComponent<TestObjectivePopup>()->Close();
  Player().Frame();
  World().GetMessenger().Broadcast(core::kFinishHideAnimationStateEvents);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(game->ShowedScenesList().front().IsShowed);
}

TEST_F(UniversalPanel, TouchingACharactersPortraitOpensTheirWindowOnThem) {
  UniversalParametersGenerator& panel = ShowPanel(/*itsScene=*/false, {}, {{tommas, 1}});
  Player().Frame();
  ASSERT_TRUE(Player().Click(panel.Pages().front()->Button->GetObject()));
  EXPECT_THAT(announced, ElementsAre("window Window_Relations", "shows Tommas"));
}

TEST_F(UniversalPanel, AGoodStatusIsTitledGoodAndTheHeirIsNamedInItsRow) {
  // The heir's value selects a person instead of being shown as a number: 2 gives "Heir Gloria",
  // where the army's row would print a sum.
  const auto heir = MakeParameter(ParametersList::Heir, ParameterCategory::CharacterParameter, 0, 3);
  SetParameter(heir, 2);
  ShowPanel(/*itsScene=*/false, {{heir, 2}}, {}, {{tommas, CharacterStatus::Good}});
  Player().Frame();
  const auto* tooltip = consequence->GetComponentInChildren<ui::TooltipWithTitleBehavior>();
  ASSERT_NE(tooltip, nullptr);
  EXPECT_EQ(tooltip->TitleKey, "Good");
  EXPECT_EQ(tooltip->TitleMainText, "Good");
  // The status page comes before the parameter page, so its tooltip is examined before the first
  // press.
  ASSERT_TRUE(PressNext());
  EXPECT_THAT(ShownTexts(), ElementsAre("ConsequenceCharacter", "Heir Gloria", "the heir"));
}

}  // namespace
}  // namespace narrative::testing
