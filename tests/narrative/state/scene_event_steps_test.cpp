/*
 * Checks the rules for seasons, turns and years, and then the steps that content places in a
 * scene's queues. Most step tests call MakeMachine, which puts the steps beside a state machine
 * and queues calls to them, and then let frames pass so that the machine runs them one after
 * another. A step reports its end with the check-events message, which the fixture records in
 * heard. The last two tests call the components directly, with no machine involved.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events.h"
#include "narrative/events.h"
#include "narrative/state/scene_event_steps.h"
#include "narrative/state/scene_state_machine.h"
#include "narrative/state/story_fixture.h"
#include "support/log_capture.h"

namespace narrative::testing {
namespace {

using core::SceneStates;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(SeasonsAndTurns, TheSeasonMovesOnAndAfterTheFifthTheTurn) {
  SeasonAndTurn now{1, 3};
  std::vector<SeasonAndTurn> seen;
  // Each result is stored back in now and becomes the next input, so the chain runs from season 1
  // through 5 in turn 3 and then wraps to season 1 of turn 4.
  for (int i = 0; i < 5; ++i) seen.push_back(now = NextSeason(now, /*needCheck=*/true));
  EXPECT_THAT(seen, ElementsAre(SeasonAndTurn{2, 3}, SeasonAndTurn{3, 3}, SeasonAndTurn{4, 3}, SeasonAndTurn{5, 3},
                                SeasonAndTurn{1, 4}));
  EXPECT_EQ(NextSeason({4, 7}, /*needCheck=*/false), (SeasonAndTurn{4, 8})) << "without the check only the turn";
}

TEST(NewYear, ThePopupIsDueWhenTheYearChangedOutsideTheWar) {
  struct Row {
    int Current, Previous, Chapter;
    bool Due;
  };
  // The last row differs from the first only in its chapter: the year has changed as well, but
  // chapter 5 counts as the war and suppresses the popup.
  for (const Row& row : {Row{1613, 1612, 1, true}, Row{1612, 1612, 1, false}, Row{1613, 1612, 5, false}}) {
    EXPECT_EQ(YearPopupDue(row.Current, row.Previous, row.Chapter), row.Due)
        << row.Current << " after " << row.Previous << " in chapter " << row.Chapter;
  }
}

// The steps as content places them: beside the machine on the scene's object, bound to its queues.
class SceneStepsTest : public StoryTest {
 protected:
  // The listeners are added after Start, so nothing sent while the managers come up ends up in
  // heard.
  SceneStepsTest() {
    Start();
    Hear(core::kCheckEventsInState);
    Hear(kStartPageTurnAnim);
    object = &world.CreateObject("Scene");
  }

  // Adds the step components first, then the machine, so that they exist when the machine starts.
  template <class... Steps>
  void MakeMachine(SceneStates state, std::vector<engine::Binding> steps) {
    (object->AddComponent<Steps>(), ...);
    machine = object->AddComponent<SceneStateMachine>();
    game->CurrentState = state;
    // GetEventsByState returns the queue of the current state, so SetState has to come first. The
    // lambda's explicit reference return matters too: a copy would take the steps and leave the
    // machine's own queue empty.
    std::vector<EventModel>& queue = [&]() -> std::vector<EventModel>& {
      machine->SetState(state);
      return machine->GetEventsByState();
    }();
    // The queue is filled before any frame runs, so the machine finds its steps when it starts.
    for (engine::Binding& binding : steps) {
      EventModel step;
      step.Action.Bindings.push_back(std::move(binding));
      queue.push_back(std::move(step));
    }
  }

  engine::Object* object = nullptr;
  SceneStateMachine* machine = nullptr;
};

TEST_F(SceneStepsTest, ATimedStepDoesItsWorkAtOnceAndEndsOneFrameLater) {
  MakeMachine<LockTriggersEvent>(
      SceneStates::SceneState_PREGAME,
      {Call(*object, "LockTriggers", {engine::Value(true)}), Call(*object, "LockTriggers", {engine::Value(false)})});
  Frames();
  EXPECT_EQ(story->GetKeyChapterParameterValue("TriggerBlock"), "true");
  EXPECT_THAT(heard, IsEmpty()) << "the step is still under way";
  // The first step ends in this frame, and its message starts the second within the same frame,
  // which is why the value is already back to "false".
  Frames();
  EXPECT_THAT(heard, ElementsAre("CheckEventsInState"));
  EXPECT_EQ(story->GetKeyChapterParameterValue("TriggerBlock"), "false");
  // The second step has not reported its end yet, but the queue is empty: a step leaves it when it
  // starts, not when it finishes.
  EXPECT_THAT(machine->PregameStateEvents, IsEmpty());
}

