/*
 * Drives a two-answer scene through its states, either from a fresh choice or from a state put
 * into the game before the scene is built. Build makes the answers, their consequence pages, the
 * book and the animation, and adds the state machine last, so the machine finds a saved state with
 * its listeners in place. The messages it sets off are gathered in order in heard, while clicks
 * counts how often the scene hands over to the flow. The tests compare both with the active
 * objects and with the state left in the game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events.h"
#include "engine/animation/page_curl_book.h"
#include "engine/ui/rect_transform.h"
#include "narrative/answers/answer_page.h"
#include "narrative/consequences/scene_consequence_generator.h"
#include "narrative/events.h"
#include "narrative/state/scene_state_machine.h"
#include "support/log_capture.h"

namespace narrative::testing {
namespace {

using core::SceneStates;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A page with two answers that show consequence pages, its book and animation, and its state machine made last, as
// a scene starts its machine after the parts that answer it.
class SceneCourseTest : public AnswerPageTest {
 protected:
  SceneCourseTest() {
    Start({{"Main_Button_1", "Wait"}, {"Main_Button_2", "Run"}, {"SwordNobleEl", "el"}});
    for (const engine::Message<>* message : {&kGameResolveStateEvent, &kSetConsequenceActiveEvent,
                                             &core::kFinishConsequenceAnimationEvent, &kPostgameStateEvent}) {
      Hear(*message);
    }
    // This message carries a button, so it can't join the list of plain messages above and gets a
    // listener of its own, which records it as "FadeIn".
    fadeIns = world.GetMessenger().Listen(
        kOnEventConsequenceFinishFadeInAnimation,
        std::function<void(engine::Button* const&)>([this](engine::Button* const&) { heard.emplace_back("FadeIn"); }));
  }

  // Opens the scene as a loaded game in this state, after the answer of this name was chosen.
  void OpenIn(SceneStates state, const std::string& chosen) {
    // State and answer must be in the game before Build, because Build adds the state machine and
    // runs frames, and by its return the resume has already begun.
    game->CurrentState = state;
    game->CurrentConsequene = chosen;
    Build();
  }

  // With a consequence screen for each answer, given what the key injector would give it.
  void Build(const std::function<void(SceneConsequenceGenerator&)>& screen = {}) {
    const auto withPages = [this, screen](ParameterButtonChanger& answer) {
      answer.UseConsequence = true;
      engine::Object& consequence = world.CreateObject(answer.GetObject().Name() + "Consequence", canvas);
      consequence.SetActive(false);
      // An empty function leaves the page without a generator. A function that does nothing still
      // gets one added, which is how a test asks for a plain consequence screen.
      if (screen) screen(*consequence.AddComponent<SceneConsequenceGenerator>());
      answer.Consequence = &consequence;
      answer.MainContainer = main;
    };
    {
      const engine::World::HookHold hold(world);
      // Made before BuildPage, because the set-up function copies main into each answer's
      // MainContainer. It has no parent, so destroying the canvas doesn't remove it.
      main = &world.CreateObject("Main", nullptr);
    }
    BuildPage({withPages, withPages});
    engine::Object& page = controller->GetObject();
    {
      // Book, pages and animation refer to one another; the hold keeps their hooks back until
      // these references are set.
      const engine::World::HookHold hold(world);
      engine::Object& book = world.CreateObject("Book", &page);
      book.AddComponent<engine::RectTransform>();
      book.AddComponent<engine::PageCurlBook>();
      cover = book.AddComponent<engine::CanvasGroup>();
      left = world.CreateObject("Left", &page).AddComponent<engine::CanvasGroup>();
      right = world.CreateObject("Right", &page).AddComponent<engine::CanvasGroup>();
      animation = page.AddComponent<SceneAnimationController>();
      animation->BookAnimation = book.GetComponent<engine::PageCurlBook>();
      animation->_leftPage = &left->GetObject();
      animation->_rightPage = &right->GetObject();
      animation->_sceneController = controller;
      // Despite its name, the list takes the answers themselves; each leads to its page through
      // its Consequence field.
      for (ParameterButtonChanger* answer : answers) animation->_consequences.emplace_back(answer);
    }
    SetPages(*controller, *left, *right);
    machine = page.AddComponent<SceneStateMachine>();
    Frames();
  }

  // The pages are authored fields of the controller, set as content sets them.
  static void SetPages(SceneController& scene, engine::CanvasGroup& leftPage, engine::CanvasGroup& rightPage) {
    // The fields are found by their described names and dereferenced at once, so the strings must
    // match the names SceneController describes.
    const engine::TypeDescription& type = engine::DescriptionOf<SceneController>();
    *type.FindField("_leftPage")->In<engine::Handle<engine::CanvasGroup>>(&scene) = &leftPage;
    *type.FindField("_rightPage")->In<engine::Handle<engine::CanvasGroup>>(&scene) = &rightPage;
  }

  // Valid after Build, which gives each answer its consequence object.
  engine::Object& ConsequenceOf(int number) const { return *Answer(number).Consequence; }

  engine::Object* main = nullptr;
  engine::CanvasGroup* cover = nullptr;
  engine::CanvasGroup* left = nullptr;
  engine::CanvasGroup* right = nullptr;
  SceneAnimationController* animation = nullptr;
  SceneStateMachine* machine = nullptr;
  engine::Connection fadeIns;
};

TEST_F(SceneCourseTest, AChosenAnswerTurnsThePageToItsConsequenceAndTheGameResolves) {
  testing_support::LogCapture errors;
  Build();
  machine->SetState(SceneStates::SceneState_GAME_SETUP);
  ASSERT_TRUE(player.Click(Answer(2).GetObject()));
  ASSERT_TRUE(player.Click(Confirm(2)));
  EXPECT_TRUE(ui->IsButtonsBlocked()) << "the HUD waits for the consequence";
  // Four more clicks land on the other answer while the page is turning. They must neither replace
  // the choice nor start a second resolution, which the checks on heard and SelectedButton
  // confirm.
  for (int press = 0; press < 2; ++press) {
    ASSERT_TRUE(player.Click(Answer(1).GetObject()));
    ASSERT_TRUE(player.Click(Answer(1).GetObject()));
  }
  // Two seconds in, the fades are done but nothing has been announced; the messages are expected
  // within the next two seconds. Changing the length of the fades means changing these waits.
  player.Wait(2.0);
  EXPECT_THAT(heard, IsEmpty()) << "the cover comes in and the pages go out first";
  EXPECT_LE(left->Alpha, 0.0F);
  EXPECT_GE(cover->Alpha, 1.0F);
  player.Wait(2.0);
  EXPECT_THAT(heard, ElementsAre("GameResolveStateEvent", "SetConsequenceActiveEvent")) << "one answer, once";
  EXPECT_EQ(controller->SelectedButton.TryGet(), &Answer(2));
  EXPECT_TRUE(ConsequenceOf(2).IsActiveSelf());
  EXPECT_FALSE(ConsequenceOf(1).IsActiveSelf());
  EXPECT_FALSE(main->IsActiveSelf());
  EXPECT_FALSE(ui->IsButtonsBlocked());
  EXPECT_EQ(clicks, 0) << "the consequence pages hand over later";
}

TEST_F(SceneCourseTest, AGameSavedInTheResolutionShowsTheSavedAnswersConsequence) {
  OpenIn(SceneStates::SceneState_GAME_RESOLVE, "Answer2");
  // The resolve message of a fresh choice is absent here: a resume goes straight to showing the
  // consequence and doesn't announce the resolution again.
  EXPECT_THAT(heard, ElementsAre("SetConsequenceActiveEvent"));
  EXPECT_EQ(controller->SelectedButton.TryGet(), &Answer(2));
  EXPECT_TRUE(ConsequenceOf(2).IsActiveSelf());
  EXPECT_TRUE(game->CurrentConsequene.empty());
  EXPECT_EQ(game->CurrentState, SceneStates::SceneState_SHOW_ANIMATION) << "the next scene starts from its beginning";
}

// The postgame's end wakes the saved answer's consequence screen, which announces what the answer earned once it
// has started.
TEST_F(SceneCourseTest, AGameSavedInThePostgameGoesOnToTheAnnouncements) {
  testing_support::LogCapture errors;
  OpenIn(SceneStates::SceneState_POSTGAME, "Answer1");
  // The fixture also listens for the postgame's beginning, so this exact list shows that a resume
  // broadcasts its end alone.
  EXPECT_THAT(heard, ElementsAre("FinishConsequenceAnimationEvent"));
  EXPECT_TRUE(ConsequenceOf(1).IsActiveSelf());
  EXPECT_FALSE(main->IsActiveSelf());
  EXPECT_EQ(controller->SelectedButton.TryGet(), &Answer(1));
  Frames();
  EXPECT_THAT(heard, ElementsAre("FinishConsequenceAnimationEvent", "FadeIn"));
  Frames(3);
  // Further frames must not announce the same page again, so the count is taken after three more.
  EXPECT_EQ(std::ranges::count(heard, "FadeIn"), 1);
}

// The whole road after a save in the postgame: the saved answer's consequence screen announces its objective, the
// hide animation follows, and the flow hears one "Click"; the answer's changes, saved with the game, stay as they
// were.
TEST_F(SceneCourseTest, AGameSavedInThePostgameAnnouncesItsObjectiveAndHandsOverOnce) {
  // Registered first, because the copy made below is read from the story's registry.
  Register({{core::ObjectiveEnum::Friend, false}});
  const auto will = Parameter(core::ParametersList::Will, 0, 10);
  // Will already holds 2, as if the answer had been applied before the save. The last check
  // expects 2 again, so a resume that applied a change to Will once more would be caught.
  hero->SetParameterValue(*will.Get(), 2);
  game->CurrentState = SceneStates::SceneState_POSTGAME;
  game->CurrentConsequene = "Answer1";
  const auto friendObjective =
      std::make_shared<core::Objective>(*story->GetObjectiveByName(core::ObjectiveEnum::Friend));
  // The generator gets its own copy of the objective. The status is later asked of the story, so
  // the check shows that the unlocking reached the registry and not just this copy.
  Build([&](SceneConsequenceGenerator& generator) {
    generator.ShowObjective = true;
    generator.Objective = {"Friend", friendObjective};
  });
  Frames(3);
  EXPECT_TRUE(story->GetObjectiveStatus(core::ObjectiveEnum::Friend));
  EXPECT_EQ(clicks, 0) << "the objective's popup comes first";
  // Plays the part of the player closing the popup: the hand-over waits for this message, and
  // clicks goes from 0 to 1 after it.
  world.GetMessenger().Broadcast(kCloseObjectivePopupEvent);
  Frames(3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(game->CurrentState, SceneStates::SceneState_SHOW_ANIMATION);
  EXPECT_EQ(hero->GetParameterValue(core::ParametersList::Will), 2);
}

TEST_F(SceneCourseTest, AGameSavedInTheHideAnimationHandsOverOnce) {
  game->CurrentState = SceneStates::SceneState_HIDE_ANIMATION;
  game->CurrentConsequene = "Answer2";
  // The function sets nothing, yet passing it makes Build add a generator to each page; there is
  // no objective to announce before the hand-over.
  Build([](SceneConsequenceGenerator&) {});
  Frames(3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(game->CurrentState, SceneStates::SceneState_SHOW_ANIMATION);
}

// Nothing can be shown of an answer the scene does not have: the scene hands over, once.
TEST_F(SceneCourseTest, AResumeThatNamesNoAnswerLogsAndHandsOver) {
  struct Row {
    SceneStates State;
    std::string Chosen;
  };
  for (const Row& row :
       {Row{SceneStates::SceneState_GAME_RESOLVE, "Answer9"}, Row{SceneStates::SceneState_POSTGAME, "Answer9"},
        Row{SceneStates::SceneState_HIDE_ANIMATION, "Answer9"}}) {
    // A new capture for each row, so the line naming "Answer9" has to come from this state and not
    // from an earlier one.
    testing_support::LogCapture errors;
    clicks = 0;
    OpenIn(row.State, row.Chosen);
    Frames(2);
    EXPECT_THAT(errors.Lines(), Contains(HasSubstr("Answer9"))) << engine::EnumName(row.State);
    EXPECT_EQ(clicks, 1) << engine::EnumName(row.State);
    EXPECT_EQ(game->CurrentState, SceneStates::SceneState_SHOW_ANIMATION);
    // The next row builds a whole scene again. The canvas and the parentless main are destroyed
    // separately, and the frame below lets the world finish with them.
    world.Destroy(*canvas);
    world.Destroy(*main);
    // Build hands every entry of answers to the animation, so pointers into the destroyed page
    // must not stay in the list.
    answers.clear();
    Frames();
  }
}

}  // namespace
}  // namespace narrative::testing
