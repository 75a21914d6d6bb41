/*
 * Plays the answer's whole consequence screen as a player would, from the chosen answer to the one
 * click that hands the story on. The order of the flow is pages of characters, pages of
 * categories, the postgame, the popups for objectives and events, and the hide animation. Control
 * passes between these stages through messenger events, so several tests send such an event
 * themselves, repeat it, or start from a state saved halfway. The saved state and the hero's
 * values have to be in place before the consequence object is switched on, because the screen
 * reads them when it starts.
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
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class SceneConsequence : public ConsequenceTest {
 protected:
  // These are the values after the answer, so a test passes only the changes: Army at 6 with a
  // change of 2 reads "+2 (becomes 6)" and its slider starts from 4. The assets used here are
  // declared further down, but member initializers run before this body.
  SceneConsequence() {
    SetCharacter(CharacterList::Tommas, 3, CharacterStatus::Anger);
    SetCharacter(CharacterList::Jeanne, 0, CharacterStatus::Left);
    SetParameter(army, 6);
    SetParameter(will, 4);
    SetParameter(curiosity, 2);
    SetParameter(cunning, 1);
  }

  // Switches the consequence on as the scene does once the answer is chosen, and lets it start.
  SceneConsequenceGenerator& Show(const std::vector<core::ParameterValue>& parameters,
                                  const std::vector<core::RelationValue>& relations = {},
                                  const std::vector<core::StatusValue>& statuses = {}) {
    // The answer is prepared while its consequence object is still off; switching it on and
    // running one frame makes the screen start with everything set.
    SceneConsequenceGenerator& generator = ChooseAnswer(parameters, relations, statuses);
    consequence->SetActive(true);
    Player().Frame();
    return generator;
  }

  // The title or the name of each page shown, with its rows' names, as Next turns them.
  std::vector<std::vector<std::string>> PagesRead() {
    std::vector<std::vector<std::string>> pages;
    // The click marks the end of the scene and ends the loop; the limit of 12 keeps a screen that
    // never clicks from hanging the test.
    for (int i = 0; i < 12 && clicks == 0; ++i) {
      pages.push_back(ShownTexts());
      // Next is off while pages switch and a press would be refused, so the helper waits for it
      // before pressing. The wait after the press lets the switch, or after the last page the
      // fade-out and postgame, run to its end.
      EXPECT_TRUE(Player().WaitUntil([this] { return next->Interactable; }, 600, "Next to answer"));
      EXPECT_TRUE(PressNext());
      Player().Wait(2);
    }
    return pages;
  }

  engine::Asset<core::Character> tommas = MakeCharacter(CharacterList::Tommas);
  engine::Asset<core::Character> jeanne = MakeCharacter(CharacterList::Jeanne);
  engine::Asset<core::Parameter> army = MakeParameter(ParametersList::Army, ParameterCategory::EmpireParameter, 0, 10);
  // The two scales share the boundary 4, which is also the hero's value of Will, so the tests can
  // see which segment is chosen.
  engine::Asset<core::Parameter> will =
      MakeParameter(ParametersList::Will, ParameterCategory::CharacterParameter, 0, 10, {{"a", 0, 4}, {"b", 4, 10}});
  engine::Asset<core::Parameter> curiosity =
      MakeParameter(ParametersList::Curiosity, ParameterCategory::CharacterParameter, 0, 10);
  engine::Asset<core::Parameter> cunning =
      MakeParameter(ParametersList::Cunning, ParameterCategory::CharacterParameter, 0, 10);
};

TEST_F(SceneConsequence, CharacterPagesComeFirstThenOneCategoryPageEachAndTheSceneEndsWithOneClick) {
  // Tommas has a relation and a status change, and both go on his one page; Jeanne has only a
  // status and follows him. The parameters then make one page for Army and one shared by Will and
  // Curiosity.
  Show({{army, 2}, {will, 3}, {curiosity, 0}}, {{tommas, 2}},
       {{jeanne, CharacterStatus::Left}, {tommas, CharacterStatus::Anger}});
  const auto pages = PagesRead();
  ASSERT_EQ(pages.size(), 4U);
  // The relation row shows the change, +2, and the line below it the total after the answer, +3.
  EXPECT_THAT(pages[0], ElementsAre("Tommas", "Relation +2", "Now +3 (fond)", "Status", "angry"));
  EXPECT_THAT(pages[1], ElementsAre("Jeanne", "Status", "gone"));
  EXPECT_THAT(pages[2], ElementsAre("ConsequenceEmpire", "Army", "+2 (becomes 6)"));
  // The change of 0 has no sign; a value on the boundary of two scales takes the earlier one's segment.
  EXPECT_THAT(pages[3],
              ElementsAre("ConsequenceCharacter", "Will", "+3 (becomes 4)", "weak", "Curiosity", "0 (becomes 2)"));
  EXPECT_EQ(postgames, 1);
  EXPECT_EQ(hideStates, 1);
  EXPECT_EQ(clicks, 1);
  // Handing on the scene means more than the click: it is marked as shown and the saved state is
  // set back to the show animation for the scene that follows.
  EXPECT_TRUE(game->ShowedScenesList().front().IsShowed);
  EXPECT_EQ(game->CurrentState, core::SceneStates::SceneState_SHOW_ANIMATION);
  EXPECT_TRUE(Player().NoErrors());
}

TEST_F(SceneConsequence, AnAnswerWithoutChangesShowsNothingAndItsFirstNextEndsThePages) {
  Show({});
  EXPECT_EQ(ShownPage(), nullptr);
  // With no page to turn, this press goes straight to the fade-out and the postgame.
  ASSERT_TRUE(PressNext());
  Player().Wait(2);
  EXPECT_EQ(postgames, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(SceneConsequence, TheFirstPagesSlidersWaitForSceneDataAndDuringASwitchNextIsOff) {
  SceneConsequenceGenerator& generator = Show({{army, 2}, {will, 1}});
  const auto* row = consequence->Find("ParamsPanel/ConsequenceEmpire/ConsequenceEmpireElementsContainer")
                        ->GetComponentInChildren<ParameterComponent>();
  ASSERT_NE(row, nullptr);
  const engine::Slider& slider = *row->AnimatedSlider.Get();
  // Army ends at 6 after a change of 2, so the slider is set to 4 and has to stay there for the
  // whole second: the first page is on screen before the scene's data has arrived.
  Player().Wait(1);
  EXPECT_EQ(slider.Value, 4);
  // Handler is the signal the first page waits for. Two units at two a second take one second,
  // which the following wait covers.
  generator.Handler();
  Player().Wait(1.5);
  EXPECT_EQ(slider.Value, 6);
  ASSERT_TRUE(PressNext());
  EXPECT_FALSE(next->Interactable);
  EXPECT_TRUE(Player().WaitUntil([this] { return next->Interactable; }, 120, "the switch to end"));
  EXPECT_EQ(ShownTexts().front(), "ConsequenceCharacter");
}

TEST_F(SceneConsequence, OverflowingCategoriesTakeTheirExtraPagesInTheContainersOrder) {
  const auto order = MakeParameter(ParametersList::Order, ParameterCategory::WarParameter, 0, 10);
  const auto love = MakeParameter(ParametersList::Love, ParameterCategory::CharacterParameter, 0, 10);
  const auto activity = MakeParameter(ParametersList::Activity, ParameterCategory::CharacterParameter, 0, 10);
  // The five character changes fill the first panel with three and leave two for the Extra one.
  // Army is named last but its page comes first, because pages follow the order of the containers
  // and not that of the answer.
  Show({{order, 1}, {will, 1}, {curiosity, 1}, {cunning, 1}, {love, 1}, {activity, 1}, {army, 1}});
  const auto pages = PagesRead();
  ASSERT_EQ(pages.size(), 4U);
  EXPECT_EQ(pages[0].front(), "ConsequenceEmpire");
  EXPECT_EQ(pages[1].front(), "ConsequenceWar");
  EXPECT_THAT(pages[2], ElementsAre("ConsequenceCharacter", "Will", "+1 (becomes 4)", "weak", "Curiosity",
                                    "+1 (becomes 2)", "Cunning", "+1 (becomes 1)"));
  // Love and Activity were given no value, so they read "+1 (becomes 0)": the total is read from
  // the hero's state and not worked out from the change.
  EXPECT_THAT(pages[3],
              ElementsAre("ConsequenceCharacterExtra", "Love", "+1 (becomes 0)", "Activity", "+1 (becomes 0)"));
}

TEST_F(SceneConsequence, AParameterWithoutAContainerIsLoggedAndTheScreenGoesOn) {
  const auto protest = MakeParameter(ParametersList::Protest, ParameterCategory::HomeParameter, 0, 10);
  Show({{protest, 1}, {army, 1}});
  // The error is logged while the screen starts, before a page is turned. The change without a
  // container is skipped, and Army after it still gets its page.
  EXPECT_THAT(Player().TakeErrors(), ElementsAre(HasSubstr("Категория HomeParameter отсутсвует!")));
  const auto pages = PagesRead();
  ASSERT_EQ(pages.size(), 1U);
  EXPECT_EQ(pages[0].front(), "ConsequenceEmpire");
  EXPECT_EQ(clicks, 1);
}

TEST_F(SceneConsequence, ObjectivesThenEventsAreAnnouncedOneAtATimeSkippingEarnedOnes) {
  Register(
      {{core::ObjectiveEnum::Friend, false}, {core::ObjectiveEnum::Savior, true}, {core::ObjectiveEnum::Lawyer, false}},
      {"Flood"});
  // The objectives and events are handed over after the screen has started, which is early enough
  // because they are first needed when the pages are over.
  SceneConsequenceGenerator& generator = Show({{army, 1}});
  generator.ShowObjective = true;
  generator.SetObjective(MakeObjective(core::ObjectiveEnum::Friend),
                         {MakeObjective(core::ObjectiveEnum::Savior), MakeObjective(core::ObjectiveEnum::Lawyer)});
  generator.SetEvents({MakeGameEvent("Flood")});
  ReadAllPages();
  EXPECT_THAT(announced, ElementsAre("objective Friend"));
  // An open popup holds the scene back: the hide animation may start only after the last one has
  // closed.
  EXPECT_EQ(hideStates, 0);
  // Closes whichever of the two popup kinds is open, then runs a frame so that the next item can
  // be announced.
  const auto closeTop = [this] {
    engine::Object* popup = windows->OpenedPopup();
    ASSERT_NE(popup, nullptr);
    if (auto* objective = popup->GetComponent<TestObjectivePopup>()) objective->Close();
    if (auto* gameEvent = popup->GetComponent<TestEventPopup>()) gameEvent->Close();
    Player().Frame();
  };
  // Closing Friend leads straight to Lawyer; Savior is registered as earned and opens no popup.
  closeTop();
  EXPECT_THAT(announced, ElementsAre("objective Friend", "objective Lawyer"));
  closeTop();
  EXPECT_THAT(announced, ElementsAre("objective Friend", "objective Lawyer", "event Flood"));
  EXPECT_EQ(clicks, 0);
  closeTop();
  EXPECT_EQ(hideStates, 1);
  EXPECT_EQ(clicks, 1);
  // Announcing an objective also records it as earned, so it would be skipped the next time.
  EXPECT_TRUE(story->GetObjectiveStatus(core::ObjectiveEnum::Lawyer));
}

TEST_F(SceneConsequence, PressingFastOrHearingTheEndTwiceStillTurnsEachPageOnceAndClicksOnce) {
  game->SetFastScroll(true);
  Show({{army, 1}, {will, 1}}, {{tommas, 1}}, {{jeanne, CharacterStatus::Left}});
  std::vector<std::string> names;
  for (int i = 0; i < 600 && clicks == 0; ++i) {
    // With fast scroll on, every press has to be accepted, even one that arrives while a page is
    // still switching.
    ASSERT_TRUE(PressNext());
    if (ShownPage() != nullptr && !ShownTexts().empty()) {
      const std::string name = ShownTexts().front();
      // A page seen over several rounds is noted once, while a page that came back after another
      // would be noted again and break the expected order.
      if (names.empty() || names.back() != name) names.push_back(name);
    }
  }
  Player().Wait(3);
  EXPECT_THAT(names, ElementsAre("Tommas", "Jeanne", "ConsequenceEmpire", "ConsequenceCharacter"));
  EXPECT_EQ(postgames, 1);
  EXPECT_EQ(clicks, 1);
  // Both end events arrive once more after the scene is over; the screen has to ignore them, or
  // the story would skip a scene.
  World().GetMessenger().Broadcast(core::kFinishHideAnimationStateEvents);
  World().GetMessenger().Broadcast(kOnEventConsequenceFinishFadeInAnimation, next);
  EXPECT_EQ(clicks, 1);
}

TEST_F(SceneConsequence, APanelInAnOpenPopupDoesNotHandTheSceneOnASecondTime) {
  // A popup's panel hears the scene's events as well; only the answer's screen ends the scene.
  engine::Object& popup = World().CreateObject("Popup");
  // This second generator listens to the same messenger as the answer's screen, so a click from it
  // would raise the count to 2.
  popup.AddComponent<UniversalParametersGenerator>();
  Show({{army, 1}});
  ReadAllPages();
  EXPECT_EQ(clicks, 1);
}

TEST_F(SceneConsequence, AGameSavedInThePostgameShowsNoPageAndStillAnnouncesAndClicks) {
  Register({{core::ObjectiveEnum::Friend, false}});
  // Set before the screen starts, which is when it decides from the saved state whether to build
  // pages or go on from the postgame.
  game->CurrentState = core::SceneStates::SceneState_POSTGAME;
  SceneConsequenceGenerator& generator = Show({{army, 1}}, {{tommas, 1}});
  generator.ShowObjective = true;
  generator.SetObjective(MakeObjective(core::ObjectiveEnum::Friend), {});
  EXPECT_EQ(ShownPage(), nullptr);
  // The book's left page is made fully transparent as well, so nothing of the pages already read
  // shows through.
  EXPECT_EQ(generator._leftPage->Alpha, 0);
  // The postgame's steps run again and end.
  World().GetMessenger().Broadcast(kOnEventConsequenceFinishFadeInAnimation, nullptr);
  EXPECT_THAT(announced, ElementsAre("objective Friend"));
  windows->OpenedPopup()->GetComponent<TestObjectivePopup>()->Close();
  Player().Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(game->CurrentState, core::SceneStates::SceneState_SHOW_ANIMATION);
}

TEST_F(SceneConsequence, AGameSavedInTheHideAnimationClicksWhenItEnds) {
  game->CurrentState = core::SceneStates::SceneState_HIDE_ANIMATION;
  Show({{army, 1}});
  EXPECT_EQ(ShownPage(), nullptr);
  // Pages, postgame and announcements are behind this saved state, so the end of the animation is
  // the one event still needed for the click.
  World().GetMessenger().Broadcast(core::kFinishHideAnimationStateEvents);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(game->ShowedScenesList().front().IsShowed);
}

TEST_F(SceneConsequence, AStatusRowShowsThePreviousStatusAndCarriesTheNewOne) {
  SceneConsequenceGenerator& generator =
      ChooseAnswer({}, {}, {{tommas, CharacterStatus::Anger}, {jeanne, CharacterStatus::Left}});
  // The previous status has to be recorded between choosing the answer and switching the screen
  // on, because the rows take it when they are built. The search includes inactive objects.
  World().FindComponent<CharacterStatusesHandler>(true)->OldStatuses[CharacterList::Tommas] = CharacterStatus::Good;
  consequence->SetActive(true);
  Player().Frame();
  ASSERT_EQ(generator.Pages().size(), 2U);
  // The second page is still hidden while the first is shown, so its row is found only by a search
  // that includes inactive objects.
  const auto rowOf = [&](std::size_t page) {
    return generator.Pages()[page]->Component->GetObject().GetComponentInChildren<StatusComponent>(true);
  };
  StatusComponent& changed = *rowOf(0);
  // Text and data differ on purpose: the row still reads "kind" while NewValue and the tooltip
  // already hold the keys of the new status. ChangeStatusText later brings the text up to "angry".
  EXPECT_EQ(changed.Value->Text, "kind");
  EXPECT_EQ(changed.NewValue, "Tommas.Anger");
  const auto* tooltip = changed.GetObject().GetComponentInChildren<ui::TooltipWithTitleBehavior>(true);
  EXPECT_EQ(tooltip->TitleKey, "Tommas.Anger");
  EXPECT_EQ(tooltip->TitleMainText, "Tommas.Anger.Description");
  changed.ChangeStatusText();
  EXPECT_EQ(changed.Value->Text, "angry");
  // Without a recorded previous status the row shows the present one from the start.
  EXPECT_EQ(rowOf(1)->Value->Text, "gone");
}

TEST_F(SceneConsequence, ACharactersPageOpensTheirWindowOnThemUnlessTheHudIsBlocked) {
  const auto father = MakeCharacter(CharacterList::Mark, /*family=*/true);
  SetCharacter(CharacterList::Mark, 1, CharacterStatus::Good);
  SceneConsequenceGenerator& generator = Show({}, {{tommas, 1}, {father, 1}});
  const auto portrait = [&](std::size_t page) {
    return engine::Handle<engine::Object>(&generator.Pages()[page]->Portret->GetObject());
  };
  // The handler receives only the portrait's object and finds the character from it. The family
  // flag picks the window: Tommas opens the relations one, Mark the family one.
  generator.ShowCharacterInfo(portrait(0));
  generator.ShowCharacterInfo(portrait(1));
  EXPECT_THAT(announced, ElementsAre("window Window_Relations", "shows Tommas", "window Window_Family", "shows Mark"));
  windows->BlockHudButtons(true);
  generator.ShowCharacterInfo(portrait(0));
  // The count stays at the four entries of the first two calls, so a blocked HUD opens no window
  // and shows no character.
  EXPECT_EQ(announced.size(), 4U);
}

TEST_F(SceneConsequence, DeathAndTheHeirHaveNoSliderAndTheHeirIsNamed) {
  const auto death =
      MakeParameter(ParametersList::Death, ParameterCategory::CharacterParameter, 0, 1, {{"alive", 0, 0}});
  const auto heir = MakeParameter(ParametersList::Heir, ParameterCategory::CharacterParameter, 0, 3);
  SetParameter(death, 0);
  SetParameter(heir, 2);
  hero->SetHeroName("Anna");
  Show({{death, 0}, {heir, 3}});
  // Both rows give only a name and a text. The heir's change of 3 and total of 2 do not appear as
  // "+3 (becomes 2)"; a name stands in their place.
  EXPECT_THAT(ShownTexts(), ElementsAre("ConsequenceCharacter", "Death", "alive", "Heir", "Natan"));
}

}  // namespace
}  // namespace narrative::testing