TEST_F(SceneStepsTest, TheSaveStepStoresTheStateTheSceneIsIn) {
  MakeMachine<SaveGameEvent>(SceneStates::SceneState_POSTGAME, {Call(*object, "SaveGame")});
  game->SetChapter(1);
  // One frame runs the step and the next one ends it.
  Frames(2);
  EXPECT_EQ(saves->LastSavedRecord().SceneState, SceneStates::SceneState_POSTGAME);
  EXPECT_THAT(heard, ElementsAre("CheckEventsInState"));
  // Moving the game to another state first makes the load prove itself; otherwise the old value
  // would satisfy the check.
  game->CurrentState = SceneStates::SceneState_SHOW_ANIMATION;
  saves->LoadGame();
  EXPECT_EQ(game->CurrentState, SceneStates::SceneState_POSTGAME) << "a loaded game reopens its scene there";
}

TEST_F(SceneStepsTest, TheNameAndDescriptionStepsChangeTheStepsCharacter) {
  Record(core::CharacterList::Tommas, core::CharacterStatus::Good);
  MakeMachine<ChangeNameEvent, ChangeDescriptionEvent>(
      SceneStates::SceneState_GAME_SETUP, {Call(*object, "ChangeCharacterName", {engine::Value("Tom")}),
                                           Call(*object, "ChangeCharacterDescription", {engine::Value("Tommas.Old")})});
  auto tommas = std::make_shared<core::Character>();
  tommas->SetName(core::CharacterList::Tommas);
  // The character is attached to the steps already in the queue, which still works because no
  // frame has run since MakeMachine.
  for (EventModel& step : machine->GameSetupStateEvents) step.Character = {"Tommas", tommas};
  // Two steps take three frames: the name changes in the first, the description in the second as
  // the name step ends, and the third ends the description step.
  Frames(3);
  const core::CharacterModel* record = core::FindRecord(characters->Characters, core::CharacterList::Tommas);
  EXPECT_EQ(record->Name, "Tom");
  EXPECT_EQ(record->Description, "Tommas.Old");
  EXPECT_THAT(machine->GameSetupStateEvents, IsEmpty());
}

TEST_F(SceneStepsTest, ThePortraitStepSaysItCannotAndLetsTheSceneGoOn) {
  testing_support::LogCapture errors;
  MakeMachine<ChangePortretEvent>(SceneStates::SceneState_PREGAME, {Call(*object, "ChangePortret", {engine::Value()})});
  Frames(2);
  EXPECT_THAT(errors.Lines(), ElementsAre(HasSubstr("Функция смены портрета ещё не реализована")));
  // The step logs that it can do nothing but still reports its end; without that message the queue
  // would wait on it for good.
  EXPECT_THAT(heard, ElementsAre("CheckEventsInState"));
}

TEST_F(SceneStepsTest, TheYearCheckTurnsThePageAtOnceWhenNoYearPassedAndAlwaysInTheWar) {
  object->AddComponent<CheckYearEvent>();
  game->GameManagerSerializer.SetCurrentYear(1612);
  game->GameManagerSerializer.SetPreviousYear(1612);
  object->GetComponent<CheckYearEvent>()->CheckYear();
  game->SetChapter(5);
  game->GameManagerSerializer.SetCurrentYear(1613);
  // The year has now changed from 1612 to 1613, yet chapter 5 rules the popup out, so the page
  // turns as it did for the unchanged year.
  object->GetComponent<CheckYearEvent>()->CheckYear();
  EXPECT_THAT(heard, ElementsAre("StartPageTurnAnim", "StartPageTurnAnim"));
}

TEST_F(SceneStepsTest, TheFlowMovesSeasonsTurnsAndYears) {
  auto* turns = object->AddComponent<IncreaceTurn>();
  auto* years = object->AddComponent<IncreaseYear>();
  game->SetSeason(4);
  game->SetTurn(2);
  turns->IncreaceTurnEvent(true);
  // Two calls from season 4 of turn 2: the first reaches season 5 in the same turn, the second
  // wraps to season 1 and raises the turn to 3.
  turns->IncreaceTurnEvent(true);
  EXPECT_EQ(game->Season(), 1);
  EXPECT_EQ(game->Turn(), 3);
  game->GameManagerSerializer.SetCurrentYear(1612);
  years->IncreaseYearEvent();
  EXPECT_EQ(game->GameManagerSerializer.CurrentYear(), 1613);
  // The old current year becomes the previous one before the current is raised, so the pair always
  // shows the step from 1612 to 1613.
  EXPECT_EQ(game->GameManagerSerializer.PreviousYear(), 1612);
}

}  // namespace
}  // namespace narrative::testing
